#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching off is allowed). The old toggle is
// switched off, with its event, before the new one is switched on.
class ToggleGroup : public Component {
public:
    ENGINE_COMPONENT(ToggleGroup)
    template <class B>
    static void Reflect(B& b) {
        b.Field("_allowSwitchOff", &ToggleGroup::_allowSwitchOff);
    }

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool on) { _allowSwitchOff = on; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Ref<Toggle>>& Toggles() const { return _toggles; }
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Start() override;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    // Turns every other toggle off before on turns itself on.
    void NotifyToggleOn(Toggle* on, bool notify);

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
