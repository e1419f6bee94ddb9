/*
 * Registers the succubus's model with the engine; its behaviour is all inherited.
 */
#include "game/level/CharacterModelSuccube.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterModelSuccube);

}  // namespace game
