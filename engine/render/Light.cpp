/*
 * Looks up the light in use by scanning the current world afresh on each call, and takes its
 * direction from the transform.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Light);

Light* Light::Current() {
    World* world = World::Current();
    if (!world) return nullptr;
    // With several usable lights, the earliest in the world's list wins.
    for (Component* c : world->ComponentsOfType<Light>())
        if (c->IsAlive() && c->Enabled() && c->gameObject().ActiveInHierarchy())
            return static_cast<Light*>(c);
    return nullptr;
}

Vector3 Light::Direction() const {
    return transform().Forward();
}

}  // namespace engine
