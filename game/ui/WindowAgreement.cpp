/*
 * Wires the three buttons to their handlers and makes OK run the stored action at most once before
 * the window closes.
 */
#include "game/ui/WindowAgreement.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "game/services/Platform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindowAgreement);

void WindowAgreement::Awake() {
    WindowBase::Awake();
    if (_okButton) _subscriptions.push_back(_okButton->OnClick.Subscribe([this] { OnClick(); }));
    if (_privacyButton) _subscriptions.push_back(_privacyButton->OnClick.Subscribe([this] { OnClickPP(); }));
    if (_termsButton) _subscriptions.push_back(_termsButton->OnClick.Subscribe([this] { OnClickUA(); }));
}

void WindowAgreement::OnClick() {
    if (IsClosing) return;
    // The action is taken out of the member before it runs, so a repeated click cannot run it
    // twice. Anything it throws is logged, and Close below is still reached.
    if (auto action = std::exchange(_onClick, nullptr)) {
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("WindowAgreement: ") + e.what());
        } catch (...) {
            engine::Log::Error("WindowAgreement: the action failed");
        }
    }
    Close();
}

void WindowAgreement::OnClickPP() {
    Platform::OpenUrl(_privacyPolicyUrl);
}

void WindowAgreement::OnClickUA() {
    // With no terms address set, the link opens the privacy page.
    Platform::OpenUrl(_termsOfUseUrl.empty() ? _privacyPolicyUrl : _termsOfUseUrl);
}

}  // namespace game
