/*
 * Shows one pickable character and passes taps to the owner. Init spawns the model and ends in the
 * unselected state; a tap only reports this entry through the callback, and the owner decides whom
 * to Select or DeSelect.
 */
#include "game/minigames/MiniGame1Character.h"

#include "engine/core/GameObject.h"
#include "game/level/CharacterModelBase.h"
#include "game/minigames/MiniGameModels.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGame1Character);

void MiniGame1Character::Awake() {
    if (_button) _tap = _button->OnClick.Subscribe([this] { OnClick(); });
}

void MiniGame1Character::Init(const data::Character* c, std::function<void(MiniGame1Character&)> onClick) {
    _character = c;
    _onClick = std::move(onClick);
    if (_selected) _selected->SetActive(false);
    if (c && _container) _model = SpawnCharacterModel(*c, _container.Get(), 100.f);
    // Comes after the model is spawned, because DeSelect is what starts its wave.
    DeSelect();
}

void MiniGame1Character::OnClick() {
    if (_onClick) _onClick(*this);
}

void MiniGame1Character::Select() {
    if (_selected) _selected->SetActive(true);
    if (!_model) return;
    // The two animations replace each other: the old one is stopped before the new one starts,
    // here and in DeSelect.
    _model->StopAnimation("Wave");
    _model->DoAnimation("InLove");
}

void MiniGame1Character::DeSelect() {
    if (_selected) _selected->SetActive(false);
    if (!_model) return;
    _model->StopAnimation("InLove");
    _model->DoAnimation("Wave");
}

}  // namespace game
