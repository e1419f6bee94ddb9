/*
 * Registers the splash window with the engine; its empty fades are in the header.
 */
#include "game/ui/WindowSplash.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindowSplash);

}  // namespace game
