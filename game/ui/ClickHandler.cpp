/*
 * Registers the component; its press handling sits inline in the class.
 */
#include "game/ui/ClickHandler.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ClickHandler);

}  // namespace game
