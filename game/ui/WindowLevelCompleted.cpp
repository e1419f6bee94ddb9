/*
 * Sends the player on from the gold reward through the level controller, and does nothing when
 * there is no controller.
 */
#include "game/ui/WindowLevelCompleted.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/ui/CurrencyPanel.h"

#include "game/level/LevelMaster.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindowLevelCompleted);

void WindowLevelCompleted::Continue() {
    if (LevelMaster* master = LevelMaster::Instance()) master->Next();
}

}  // namespace game
