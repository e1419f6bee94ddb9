/*
 * Joins the world's CircleTriggerSystem when enabled, leaves it when disabled, and answers touch
 * queries from that system's last check.
 */
#include "engine/physics/CircleTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleTriggerSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CircleTrigger);

void CircleTrigger::OnEnable() {
    if (World* world = gameObject().GetWorld()) world->GetSystem<CircleTriggerSystem>().Add(*this);
}

void CircleTrigger::OnDisable() {
    World* world = gameObject().GetWorld();
    // Without a world or a system there is nothing to leave.
    if (auto* system = world ? world->FindSystem<CircleTriggerSystem>() : nullptr) system->Remove(*this);
}

bool CircleTrigger::IsTouching(const CircleTrigger& other) const {
    World* world = gameObject().GetWorld();
    auto* system = world ? world->FindSystem<CircleTriggerSystem>() : nullptr;
    return system && system->Touching(*this, other);
}

}  // namespace engine
