/*
 * Turns pointer events into a pressed state and a click. Press and click ask IsInteractable first,
 * while release and disabling clear the press without asking, so a button switched off mid-press
 * still lets go. _pressed changes only in SetPressed, which also applies the scale and refreshes
 * the tint.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button);

void Button::SetInteractable(bool on) {
    _interactable = on;
    if (!on) SetPressed(false);
    ShowState();
}

bool Button::IsInteractable() const {
    return _interactable && CanvasGroup::Combined(transform()).interactable;
}

Graphic* Button::TargetGraphic() const {
    if (auto* g = _targetGraphic.Get()) return g;
    return gameObject().GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) SetPressed(true);
}

void Button::OnPointerUp(const PointerEventData&) {
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) OnClick();
}

void Button::OnDisable() {
    SetPressed(false);
}

void Button::SetPressed(bool pressed) {
    // Without this return a second press would record the already shrunken scale as the released
    // one.
    if (_pressed == pressed) return;
    _pressed = pressed;
    if (_transition == ButtonTransition::Scale) {
        // Taken at the press, so release restores that size: 2 becomes 1.9 at factor 0.95, then 2
        // again.
        if (pressed) _releasedScale = transform().LocalScale();
        transform().SetLocalScale(pressed ? _releasedScale * _pressedScale : _releasedScale);
    }
    ShowState();
}

void Button::ShowState() {
    if (_transition != ButtonTransition::ColorTint) return;
    Graphic* g = TargetGraphic();
    if (!g) return;
    g->SetTint(!_interactable ? _disabledColor : _pressed ? _pressedColor : Color::White());
}

}  // namespace engine
