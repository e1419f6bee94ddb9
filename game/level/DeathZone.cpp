#include "game/level/DeathZone.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DeathZone);

}  // namespace game
