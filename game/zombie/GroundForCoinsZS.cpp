/*
 * Registers a marker component that has no behaviour of its own.
 */
#include "game/zombie/GroundForCoinsZS.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GroundForCoinsZS);

}  // namespace game
