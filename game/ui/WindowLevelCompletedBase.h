#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/ui/WindowBase.h"

namespace engine {
class CanvasGroup;
class ParticleSystem;
}  // namespace engine

namespace game {

class ClickTweenerPlayUi;
class CurrencyPanel;

// What the two gold windows share: the reward picture pops in, the advert offer follows after 1 s and the
// decline after 1.9 s; either pays its gold once, coins fly to the gold panel, and 1.5 s later the window
// hands over to the chest window or continues the game.
class WindowLevelCompletedBase : public WindowBase {
public:
    struct Rewards {
        int declined;
        int watched;
        const char* placement;
        int tickets = 0;  // bonus-round tickets paid with the gold
    };

    void OnShow(WindowManager::WindowSettings settings) override;
    // The advert offer: a watched video pays the larger amount, a failed one reveals the decline.
    void Ads();
    // The decline: pays the smaller amount.
    void NoThanks();
    virtual void Continue() = 0;
    void SpawnCoins(int a);

    // The player chose (and the choice paid or an advert is on its way).
    bool HasChosen() const { return _paid || _adsPending; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_icon", &WindowLevelCompletedBase::_icon)
            .Field("_stars", &WindowLevelCompletedBase::_stars)
            .Field("_starsBack", &WindowLevelCompletedBase::_starsBack)
            .Field("_buttonNext", &WindowLevelCompletedBase::_buttonNext)
            .Field("_buttonNoThanks", &WindowLevelCompletedBase::_buttonNoThanks)
            .Field("_panel", &WindowLevelCompletedBase::_panel)
            .Field("_coinContainer", &WindowLevelCompletedBase::_coinContainer)
            .Field("_coin", &WindowLevelCompletedBase::_coin)
            .Field("_particles", &WindowLevelCompletedBase::_particles)
            .Field("_adsClick", &WindowLevelCompletedBase::_adsClick)
            .Field("_noThanksClick", &WindowLevelCompletedBase::_noThanksClick);
    }

protected:
    void Awake() override;
    virtual Rewards GetRewards() const = 0;
    // Whether the window closes before the hand-over after a watched advert.
    virtual bool ClosesAfterClaim() const = 0;
    // Runs the next step of the game once per showing.
    void HandOver();

    bool _clicked = false;

private:
    engine::Routine Appear();
    engine::Routine Decline();
    engine::Routine Claim();
    // Pays the gold, and the tickets that come with it.
    void AddGold(int amount);
    void HideButtons();
    static void FadeIn(const engine::Ref<engine::CanvasGroup>& group, float duration);

    engine::Ref<engine::Transform> _icon;
    std::vector<engine::Ref<engine::GameObject>> _stars;
    std::vector<engine::Ref<engine::CanvasGroup>> _starsBack;
    engine::Ref<engine::CanvasGroup> _buttonNext;
    engine::Ref<engine::CanvasGroup> _buttonNoThanks;
    engine::Ref<CurrencyPanel> _panel;
    engine::Ref<engine::Transform> _coinContainer;
    std::shared_ptr<const engine::Template> _coin;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    engine::Ref<ClickTweenerPlayUi> _adsClick;
    engine::Ref<ClickTweenerPlayUi> _noThanksClick;

    engine::Vector3 _iconScale{1.f, 1.f, 1.f};
    engine::Vector3 _buttonNextScale{1.f, 1.f, 1.f};
    bool _paid = false;
    bool _adsPending = false;
    bool _handedOver = false;
    int _showing = 0;  // advert answers for an earlier showing are ignored
    std::vector<engine::Subscription> _clicks;
};

}  // namespace game
