#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/Character.h"
#include "game/level/CharacterLookAtBase.h"
#include "game/level/CharacterMovement.h"

namespace game {

class CharacterModelSuccube;

// The succubus: every character the player strikes falls for her instead and walks to her. Each one that
// reaches her counts as a couple and goes; she stays, unless the player pairs her herself.
class CharacterSuccube : public Character {
public:
    ENGINE_COMPONENT(CharacterSuccube)

    void MakeCouple(float time) override;

    template <class B>
    static void Reflect(B& b) {
        Character::Reflect(b);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStrike(ILoveSubject* a);

    engine::Ref<CharacterModelSuccube> _evilModel;
    engine::Subscription _onStrike;
};

}  // namespace game
