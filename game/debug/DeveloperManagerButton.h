#pragma once

#include <functional>
#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

// One button of the developer panel: a label and what a click does.
class DeveloperManagerButton : public engine::Component {
public:
    ENGINE_COMPONENT(DeveloperManagerButton)

    void Init(std::function<void()> a, const std::string& t);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_button", &DeveloperManagerButton::_button).Field("_title", &DeveloperManagerButton::_title);
    }

private:
    engine::Ref<ClickTweenerPlayUi> _button;
    engine::Ref<engine::Text> _title;
    engine::Subscription _click;
};

}  // namespace game
