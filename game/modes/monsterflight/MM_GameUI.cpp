/*
 * Joins the bow's shot to the hiding of the buttons, and the home button to a scene change. The
 * bow is looked up in Awake because OnEnable subscribes to it; the shot subscription is dropped on
 * disable, the home one is not.
 */
#include "game/modes/monsterflight/MM_GameUI.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/SceneManager.h"
#include "game/modes/monsterflight/MM_Bow.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_GameUI);

void MM_GameUI::Awake() {
    _bow = engine::FindObjectOfType<MM_Bow>();
    if (_homeButton) _home = _homeButton->OnClick.Subscribe([this] { OnClickHome(); });
}

void MM_GameUI::OnEnable() {
    if (_bow) _fire = _bow->OnFireEvent.Subscribe([this](MM_Arrow& arrow) { HideButtons(arrow); });
}

void MM_GameUI::OnDisable() {
    _fire = {};
}

void MM_GameUI::HideButtons(MM_Arrow&) {
    if (!buttonsGroup) return;
    // Cleared at once, so the buttons do not react during the 2 s fade.
    buttonsGroup->SetInteractable(false);
    engine::DOFade(*buttonsGroup, 0.f, 2.f).SetLink(*buttonsGroup);
}

void MM_GameUI::OnClickHome() {
    if (SceneManager* scenes = SceneManager::Instance())
        scenes->LoadScene(HomeScene);
    else
        engine::World::Get().LoadScene(HomeScene);
}

}  // namespace game
