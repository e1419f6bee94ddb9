/*
 * Picks a random action or neighbour with equal chance, giving null on an empty list.
 */
#include "game/city/WayPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WayPoint);

WayPoint::CitizenAction* WayPoint::GetRandomAction() {
    if (Actions.empty()) return nullptr;
    // The upper bound is exclusive: three actions give index 0 to 2. The pointer refers into
    // Actions, so changing that list can invalidate it.
    return &Actions[size_t(engine::Random::Range(0, int(Actions.size())))];
}

WayPoint* WayPoint::GetRandomNeighborhood() {
    if (Neighborhoods.empty()) {
        engine::Log::Info("No Neighborhoods " + gameObject().Name);
        return nullptr;
    }
    return Neighborhoods[size_t(engine::Random::Range(0, int(Neighborhoods.size())))].Get();
}

}  // namespace game
