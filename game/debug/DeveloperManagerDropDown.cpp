/*
 * Keeps an index into a list of options and shows the chosen one. Arrow clicks go through Step to
 * SetValue, which wraps the index before Refresh draws it.
 */
#include "game/debug/DeveloperManagerDropDown.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DeveloperManagerDropDown);

void DeveloperManagerDropDown::Awake() {
    if (_prev) _prevClick = _prev->OnClick.Subscribe([this] { Step(-1); });
    if (_next) _nextClick = _next->OnClick.Subscribe([this] { Step(1); });
}

void DeveloperManagerDropDown::Init(const std::function<void()>&, const std::string& t) {
    if (_title) _title->SetText(t);
}

void DeveloperManagerDropDown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // The old index could lie beyond the end of the new list.
    _value = 0;
    Refresh();
}

void DeveloperManagerDropDown::SetValue(int i) {
    if (_options.empty()) return;
    int n = int(_options.size());
    // Adding n corrects the negative remainder: with 3 options, -1 becomes 2, and 3 becomes 0.
    _value = ((i % n) + n) % n;
    Refresh();
}

void DeveloperManagerDropDown::Step(int by) {
    SetValue(_value + by);
}

void DeveloperManagerDropDown::Refresh() {
    if (_valueText) _valueText->SetText(_options.empty() ? "-" : _options[size_t(_value)]);
}

}  // namespace game
