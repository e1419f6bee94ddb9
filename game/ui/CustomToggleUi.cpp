/*
 * Shows the right object on enable, then follows value changes until disable drops the
 * subscription, so a disabled toggle no longer switches them.
 */
#include "game/ui/CustomToggleUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CustomToggleUi);

void CustomToggleUi::OnEnable() {
    engine::Toggle::OnEnable();
    _changed = OnValueChanged.Subscribe([this](bool) { OnToggle(IsOn()); });
    OnToggle(IsOn());
}

void CustomToggleUi::OnDisable() {
    _changed = {};
    engine::Toggle::OnDisable();
}

void CustomToggleUi::OnToggle(bool) {
    if (Enable) Enable->SetActive(IsOn());
    if (Disable) Disable->SetActive(!IsOn());
}

}  // namespace game
