/*
 * Registers a marker component that has no data or behaviour of its own.
 */
#include "game/level/CharacterKid.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterKid);

}  // namespace game
