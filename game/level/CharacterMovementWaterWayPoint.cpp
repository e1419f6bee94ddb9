/*
 * Answers questions about a way point's outgoing links: whether one leads to a given way point,
 * and which to take at random.
 */
#include "game/level/CharacterMovementWaterWayPoint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterMovementWaterWayPoint);

bool CharacterMovementWaterWayPoint::HasNeighborhoods(const CharacterMovementWaterWayPoint* other) const {
    // A null argument is refused first, or it would match a link that has become empty.
    return other && std::any_of(Neighborhoods.begin(), Neighborhoods.end(),
                                [other](const auto& n) { return n.Get() == other; });
}

CharacterMovementWaterWayPoint* CharacterMovementWaterWayPoint::GetRandomNeighborhood() const {
    if (Neighborhoods.empty()) {
        engine::Log::Info("No Neighborhoods " + gameObject().Name);
        return nullptr;
    }
    // The size itself is passed, so this relies on Range leaving out its upper bound.
    return Neighborhoods[size_t(engine::Random::Range(0, int(Neighborhoods.size())))].Get();
}

}  // namespace game
