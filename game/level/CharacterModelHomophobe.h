#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "game/level/CharacterModel.h"

namespace engine {
class Animator;
}

namespace game {

// The prude's pictures: the usual three and the march with its sign, which bobs like a lover while shown.
class CharacterModelHomophobe : public CharacterModel {
public:
    ENGINE_COMPONENT(CharacterModelHomophobe)

    void ShowWalk();
    bool IsWalkShown() const;
    void PlayAnimation(const std::string& name);
    void HideStates() override;

    template <class B>
    static void Reflect(B& b) {
        CharacterModel::Reflect(b);
        b.Field("_walk", &CharacterModelHomophobe::_walk)
            .Field("_walkAnimator", &CharacterModelHomophobe::_walkAnimator);
    }

private:
    void Update() override;

    engine::Ref<engine::GameObject> _walk;
    engine::Ref<engine::Animator> _walkAnimator;
};

}  // namespace game
