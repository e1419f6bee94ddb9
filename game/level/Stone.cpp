#include "game/level/Stone.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Stone);

}  // namespace game
