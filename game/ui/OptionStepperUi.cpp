#include "game/ui/OptionStepperUi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/Text.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OptionStepperUi);

// A list of choices steps through its indices; the owner may set a value before this wakes.
void OptionStepperUi::UseOptions() {
    if (_options.empty()) return;
    _min = 0.f;
    _max = float(_options.size() - 1);
    _step = 1.f;
}

void OptionStepperUi::Awake() {
    UseOptions();
    if (_previous) _onPrevious = _previous->OnClick.Subscribe([this] { Step(-1); });
    if (_next) _onNext = _next->OnClick.Subscribe([this] { Step(1); });
    _value = std::clamp(_value, _min, _max);
    Show();
}

void OptionStepperUi::Step(int direction) {
    SetValue(_value + float(direction) * _step);
}

void OptionStepperUi::SetValue(float v) {
    UseOptions();
    v = std::clamp(v, _min, _max);
    // Whole steps from the least value, so repeated presses do not gather rounding errors.
    if (_step > 0.f) v = _min + std::round((v - _min) / _step) * _step;
    v = std::clamp(v, _min, _max);
    if (v == _value) return;
    _value = v;
    Show();
    OnValueChanged.Invoke();
}

const std::string& OptionStepperUi::Shown() const {
    return _shown;
}

void OptionStepperUi::Show() {
    if (!_options.empty()) {
        _shown = _options[size_t(std::clamp(Index(), 0, int(_options.size()) - 1))];
    } else {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", double(_value));
        _shown = text;
    }
    if (_label) _label->SetText(_shown);
}

}  // namespace game
