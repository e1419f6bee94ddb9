/*
 * Turns a character left or right by setting its yaw.
 */
#include "game/level/CharacterMovement.h"

#include "engine/core/Transform.h"
#include "game/level/Character.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterMovement);

void CharacterMovement::Rotate(engine::Vector3 place) {
    if (_noRotate) return;
    engine::Vector3 euler = transform().EulerAngles();
    // A place to the right gives 0, while one to the left or level gives 180.
    euler.y = place.x > transform().Position().x ? 0.f : 180.f;
    transform().SetEulerAngles(euler);
}

}  // namespace game
