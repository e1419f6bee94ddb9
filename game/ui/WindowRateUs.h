#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/ui/RateUsMascot.h"
#include "game/ui/WindowBase.h"

namespace game {

// The rate-us prompt: five stars, a pig that reacts to the rating, a rate button that appears once a
// star is chosen, and a thank-you view before it closes. Either answer stops the prompt for good.
class WindowRateUs : public WindowBase {
public:
    ENGINE_COMPONENT(WindowRateUs)

    void OnShow(WindowManager::WindowSettings settings) override;
    void SetStars(int i);
    void OnClickRateUs();
    void OnClickClose();
    void AskReview();
    engine::Routine LateClose();

    int Stars() const { return _stars; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_root", &WindowRateUs::_root)
            .Field("_starsContent", &WindowRateUs::_starsContent)
            .Field("_pigAnimator", &WindowRateUs::_pigAnimator)
            .Field("_unRateContent", &WindowRateUs::_unRateContent)
            .Field("_rateContent", &WindowRateUs::_rateContent)
            .Field("_rateUsButton", &WindowRateUs::_rateUsButton)
            .Field("_closeButton", &WindowRateUs::_closeButton)
            .Field("_storeUrl", &WindowRateUs::_storeUrl);
    }

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> _root;
    std::vector<engine::Ref<ClickTweenerPlayUi>> _starsContent;
    engine::Ref<RateUsMascot> _pigAnimator;
    engine::Ref<engine::GameObject> _unRateContent;
    engine::Ref<engine::GameObject> _rateContent;
    engine::Ref<ClickTweenerPlayUi> _rateUsButton;
    engine::Ref<ClickTweenerPlayUi> _closeButton;
    std::string _storeUrl;
    bool _openStore = false;
    bool _answered = false;  // one answer per showing
    int _stars = 0;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace game
