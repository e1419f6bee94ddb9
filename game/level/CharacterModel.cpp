/*
 * Switches a character between its normal, love and dead pictures and moves a lover's picture.
 * Normal, Love and Death hide the other states before showing their own. Love also sets _isLove,
 * which makes Update call Bob until Normal clears it.
 */
#include "game/level/CharacterModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterModel);

namespace {
void SetShown(const engine::Ref<engine::Transform>& picture, bool shown) {
    if (picture) picture->gameObject().SetActive(shown);
}
}  // namespace

void CharacterModel::Start() {
    if (!_root) _root = &gameObject();
    HideStates();
    SetShown(_noLove, true);
    SetShown(_death, false);
}

void CharacterModel::HideStates() {
    SetShown(_death, false);
    SetShown(_inLove, false);
    SetShown(_noLove, false);
}

// The hop of a lover is reset too, so a broken love does not leave the picture hanging in the air.
void CharacterModel::Normal() {
    HideStates();
    SetShown(_noLove, true);
    _isLove = false;
    transform().SetLocalPosition({});
    transform().SetLocalRotation(engine::Quaternion::Identity());
}

void CharacterModel::Love() {
    HideStates();
    SetShown(_inLove, true);
    _isLove = true;
}

void CharacterModel::Death() {
    // Without a death picture the current one stays, instead of the character vanishing.
    if (!_death) return;
    HideStates();
    SetShown(_death, true);
}

void CharacterModel::Show(bool a) {
    if (_root) _root->SetActive(a);
}

void CharacterModel::Update() {
    if (_isLove) Bob();
}

void CharacterModel::Bob() {
    float t = engine::Time::GameTime();
    // The lower half of the wave is cut off, so the lover hops and then rests: with the default
    // height, a sine of 1 gives 0.2 and a sine of -0.5 gives 0.
    float h = std::max(0.f, _moveUpMaxAngle * std::sin(t * _moveUpMaxSpeed));
    transform().SetLocalPosition({0.f, h, 0.f});
    if (!_isMove) return;
    engine::Vector3 euler = transform().LocalEulerAngles();
    euler.z = _rotateXMaxAngle * std::sin(t * _rotateXMaxSpeed);
    transform().SetLocalEulerAngles(euler);
}

}  // namespace game
