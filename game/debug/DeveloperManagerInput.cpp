/*
 * Edits one string from the key names that the input system reports, and mirrors it into a text
 * component. A click gives the field focus, and Update ignores keys without it. Changes within a
 * frame are gathered first and shown by a single Refresh.
 */
#include "game/debug/DeveloperManagerInput.h"

#include <cctype>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DeveloperManagerInput);

namespace {

// Limits typing only. SetValue may store a longer text, which then accepts Backspace but no
// further characters until it is shorter than this.
constexpr size_t MaxLength = 4000;

// The character a released key types, or 0. Keys are named as SDL names them ("A", "7", "Space").
char Typed(const std::string& key, bool shift) {
    if (key.size() == 1) {
        unsigned char c = static_cast<unsigned char>(key[0]);
        // Shift affects letters alone: "A" gives 'a', or 'A' with shift, while "7" stays '7'
        // either way.
        if (std::isalpha(c)) return char(shift ? std::toupper(c) : std::tolower(c));
        if (std::isdigit(c) || c == '-' || c == '_' || c == '.') return char(c);
    }
    if (key == "Space") return ' ';
    return 0;
}

}  // namespace

void DeveloperManagerInput::SetValue(std::string text) {
    _value = std::move(text);
    Refresh();
}

void DeveloperManagerInput::SetFocused(bool on) {
    _focused = on;
    if (_focus) _focus->SetActive(on);
}

void DeveloperManagerInput::OnPointerClick(const engine::PointerEventData&) {
    SetFocused(true);
}

void DeveloperManagerInput::Update() {
    if (!_focused) return;
    auto* input = engine::World::Get().FindSystem<engine::InputSystem>();
    if (!input) return;
    const auto& state = input->Current();
    if (state.keysDown.empty()) return;
    bool shift = engine::Input::GetKey("Left Shift") || engine::Input::GetKey("Right Shift");
    bool changed = false;
    for (const auto& key : state.keysDown) {
        if (key == "Return" || key == "Escape") {
            // Keys listed after this one are dropped, but edits made earlier in the same pass
            // still reach Refresh below.
            SetFocused(false);
            break;
        }
        if (key == "Backspace") {
            // pop_back on an empty string is undefined, hence the test.
            if (!_value.empty()) _value.pop_back();
            changed = true;
        } else if (char c = Typed(key, shift); c && _value.size() < MaxLength) {
            _value.push_back(c);
            changed = true;
        }
    }
    if (changed) Refresh();
}

void DeveloperManagerInput::Refresh() {
    if (_text) _text->SetText(_value);
}

}  // namespace game
