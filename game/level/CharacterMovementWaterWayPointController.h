#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "game/level/CharacterMovementWaterWayPoint.h"

namespace game {

// Holds a water level's way points, to find which of them lie close enough to be linked.
class CharacterMovementWaterWayPointController : public engine::Component {
public:
    ENGINE_COMPONENT(CharacterMovementWaterWayPointController)

    std::vector<engine::Ref<CharacterMovementWaterWayPoint>> WayPoints;

    // Every other way point within the connect distance of a.
    std::vector<CharacterMovementWaterWayPoint*> GetAllNeighborhood(
        const CharacterMovementWaterWayPoint& a) const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("WayPoints", &CharacterMovementWaterWayPointController::WayPoints);
    }
};

}  // namespace game
