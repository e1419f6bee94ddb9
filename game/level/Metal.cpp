#include "game/level/Metal.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Metal);

}  // namespace game
