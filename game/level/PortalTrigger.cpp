/*
 * Registers the component that passes trigger enters and exits on as events.
 */
#include "game/level/PortalTrigger.h"

#include "game/level/Portal.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PortalTrigger);

}  // namespace game
