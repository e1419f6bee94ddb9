/*
 * Registers the marker component whose position CharacterDevil reads when it teleports.
 */
#include "game/level/CharacterDevilPoint.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterDevilPoint);

}  // namespace game
