/*
 * Registers the skin component, whose data and reflection sit in the header.
 */
#include "game/level/CupidonModelSkin.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CupidonModelSkin);

}  // namespace game
