/*
 * Goes on by calling the callback handed to Init; if none was set, nothing happens.
 */
#include "game/ui/WindowLevelCompletedGreen.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/ui/CurrencyPanel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindowLevelCompletedGreen);

void WindowLevelCompletedGreen::Continue() {
    if (_onNext) _onNext();
}

}  // namespace game
