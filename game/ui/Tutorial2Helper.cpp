/*
 * Registers the pairing hint; its behaviour is inherited from TutorialHelper.
 */
#include "game/ui/Tutorial2Helper.h"

#include "engine/core/GameObject.h"
#include "game/level/Cupidon.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Tutorial2Helper);

}  // namespace game
