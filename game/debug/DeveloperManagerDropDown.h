#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

// A choice among a list for the developer panel: its label, the chosen option, and arrows that step
// through the options (the list wraps round).
class DeveloperManagerDropDown : public engine::Component {
public:
    ENGINE_COMPONENT(DeveloperManagerDropDown)

    // The callback is not used: the panel reads the choice when one of its buttons acts on it.
    void Init(const std::function<void()>& a, const std::string& t);
    DeveloperManagerDropDown& DropDown() { return *this; }

    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return _options; }
    // The chosen option's index; -1 while there are none.
    int Value() const { return _options.empty() ? -1 : _value; }
    void SetValue(int i);
    // The chosen option; empty while there are none.
    std::string Selected() const { return _options.empty() ? std::string() : _options[size_t(_value)]; }
    void Step(int by);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_title", &DeveloperManagerDropDown::_title)
            .Field("_valueText", &DeveloperManagerDropDown::_valueText)
            .Field("_prev", &DeveloperManagerDropDown::_prev)
            .Field("_next", &DeveloperManagerDropDown::_next);
    }

private:
    void Awake() override;
    void Refresh();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _valueText;
    engine::Ref<ClickTweenerPlayUi> _prev;
    engine::Ref<ClickTweenerPlayUi> _next;
    std::vector<std::string> _options;
    int _value = 0;
    engine::Subscription _prevClick, _nextClick;
};

}  // namespace game
