/*
 * Declares a component with two kinds of state: settings that Reflect exposes to content, and
 * hunting state, such as the current target, the target list and the jump cool-down, that starts
 * from the initialisers below. Subjects are passed in as raw pointers but stored as engine::Ref,
 * because a subject can be destroyed while the zombie still remembers it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine

namespace game {

class Arrow;
class ILoveSubject;
class RagDoll;
class ScriptableAnimator;

// A zombie: it cannot be paired. It walks to every character it sees, in the order seen, and eats it; an
// arrow in one of its limbs kills it.
class CharacterZombie : public engine::Component {
public:
    ENGINE_COMPONENT(CharacterZombie)

    bool IsGrounded = false;
    bool IsActive = false;
    bool IsDead = false;

    void SetTargets(ILoveSubject* subject);
    void SetTarget(ILoveSubject* subject);
    ILoveSubject* GetNextTarget();
    ILoveSubject* Target() const;
    // Hands out the live list, not a copy, so a caller must not keep iterators or references to
    // entries across a call that changes the targets.
    const std::vector<engine::Ref<ILoveSubject>>& Targets() const { return _targets; }
    void Death();
    void LateDeath();
    void PushOutBounds(engine::Vector2 push, float rotate);
    // Drops z and forwards to the 2D overload, so a push of (3, 4, 9) acts as (3, 4).
    void PushOutBounds(engine::Vector3 push, float rotate) { PushOutBounds(push.XY(), rotate); }
    void Rotate(float dir);

    template <class B>
    static void Reflect(B& b) {
        // Members left out of this list, among them _target, _targets and _jumpCoolDown, are not
        // exposed to content.
        b.Field("_deathParticle", &CharacterZombie::_deathParticle)
            .Field("_hitSounds", &CharacterZombie::_hitSounds)
            .Field("_deathSounds", &CharacterZombie::_deathSounds)
            .Field("_activeSounds", &CharacterZombie::_activeSounds)
            .Field("_meatyCrunchSounds", &CharacterZombie::_meatyCrunchSounds)
            .Field("_rigid", &CharacterZombie::_rigid)
            .Field("_lowerPoint", &CharacterZombie::_lowerPoint)
            .Field("_moveAcceleration", &CharacterZombie::_moveAcceleration)
            .Field("_ragDoll", &CharacterZombie::_ragDoll)
            .Field("_animator", &CharacterZombie::_animator)
            .Field("_head", &CharacterZombie::_head)
            .Field("_animatorScript", &CharacterZombie::_animatorScript)
            .Field("_jumpPower", &CharacterZombie::_jumpPower)
            .Field("_eatDistance", &CharacterZombie::_eatDistance);
    }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    // Takes the prey as a Ref by value: the routine keeps its own copy across suspensions, and the
    // prey may be gone when it resumes.
    engine::Routine Eat(engine::Ref<ILoveSubject> prey, float time);
    void Blend(const char* state);
    void Script(const char* name);
    void SetCollidersEnabled(bool on);
    bool Alive(const ILoveSubject* s) const;

    engine::Ref<engine::GameObject> _deathParticle;
    std::vector<std::string> _hitSounds, _deathSounds, _activeSounds, _meatyCrunchSounds;
    engine::Ref<engine::Rigidbody2D> _rigid;
    engine::Ref<engine::Transform> _lowerPoint;
    float _moveAcceleration = 100.f;
    engine::Ref<RagDoll> _ragDoll;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _head;
    engine::Ref<ScriptableAnimator> _animatorScript;
    float _jumpPower = 250.f;
    float _eatDistance = 0.6f;
    engine::Ref<ILoveSubject> _target;
    std::vector<engine::Ref<ILoveSubject>> _targets;
    float _jumpCoolDown = 1.f;
    bool _canPlayMeatyCrunchSound = true;
    // Kept as a member so that the subscription outlasts the call that makes it.
    engine::Subscription _onLimbHit;
};

}  // namespace game
