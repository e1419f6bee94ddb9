#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Text;
}

namespace game {

class ClickTweenerPlayUi;

// A setting picked with two arrow buttons, big enough for a thumb: either one of a list of named choices
// (its value is the choice's index) or a number stepped between a least and a greatest value.
class OptionStepperUi : public engine::Component {
public:
    ENGINE_COMPONENT(OptionStepperUi)

    engine::Event<> OnValueChanged;

    float Value() const { return _value; }
    int Index() const { return int(_value + 0.5f); }
    void SetValue(float v);
    void Step(int direction);
    const std::string& Shown() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_options", &OptionStepperUi::_options)
            .Field("_min", &OptionStepperUi::_min)
            .Field("_max", &OptionStepperUi::_max)
            .Field("_step", &OptionStepperUi::_step)
            .Field("_value", &OptionStepperUi::_value)
            .Field("_label", &OptionStepperUi::_label)
            .Field("_previous", &OptionStepperUi::_previous)
            .Field("_next", &OptionStepperUi::_next);
    }

private:
    void Awake() override;
    void Show();
    void UseOptions();

    std::vector<std::string> _options;  // empty: a number from _min to _max
    float _min = 0.f;
    float _max = 1.f;
    float _step = 0.1f;
    float _value = 0.f;
    engine::Ref<engine::Text> _label;
    engine::Ref<ClickTweenerPlayUi> _previous;
    engine::Ref<ClickTweenerPlayUi> _next;
    engine::Subscription _onPrevious, _onNext;
    std::string _shown;
};

}  // namespace game
