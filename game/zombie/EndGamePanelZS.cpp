/*
 * Fills the end card with the round's totals, pops it up, and passes the first tap on its button
 * to OnContinue.
 */
#include "game/zombie/EndGamePanelZS.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/zombie/ZombieZS.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EndGamePanelZS);

void EndGamePanelZS::Awake() {
    if (_continueButton)
        _onContinue = _continueButton->OnClick.Subscribe([this] {
            // One tap, one way on.
            if (_continued) return;
            _continued = true;
            OnContinue.Invoke();
        });
}

void EndGamePanelZS::Show() {
    if (_goldText) _goldText->SetText(ZombieZS::Plus(ZombieZS::GoldThisRound()));
    if (_killsText) _killsText->SetText(std::to_string(ZombieZS::KillsThisRound()) + " zombies");
    if (!panel) return;
    panel->SetActive(true);
    engine::Transform& t = panel->transform();
    // The resting scale must be read before shrinking, as it is the tween's target: a scale of 1
    // starts at 0.6, overshoots a little and settles at 1.
    engine::Vector3 normal = t.LocalScale();
    t.SetLocalScale(normal * 0.6f);
    engine::DOScale(t, normal, 0.35f).SetEase(engine::Ease::OutBack).SetTarget(t);
}

bool EndGamePanelZS::IsShown() const {
    // An inactive parent also makes this false, even if the panel itself is switched on.
    return panel && panel->ActiveInHierarchy();
}

}  // namespace game
