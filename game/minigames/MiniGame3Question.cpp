/*
 * Fills one answer with its icon and text and reports a tap to whoever supplied the callback,
 * together with the item itself. It does not mark itself as chosen on a tap: the receiver calls
 * Select for that.
 */
#include "game/minigames/MiniGame3Question.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGame3Question);

void MiniGame3Question::Awake() {
    if (_button) _tap = _button->OnClick.Subscribe([this] { OnClick(); });
}

void MiniGame3Question::Init(const Answer& answer,
                             std::function<void(MiniGame3Question&, const Answer&)> onClick) {
    _answer = answer;
    _onClick = std::move(onClick);
    if (_selectedOk) _selectedOk->SetActive(false);
    if (_selectedNo) _selectedNo->SetActive(false);
    // An icon that is empty or has no resource is skipped, and the answer then shows its text
    // alone.
    if (_picture && !answer.Icon.empty() && engine::Resources::Exists(answer.Icon))
        engine::Instantiate(engine::Resources::Load(answer.Icon), _picture.Get());
    if (_title) _title->SetText(answer.Text);
}

void MiniGame3Question::OnClick() {
    if (!_blocked && _onClick) _onClick(*this, _answer);
}

void MiniGame3Question::Select() {
    // Exactly one of the two marks is lit, because both follow the same flag, once plain and once
    // negated.
    if (_selectedOk) _selectedOk->SetActive(_answer.IsRight);
    if (_selectedNo) _selectedNo->SetActive(!_answer.IsRight);
    Block();
}

}  // namespace game
