/*
 * Registers a component with no data or behaviour of its own.
 */
#include "game/level/RopeSettings.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RopeSettings);

}  // namespace game
