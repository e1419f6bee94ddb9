#include "game/level/CharacterLookAtBase.h"

#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterLookAtBase);

}  // namespace game
