/*
 * Finds the way points near a given one by measuring its distance to each in the list; it creates
 * no links itself.
 */
#include "game/level/CharacterMovementWaterWayPointController.h"

#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterMovementWaterWayPointController);

std::vector<CharacterMovementWaterWayPoint*> CharacterMovementWaterWayPointController::GetAllNeighborhood(
    const CharacterMovementWaterWayPoint& a) const {
    std::vector<CharacterMovementWaterWayPoint*> near;
    engine::Vector3 from = a.transform().Position();
    // Empty references and the point itself are skipped. A distance of exactly ConnectDistance
    // still counts.
    for (const auto& point : WayPoints)
        if (point && point.Get() != &a &&
            (point->transform().Position() - from).Magnitude() <=
                CharacterMovementWaterWayPoint::ConnectDistance)
            near.push_back(point.Get());
    return near;
}

}  // namespace game
