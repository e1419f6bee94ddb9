/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "game/level/BowTrajectoryIgnore.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BowTrajectoryIgnore);

}  // namespace game
