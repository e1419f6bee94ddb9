/*
 * Registers the devil's model with the engine; its behaviour is all inherited.
 */
#include "game/level/CharacterModelDevil.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterModelDevil);

}  // namespace game
