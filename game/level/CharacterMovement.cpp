#include "game/level/CharacterMovement.h"

#include "game/level/Character.h"

// Placeholder bodies until the movement lands.
namespace game {

ENGINE_REGISTER_COMPONENT(CharacterMovement);

void CharacterMovement::Rotate(engine::Vector3) {}

}  // namespace game
