/*
 * Registers the receiver with the engine; the header does the forwarding.
 */
#include "game/zombie/ArrowEdgeReceiverZS.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ArrowEdgeReceiverZS);

}  // namespace game
