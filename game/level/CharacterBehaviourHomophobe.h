#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Event.h"
#include "game/level/CharacterBehaviour.h"

namespace game {

class Character;
class CharacterModelHomophobe;
class ILoveSubject;
class LevelMaster;

// The prude: when the player makes a pair of lovers, it marches to the nearer one with its protest sign and
// drives the two apart. Struck and paired itself, it throws the sign away and gives up for good.
class CharacterBehaviourHomophobe : public CharacterBehaviour {
public:
    ENGINE_COMPONENT(CharacterBehaviourHomophobe)

    Character* Target() const { return _target.Get(); }
    Character* GetCharacter() const { return _character.Get(); }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_poster", &CharacterBehaviourHomophobe::_poster)
            .Field("Character", &CharacterBehaviourHomophobe::_character);
    }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnLoveCouple(ILoveSubject* s, ILoveSubject* p);
    void Attack(game::Character& target);
    void GiveUp();

    engine::Ref<engine::GameObject> _poster;
    engine::Ref<game::Character> _character;
    engine::Ref<LevelMaster> _master;
    engine::Ref<game::Character> _target;
    engine::Ref<CharacterModelHomophobe> _model;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace game
