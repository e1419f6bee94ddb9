/*
 * Once InitReward has armed it, polls the ads service each frame until a reward can be shown, then
 * runs the stored action and closes.
 */
#include "game/ui/WindowWaitAds.h"

#include <utility>

#include "engine/core/Time.h"
#include "game/core/GameMaster.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindowWaitAds);

void WindowWaitAds::Awake() {
    WindowBase::Awake();
    if (_cancelButton) _cancel = _cancelButton->OnClick.Subscribe([this] { StopWaitAndClose(); });
}

void WindowWaitAds::InitReward(std::function<void()> a) {
    _action = std::move(a);
    _waitReward = true;
}

void WindowWaitAds::Update() {
    // Unscaled time keeps the spinner at half a turn a second whatever the time scale.
    if (_spinner) _spinner->transform().Rotate({0.f, 0.f, -180.f * engine::Time::UnscaledDeltaTime()});
    if (IsClosing || !_waitReward) return;
    IAdsService* ads = GameMaster::Instance()->AdsService();
    if (!ads || !ads->IsCanShowReward()) return;
    // Moved out before the call, so the action runs at most once and stays alive even if it closes
    // this window and OnClose clears _action.
    if (auto action = std::exchange(_action, nullptr)) {
        try {
            action();
        } catch (...) {
            // The window closes whatever the action does.
        }
    }
    Close();
}

void WindowWaitAds::StopWaitAndClose() {
    _action = nullptr;
    Close();
}

void WindowWaitAds::OnClose() {
    WindowBase::OnClose();
    _action = nullptr;
    _waitReward = false;
}

}  // namespace game
