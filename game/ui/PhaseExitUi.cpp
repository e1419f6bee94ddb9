/*
 * Starts its phase with the scene and, on the first click that finds a SceneManager, completes
 * that phase before continuing the loop.
 */
#include "game/ui/PhaseExitUi.h"

#include "game/core/SceneManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PhaseExitUi);

void PhaseExitUi::Start() {
    if (auto* scenes = SceneManager::Instance()) scenes->StartPhase(_phase);
    if (_button) _click = _button->OnClick.Subscribe([this] { OnClickContinue(); });
}

void PhaseExitUi::OnClickContinue() {
    auto* scenes = SceneManager::Instance();
    if (_clicked || !scenes) return;
    // Further clicks must not complete the phase twice.
    _clicked = true;
    scenes->CompletePhase(_phase);
    scenes->ContinuePhase();
}

}  // namespace game
