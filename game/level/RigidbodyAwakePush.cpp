/*
 * Applies one impulse to the referenced body, if there is one, then destroys just this component.
 */
#include "game/level/RigidbodyAwakePush.h"

#include "engine/core/World.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RigidbodyAwakePush);

void RigidbodyAwakePush::Awake() {
    if (_rigid) _rigid->AddForce({_velocity.x, _velocity.y}, engine::ForceMode2D::Impulse);
    engine::Destroy(this);
}

}  // namespace game
