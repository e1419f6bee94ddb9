#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/city/WayPoint.h"

namespace game {

class LevelMasterCity;

// A network of way points, collected when the controller wakes: the ones below it, else every way point of
// the scene.
class WayPointController : public engine::Component {
public:
    ENGINE_COMPONENT(WayPointController)

    void Init(LevelMasterCity* master) { _master = master; }
    WayPoint* RandomWayPoint() const;
    // The way point farthest from place: a walker that lost its way heads across the town, which keeps the
    // walkers spread over the streets instead of crowding the nearest corner.
    WayPoint* GetClosesWayPoint(engine::Vector3 place) const;
    const std::vector<WayPoint*>& WayPoints() const { return _wayPoints; }
    LevelMasterCity* Master() const { return _master; }

    void Awake() override;

    template <class B>
    static void Reflect(B&) {}

private:
    std::vector<WayPoint*> _wayPoints;
    LevelMasterCity* _master = nullptr;
};

}  // namespace game
