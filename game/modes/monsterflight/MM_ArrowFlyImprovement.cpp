/*
 * Turns three upgrade buttons into saved levels and writes the resulting values to the scene's
 * bow. Awake finds the bow and hooks up the buttons; Start loads the levels, shows them and
 * applies them. A press then raises the step, saves it, sets the bow's value and redraws the
 * labels. Without a bow the levels are still counted and saved.
 */
#include "game/modes/monsterflight/MM_ArrowFlyImprovement.h"

#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/modes/monsterflight/MM_Bow.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_ArrowFlyImprovement);

void MM_ArrowFlyImprovement::Awake() {
    _bow = engine::FindObjectOfType<MM_Bow>();
    if (_powerUpButton) _power = _powerUpButton->OnClick.Subscribe([this] { PowerUp(); });
    if (_speedUpButton) _speed = _speedUpButton->OnClick.Subscribe([this] { SpeedUp(); });
    if (_bounceUpButton) _bounce = _bounceUpButton->OnClick.Subscribe([this] { BounceUp(); });
}

void MM_ArrowFlyImprovement::Start() {
    engine::Prefs& prefs = engine::Prefs::Get();
    _powerUpStep = prefs.GetInt(PowerKey, 0);
    _speedUpStep = prefs.GetInt(SpeedKey, 0);
    _bounceUpStep = prefs.GetInt(BounceKey, 0);
    RefreshView();
    ApplyToBow();
}

// Values are computed from the step, not added up, so running this twice changes nothing: a start
// of 1, an addition of 0.1 and three presses give 1.3.
void MM_ArrowFlyImprovement::ApplyToBow() {
    if (!_bow) return;
    _bow->Power = _startPowerUpMultiplier + _powerUpAddition * float(_powerUpStep);
    _bow->Speed = _startSpeedUpMultiplier + _speedUpAddition * float(_speedUpStep);
    _bow->Bounce = _startBounceUpMultiplier + _bounceUpAddition * float(_bounceUpStep);
}

void MM_ArrowFlyImprovement::PowerUp() {
    // The step is raised before it is stored, so the next Start reads the new level back.
    engine::Prefs::Get().SetInt(PowerKey, ++_powerUpStep);
    if (_bow) _bow->Power = _startPowerUpMultiplier + _powerUpAddition * float(_powerUpStep);
    RefreshView();
}

void MM_ArrowFlyImprovement::SpeedUp() {
    engine::Prefs::Get().SetInt(SpeedKey, ++_speedUpStep);
    if (_bow) _bow->Speed = _startSpeedUpMultiplier + _speedUpAddition * float(_speedUpStep);
    RefreshView();
}

void MM_ArrowFlyImprovement::BounceUp() {
    engine::Prefs::Get().SetInt(BounceKey, ++_bounceUpStep);
    if (_bow) _bow->Bounce = _startBounceUpMultiplier + _bounceUpAddition * float(_bounceUpStep);
    RefreshView();
}

// Labels count from 1: step 0 reads "POWER 1".
void MM_ArrowFlyImprovement::RefreshView() {
    if (_powerUpView) _powerUpView->SetText("POWER " + std::to_string(_powerUpStep + 1));
    if (_speedUpView) _speedUpView->SetText("SPEED " + std::to_string(_speedUpStep + 1));
    if (_bounceUpView) _bounceUpView->SetText("BOUNCE " + std::to_string(_bounceUpStep + 1));
}

}  // namespace game
