/*
 * Registers the component with the engine; no behaviour is added here.
 */
#include "game/city/CivilianBehaviurWalk.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CivilianBehaviurWalk);

}  // namespace game
