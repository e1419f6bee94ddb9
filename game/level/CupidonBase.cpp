#include "game/level/CupidonBase.h"

// Placeholder bodies until the skins land.
namespace game {

ENGINE_REGISTER_COMPONENT(CupidonBase);

void CupidonBase::UpdateSkin() {}
void CupidonBase::UpdateBow() {}

}  // namespace game
