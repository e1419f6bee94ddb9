/*
 * Fog components and static calls write the same FogSettings slot of the current world, so the
 * last write wins.
 */
#include "engine/render/Fog.h"

#include "engine/core/World.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Fog);

const FogSettings& Fog::Settings() {
    return World::Get().Slot<FogSettings>();
}

void Fog::SetEnabled(bool enabled) {
    World::Get().Slot<FogSettings>().enabled = enabled;
}

void Fog::Set(const FogSettings& settings) {
    World::Get().Slot<FogSettings>() = settings;
}

void Fog::Awake() {
    Set({_enabled, _color, _start, _end});
}

// Empty braces give FogSettings its defaults, where enabled is false.
void Fog::OnDestroy() {
    Set({});
}

}  // namespace engine
