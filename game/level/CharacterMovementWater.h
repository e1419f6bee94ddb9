#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/math/Vector.h"
#include "game/level/CharacterMovement.h"
#include "game/level/CharacterMovementWaterWayPoint.h"

namespace game {

// A swimmer: it is pushed towards its partner through the level's way-point network, taking the route a
// depth-first search finds (cached per pair of way points), or straight at the partner without one.
class CharacterMovementWater : public CharacterMovement {
public:
    ENGINE_COMPONENT(CharacterMovementWater)

    using WayPoints = std::vector<engine::Ref<CharacterMovementWaterWayPoint>>;

    struct PathCatch {
        engine::Ref<CharacterMovementWaterWayPoint> from;
        engine::Ref<CharacterMovementWaterWayPoint> to;
        WayPoints path;
    };

    void Move() override;
    void Rotate(engine::Vector3 place) override;

    // Where to steer now to reach place.
    engine::Vector3 GetMovePlace(engine::Vector3 place);
    // A chain of linked way points from from to to (both included), or empty when there is no route.
    WayPoints GetPath(CharacterMovementWaterWayPoint* from, CharacterMovementWaterWayPoint* to);
    const std::vector<PathCatch>& PathCache() const { return _pathCatch; }
    engine::Vector3 MovePlace() const { return _movePlace; }

    template <class B>
    static void Reflect(B& b) {
        CharacterMovement::Reflect(b);
        b.Field("_rotateOffset", &CharacterMovementWater::_rotateOffset);
    }

private:
    void Start() override;

    CharacterMovementWaterWayPoint* Nearest(engine::Vector3 place) const;
    static WayPoints Search(CharacterMovementWaterWayPoint* from, CharacterMovementWaterWayPoint* to);
    static void Shorten(WayPoints& path);

    WayPoints _waypoints;
    float _rotateOffset = 0.f;
    engine::Vector3 _movePlace;
    engine::Vector3 _startPos;
    std::vector<PathCatch> _pathCatch;
};

}  // namespace game
