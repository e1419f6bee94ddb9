/*
 * Holds a character's state pictures and the numbers that shape a lover's motion, which Reflect
 * exposes to content. Callers choose a state with Normal, Love or Death and report movement
 * separately through Move.
 */
#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// A level character's pictures: normal, in love and dead. A lover bobs, and wobbles while it moves.
class CharacterModel : public engine::Component {
public:
    ENGINE_COMPONENT(CharacterModel)

    void Normal();
    void Love();
    void Death();
    // Switches the root and not the pictures, so the chosen state is kept while hidden.
    void Show(bool a);
    // Has a visible effect only on a lover, since Bob is what reads the flag.
    void Move(bool a) { _isMove = a; }
    bool IsMove() const { return _isMove; }
    bool IsLove() const { return _isLove; }
    // Normal, Love and Death call this first, so an override can hide further pictures.
    virtual void HideStates();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_root", &CharacterModel::_root)
            .Field("_inLove", &CharacterModel::_inLove)
            .Field("_noLove", &CharacterModel::_noLove)
            .Field("_death", &CharacterModel::_death)
            .Field("_moveUpMaxSpeed", &CharacterModel::_moveUpMaxSpeed)
            .Field("_moveUpMaxAngle", &CharacterModel::_moveUpMaxAngle)
            .Field("_rotateXMaxSpeed", &CharacterModel::_rotateXMaxSpeed)
            .Field("_rotateXMaxAngle", &CharacterModel::_rotateXMaxAngle);
    }

protected:
    void Start() override;
    void Update() override;
    // The lover's hop, and its wobble while it moves.
    void Bob();

    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::Transform> _inLove;
    engine::Ref<engine::Transform> _noLove;
    engine::Ref<engine::Transform> _death;
    // Multiplies the time in seconds inside a sine: at 10, a cycle takes about 0.63 s.
    float _moveUpMaxSpeed = 10.f;
    // A height in local units, not an angle.
    float _moveUpMaxAngle = 0.2f;
    float _rotateXMaxSpeed = 10.f;
    // Largest tilt to either side, in degrees about z.
    float _rotateXMaxAngle = 20.f;
    bool _isLove = false;
    bool _isMove = false;
};

}  // namespace game
