/*
 * Adds a walking picture with its own animator to the states of CharacterModel.
 */
#include "game/level/CharacterModelHomophobe.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Animator.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterModelHomophobe);

void CharacterModelHomophobe::HideStates() {
    CharacterModel::HideStates();
    _isMove = false;
    if (_walk) _walk->SetActive(false);
}

void CharacterModelHomophobe::ShowWalk() {
    // Has to come first, because HideStates clears _isMove and hides the walk picture again.
    HideStates();
    if (_walk) _walk->SetActive(true);
    _isMove = true;
}

bool CharacterModelHomophobe::IsWalkShown() const {
    return _walk && _walk->ActiveSelf();
}

void CharacterModelHomophobe::PlayAnimation(const std::string& name) {
    if (auto* animator = _walkAnimator.Get()) animator->Play(name);
}

void CharacterModelHomophobe::Update() {
    // Bobbing goes on in either state and stops once both have ended.
    if (_isLove || IsWalkShown()) Bob();
}

}  // namespace game
