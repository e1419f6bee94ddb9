/*
 * Flips a switch and keeps its graphic and group in step. Clicks and the public setters end in
 * Set, which consults the group before it stores the new state, then shows it and raises the
 * event. Enabling a toggle enters it in its group's list and disabling takes it out.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Toggle);

bool Toggle::IsInteractable() const {
    return _interactable && CanvasGroup::Combined(transform()).interactable;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group == group) return;
    if (auto* old = _group.Get()) old->Unregister(this);
    _group = group;
    // A toggle that is not active yet joins later, in OnEnable.
    if (group && IsActiveAndEnabled()) {
        group->Register(this);
        if (_isOn) group->NotifyToggleOn(this, true);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    _graphic = g;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    if (auto* g = _group.Get()) g->Register(this);
    ShowState();
}

void Toggle::OnDisable() {
    if (auto* g = _group.Get()) g->Unregister(this);
}

void Toggle::Set(bool on, bool notify, bool byGroup) {
    if (_isOn == on) return;
    // A change made by the group skips this block, so it cannot be refused or call back into the
    // group.
    ToggleGroup* group = byGroup ? nullptr : _group.Get();
    if (group && IsActiveAndEnabled()) {
        if (on)
            group->NotifyToggleOn(this, notify);
        else if (!group->AllowSwitchOff() && group->ActiveToggles().size() == 1)
            return;
    }
    _isOn = on;
    ShowState();
    if (notify) OnValueChanged(on);
}

void Toggle::ShowState() {
    if (auto* g = _graphic.Get()) g->SetEnabled(_isOn);
}

}  // namespace engine
