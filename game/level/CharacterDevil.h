#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/Character.h"
#include "game/level/CharacterLookAtBase.h"
#include "game/level/CharacterMovement.h"

namespace game {

class CharacterDevilPoint;
class CharacterModelDevil;

// The devil: whenever the player strikes a character, it vanishes, breaks that character's love and shows
// up at the devil point nearest to it, where for a moment it can itself be struck and paired; if not, it
// vanishes again and goes back where it stood.
class CharacterDevil : public Character {
public:
    ENGINE_COMPONENT(CharacterDevil)

    bool IsBusy = false;
    Character* Target() const { return _target.Get(); }
    void StopMagic();
    // The devil point nearest to the point, or none in a scene without any.
    CharacterDevilPoint* GetClosesPoint(engine::Vector3 point) const;

    template <class B>
    static void Reflect(B& b) {
        Character::Reflect(b);
        b.Field("_devilPoint", &CharacterDevil::_devilPoint)
            .Field("_teleportParticle", &CharacterDevil::_teleportParticle);
    }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnInLove() override;

private:
    void OnStrike(ILoveSubject* a);
    engine::Routine Magic(Character* target);
    void RestartParticle();
    void SetSolid(bool on);
    void ShowModel(bool shown);
    void NormalModel();

    std::vector<engine::Ref<CharacterDevilPoint>> _devilPoint;
    engine::Ref<engine::GameObject> _teleportParticle;
    engine::Ref<CharacterModelDevil> _evilModel;
    engine::Ref<Character> _target;
    engine::Vector3 _jumpPlace;
    int _const = 0;
    engine::RoutineHandle _magic;
    engine::Subscription _onStrike;
};

}  // namespace game
