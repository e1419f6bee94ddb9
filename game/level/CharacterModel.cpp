#include "game/level/CharacterModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// Placeholder bodies until the models land.
namespace game {

ENGINE_REGISTER_COMPONENT(CharacterModel);

void CharacterModel::Normal() {
    _isLove = false;
}
void CharacterModel::Love() {
    _isLove = true;
}
void CharacterModel::Death() {}
void CharacterModel::Show(bool) {}
void CharacterModel::HideStates() {}
void CharacterModel::Start() {}
void CharacterModel::Update() {}

}  // namespace game
