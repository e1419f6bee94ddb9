/*
 * Requests test adverts from two buttons and reports each outcome on the status line and in the
 * log. A reward click ends in one of three ways: the no-internet window, a video at once, or the
 * waiting window, which gets ShowReward as its callback. Callbacks can arrive after the panel is
 * gone, so they hold a Ref and test it before touching the panel.
 */
#include "game/debug/AdsTestPanel.h"

#include "engine/core/Log.h"
#include "engine/platform/Network.h"
#include "game/core/GameMaster.h"
#include "game/services/ads/IAdsService.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowNoInternet.h"
#include "game/ui/WindowWaitAds.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AdsTestPanel);

namespace {
const char* const kPlacement = "develop";
}

void AdsTestPanel::Awake() {
    if (_rewardButton) _reward = _rewardButton->OnClick.Subscribe([this] { OnClickReward(); });
    if (_interButton) _inter = _interButton->OnClick.Subscribe([this] { OnClickInter(); });
}

void AdsTestPanel::Start() {
    GameMaster::Instance()->Touch();
}

void AdsTestPanel::OnClickReward() {
    if (!engine::Network::Get().IsReachable()) {
        WindowManager::Instance()->Show<WindowNoInternet>();
        SetStatus("No internet");
        return;
    }
    IAdsService* ads = GameMaster::Instance()->AdsService();
    // A missing service also takes the waiting path below; ShowReward reports it if there is still
    // none by then.
    if (ads && ads->IsCanShowReward()) return ShowReward();
    SetStatus("Waiting for a video...");
    engine::Ref<AdsTestPanel> self = this;
    WindowManager::Instance()->Show<WindowWaitAds>()->InitReward([self] {
        if (self) self->ShowReward();
    });
}

void AdsTestPanel::ShowReward() {
    // Fetched afresh because this also runs later, from the waiting window's callback.
    IAdsService* ads = GameMaster::Instance()->AdsService();
    if (!ads) return SetStatus("No ad service");
    engine::Ref<AdsTestPanel> self = this;
    ads->ShowReward(kPlacement, [self](bool rewarded) {
        if (!self) return;
        // Counted before the text is built, so the first reward reads "Reward earned (1 so far)".
        if (rewarded) ++self->_rewards;
        self->SetStatus(rewarded ? engine::Str("Reward earned (", self->_rewards, " so far)")
                                 : std::string("Closed without a reward"));
    });
}

void AdsTestPanel::OnClickInter() {
    IAdsService* ads = GameMaster::Instance()->AdsService();
    if (!ads) return SetStatus("No ad service");
    engine::Ref<AdsTestPanel> self = this;
    ads->ShowInter(kPlacement, [self](bool shown) {
        if (self) self->SetStatus(shown ? "Interstitial shown" : "No interstitial (cool-down or not ready)");
    });
}

void AdsTestPanel::SetStatus(const std::string& text) {
    // Logged first, so the outcome is recorded even when the panel has no status text.
    engine::Log::Info("Ads test: " + text);
    if (_status) _status->SetText(text);
}

}  // namespace game
