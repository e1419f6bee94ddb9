/*
 * Enforces the group's rule over the toggles that registered themselves. Toggle::Set calls
 * NotifyToggleOn to clear the others before a toggle turns on, and the group answers through Set
 * with byGroup true, so the calls do not loop. Start repairs the state it finds.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::Start() {
    // Start from a valid state: the first toggle that is on stays on, or the first one turns on.
    auto on = ActiveToggles();
    for (size_t i = 1; i < on.size(); ++i)
        on[i]->Set(false, true, true);
    if (on.empty() && !_allowSwitchOff && !_toggles.empty())
        if (auto* first = _toggles.front().Get()) first->Set(true, true, true);
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    // A fresh list, so a toggle's event may change _toggles while a caller loops over the result.
    std::vector<Toggle*> out;
    for (auto& t : _toggles)
        if (t && t->IsOn()) out.push_back(t.Get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (auto* t : ActiveToggles())
        t->Set(false, notify, true);
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(_toggles.begin(), _toggles.end(), t) == _toggles.end()) _toggles.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Also drops references whose toggle is gone.
    std::erase_if(_toggles, [t](const Ref<Toggle>& r) { return !r || r == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    for (auto* t : ActiveToggles())
        if (t != on) t->Set(false, notify, true);
}

}  // namespace engine
