#include "game/level/Wood.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Wood);

}  // namespace game
