/*
 * Puts the reason saving failed into the window's text and closes the window from either button;
 * references left unset are skipped, so the rest of the notice still works.
 */
#include "game/ui/WindowSaveFailed.h"

#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindowSaveFailed);

void WindowSaveFailed::Awake() {
    WindowBase::Awake();
    if (_closeButton) _close = _closeButton->OnClick.Subscribe([this] { Close(); });
    if (_okButton) _ok = _okButton->OnClick.Subscribe([this] { Close(); });
}

std::string WindowSaveFailed::Message(const std::string& reason) {
    return "Your progress cannot be saved: " + reason;
}

void WindowSaveFailed::Init(const std::string& reason) {
    if (_body) _body->SetText(Message(reason));
}

}  // namespace game
