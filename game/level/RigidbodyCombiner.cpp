/*
 * Strips the bodies found below its object, then destroys itself.
 */
#include "game/level/RigidbodyCombiner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RigidbodyCombiner);

void RigidbodyCombiner::Start() {
    // The address check spares the body on this same object, which the search can also return.
    for (auto* body : gameObject().GetComponentsInChildren<engine::Rigidbody2D>(true))
        if (&body->gameObject() != &gameObject()) engine::DestroyImmediate(body);
    engine::Destroy(this);
}

}  // namespace game
