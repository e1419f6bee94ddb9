/*
 * Polls for a rewarded video each frame and switches the button's objects only when the result
 * changes. Awake applies the first result unconditionally, so the objects match the state from the
 * start.
 */
#include "game/services/ads/ButtonAdsChecker.h"

#include "engine/core/Time.h"
#include "engine/platform/Network.h"
#include "game/core/GameMaster.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ButtonAdsChecker);

bool ButtonAdsChecker::Unavailable() {
    // Without a network the ad service is not asked at all; an absent service also counts as
    // unavailable.
    if (!engine::Network::Get().IsReachable()) return true;
    IAdsService* ads = GameMaster::Instance()->AdsService();
    return !ads || !ads->IsCanShowReward();
}

void ButtonAdsChecker::Awake() {
    _state = Unavailable();
    Apply();
}

void ButtonAdsChecker::Update() {
    bool state = Unavailable();
    if (state != _state) {
        _state = state;
        Apply();
    }
    // Half a turn per real second: a 0.02 s frame turns it by 3.6 degrees. Unscaled time keeps it
    // turning during a pause.
    if (_logo) _logo->transform().Rotate({0.f, 0.f, -180.f * engine::Time::UnscaledDeltaTime()});
}

void ButtonAdsChecker::Apply() {
    if (_enable) _enable->SetActive(!_state);
    if (_disable) _disable->SetActive(_state);
}

}  // namespace game
