#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// A developer's test bench for advertising: buttons that ask for a rewarded video and an interstitial the
// way the game does (the no-internet window when offline, the waiting window while no video is ready),
// and a line that tells what came back.
class AdsTestPanel : public engine::Component {
public:
    ENGINE_COMPONENT(AdsTestPanel)
    template <class B>
    static void Reflect(B& b) {
        b.Field("_rewardButton", &AdsTestPanel::_rewardButton);
        b.Field("_interButton", &AdsTestPanel::_interButton);
        b.Field("_status", &AdsTestPanel::_status);
    }

    void OnClickReward();
    void OnClickInter();

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowReward();
    void SetStatus(const std::string& text);

    engine::Ref<engine::Button> _rewardButton;
    engine::Ref<engine::Button> _interButton;
    engine::Ref<engine::Text> _status;
    engine::Subscription _reward, _inter;
    int _rewards = 0;
};

}  // namespace game
