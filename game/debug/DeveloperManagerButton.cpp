/*
 * Sets a panel button's label and click action.
 */
#include "game/debug/DeveloperManagerButton.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DeveloperManagerButton);

void DeveloperManagerButton::Init(std::function<void()> a, const std::string& t) {
    if (_title) _title->SetText(t);
    // Dropping the old subscription first means a repeated Init replaces the action, and an empty
    // one leaves none.
    _click = {};
    if (_button && a) _click = _button->OnClick.Subscribe(std::move(a));
}

}  // namespace game
