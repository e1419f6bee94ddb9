/*
 * Registers the landscape chunk component, whose spacing is reflected in the header.
 */
#include "game/modes/monsterflight/MM_Chunk.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_Chunk);

}  // namespace game
