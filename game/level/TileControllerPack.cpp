/*
 * Registers the component whose colour list TileController copies when loading a style.
 */
#include "game/level/TileControllerPack.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TileControllerPack);

}  // namespace game
