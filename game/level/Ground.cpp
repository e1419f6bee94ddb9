#include "game/level/Ground.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Ground);

}  // namespace game
