#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace game {

// A text field of the developer panel: a tap gives it the keyboard, letters, digits and a few signs type
// into it, Backspace deletes, Return or Escape lets go.
class DeveloperManagerInput : public engine::Component, public engine::IPointerClickHandler {
public:
    ENGINE_COMPONENT(DeveloperManagerInput)

    const std::string& Value() const { return _value; }
    void SetValue(std::string text);
    bool IsFocused() const { return _focused; }
    void SetFocused(bool on);

    void OnPointerClick(const engine::PointerEventData& data) override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_text", &DeveloperManagerInput::_text).Field("_focus", &DeveloperManagerInput::_focus);
    }

private:
    void Update() override;
    void Refresh();

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::GameObject> _focus;  // the lit frame shown while typing
    std::string _value;
    bool _focused = false;
};

}  // namespace game
