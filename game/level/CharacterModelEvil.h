#pragma once

#include "game/level/CharacterModel.h"

namespace game {

// A model with a fourth picture, the wicked face a devil or a succubus shows while it plays its trick.
class CharacterModelEvil : public CharacterModel {
public:
    void Evil();
    bool IsEvil() const;
    void HideStates() override;

    template <class B>
    static void Reflect(B& b) {
        CharacterModel::Reflect(b);
        b.Field("_evil", &CharacterModelEvil::_evil);
    }

protected:
    engine::Ref<engine::Transform> _evil;
};

}  // namespace game
