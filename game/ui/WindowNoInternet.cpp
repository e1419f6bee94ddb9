/*
 * Checks the network on each update and, once it is reachable, runs the stored action and closes;
 * the two buttons only close.
 */
#include "game/ui/WindowNoInternet.h"

#include <utility>

#include "engine/platform/Network.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindowNoInternet);

void WindowNoInternet::Awake() {
    WindowBase::Awake();
    if (_closeButton) _close = _closeButton->OnClick.Subscribe([this] { Close(); });
    if (_okButton) _ok = _okButton->OnClick.Subscribe([this] { Close(); });
}

void WindowNoInternet::Update() {
    if (IsClosing || !engine::Network::Get().IsReachable()) return;
    // Emptied before the call, so a later update cannot run the same action again.
    if (auto action = std::exchange(_action, nullptr)) {
        try {
            action();
        } catch (...) {
            // The window closes whatever the action does.
        }
    }
    Close();
}

void WindowNoInternet::OnClose() {
    WindowBase::OnClose();
    _action = nullptr;
}

}  // namespace game
