/*
 * Ties three buttons, three labels and three stored levels to one MM_Bow. Only the step counts are
 * saved; the bow's multipliers are worked out from them with the start and addition fields, so
 * changing those fields also changes what already saved levels are worth.
 */
#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Text;
}

namespace game {

class ClickTweenerPlayUi;
class MM_Bow;

// The three free upgrades of the bow (power, speed, bounce): each press raises a level, kept in the
// preference store, and the bow's value follows at once.
class MM_ArrowFlyImprovement : public engine::Component {
public:
    ENGINE_COMPONENT(MM_ArrowFlyImprovement)
    static constexpr const char* PowerKey = "MM_Power";
    // The stored levels are found by these keys alone: with a key renamed, Start would read 0 and
    // that upgrade would begin again.
    static constexpr const char* SpeedKey = "MM_Speed";
    static constexpr const char* BounceKey = "MM_Bounce";

    void PowerUp();
    void SpeedUp();
    void BounceUp();
    void RefreshView();

    template <class B>
    static void Reflect(B& b) {
        // The bow, the steps and the subscriptions stay out, since Awake and Start fill them in at
        // run time.
        b.Field("_powerUpView", &MM_ArrowFlyImprovement::_powerUpView)
            .Field("_speedUpView", &MM_ArrowFlyImprovement::_speedUpView)
            .Field("_bounceUpView", &MM_ArrowFlyImprovement::_bounceUpView)
            .Field("_powerUpButton", &MM_ArrowFlyImprovement::_powerUpButton)
            .Field("_speedUpButton", &MM_ArrowFlyImprovement::_speedUpButton)
            .Field("_bounceUpButton", &MM_ArrowFlyImprovement::_bounceUpButton)
            .Field("_startPowerUpMultiplier", &MM_ArrowFlyImprovement::_startPowerUpMultiplier)
            .Field("_startSpeedUpMultiplier", &MM_ArrowFlyImprovement::_startSpeedUpMultiplier)
            .Field("_startBounceUpMultiplier", &MM_ArrowFlyImprovement::_startBounceUpMultiplier)
            .Field("_powerUpAddition", &MM_ArrowFlyImprovement::_powerUpAddition)
            .Field("_speedUpAddition", &MM_ArrowFlyImprovement::_speedUpAddition)
            .Field("_bounceUpAddition", &MM_ArrowFlyImprovement::_bounceUpAddition);
    }

private:
    void Awake() override;
    void Start() override;
    void ApplyToBow();

    engine::Ref<engine::Text> _powerUpView, _speedUpView, _bounceUpView;
    engine::Ref<ClickTweenerPlayUi> _powerUpButton, _speedUpButton, _bounceUpButton;
    float _startPowerUpMultiplier = 1.f, _startSpeedUpMultiplier = 1.f, _startBounceUpMultiplier = 1.f;
    // Gain per press: with the defaults five presses show as level 6 and give a multiplier of 1.5.
    float _powerUpAddition = 0.1f, _speedUpAddition = 0.1f, _bounceUpAddition = 0.1f;
    engine::Ref<MM_Bow> _bow;
    int _powerUpStep = 0, _speedUpStep = 0, _bounceUpStep = 0;
    // Held as members because the button handlers capture this and must not outlive the component.
    engine::Subscription _power, _speed, _bounce;
};

}  // namespace game
