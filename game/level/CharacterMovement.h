#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace game {

class Character;

// The base of how a character in love gets to its partner: it runs every physics step and turns the
// character to face left or right.
class CharacterMovement : public engine::Component {
public:
    ENGINE_COMPONENT(CharacterMovement)

    virtual void Move() {}
    virtual void Move(int /*dir*/) {}
    virtual void Rotate(engine::Vector3 place);
    virtual void Stop() {}

    template <class B>
    static void Reflect(B& b) {
        b.Field("_char", &CharacterMovement::_char)
            .Field("_jumpPower", &CharacterMovement::_jumpPower)
            .Field("_moveAcceleration", &CharacterMovement::_moveAcceleration)
            .Field("_noRotate", &CharacterMovement::_noRotate);
    }

protected:
    void FixedUpdate() override { Move(); }

    engine::Ref<Character> _char;
    float _jumpPower = 0.f;
    float _moveAcceleration = 1.f;
    bool _noRotate = false;
};

}  // namespace game
