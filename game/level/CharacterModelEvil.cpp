/*
 * Adds one more picture to the states that CharacterModel switches between.
 */
#include "game/level/CharacterModelEvil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

// Hiding everything first leaves the wicked picture as the only one shown.
void CharacterModelEvil::Evil() {
    HideStates();
    if (_evil) _evil->gameObject().SetActive(true);
}

bool CharacterModelEvil::IsEvil() const {
    return _evil && _evil->gameObject().ActiveSelf();
}

void CharacterModelEvil::HideStates() {
    CharacterModel::HideStates();
    if (_evil) _evil->gameObject().SetActive(false);
}

}  // namespace game
