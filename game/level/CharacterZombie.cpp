/*
 * Runs a zombie that walks to a prey, bites it, holds it on its head for a while, throws it off
 * and goes for the next. SetTargets queues the subjects it is given and SetTarget takes one of
 * them as _target. FixedUpdate then walks and jumps towards it, while Update watches the distance
 * and starts the Eat routine once the prey is in reach. IsActive gates all of these: Eat turns it
 * off while the prey is held, and Death turns it off and starts the delayed removal of the object.
 */
#include "game/level/CharacterZombie.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "game/level/ILoveSubject.h"
#include "game/level/LevelLayers.h"
#include "game/level/LevelObjectSupport.h"
#include "game/level/RagDoll.h"
#include "game/level/ScriptableAnimator.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterZombie);

namespace {
constexpr float GroundRadius = 0.2f;
// A prey at most this far above or below counts as being on the same level and is walked at
// directly.
constexpr float SameHeight = 2.f;
constexpr float JumpReach = 2.f;
constexpr float JumpCoolDown = 2.f;
constexpr float EatTime = 2.f;
constexpr float DeathDelay = 3.f;
constexpr float ThrowForce = 500.f;
constexpr float ThrowTorque = 200.f;
constexpr float Blending = 0.1f;
}  // namespace

void CharacterZombie::Awake() {
    _targets.clear();
    if (!_rigid) _rigid = gameObject().GetComponent<engine::Rigidbody2D>();
}

void CharacterZombie::Start() {
    IsActive = true;
    if (auto* doll = _ragDoll.Get())
        _onLimbHit = doll->OnHitEvent.Subscribe([this](Arrow*, engine::GameObject*) { Death(); });
}

void CharacterZombie::OnDestroy() {
    _onLimbHit.Reset();
}

bool CharacterZombie::Alive(const ILoveSubject* s) const {
    return s && s->Object() && s->IsActive();
}

ILoveSubject* CharacterZombie::Target() const {
    return _target.Get();
}

// A subject offered while the zombie is eating or dead is dropped, not queued. A duplicate returns
// early, so it neither plays the sound again nor takes a second place.
void CharacterZombie::SetTargets(ILoveSubject* subject) {
    if (!subject || !IsActive) return;
    if (std::any_of(_targets.begin(), _targets.end(),
                    [subject](const auto& r) { return r.Get() == subject; }))
        return;
    _targets.emplace_back(subject);
    PlayOneOf(_activeSounds);
    std::erase_if(_targets, [](const auto& r) { return !r || !r->Object(); });
    // This has an effect only when no prey is held as _target, because SetTarget keeps the current
    // one.
    SetTarget(_targets.empty() ? nullptr : _targets.front().Get());
}

void CharacterZombie::SetTarget(ILoveSubject* subject) {
    // A set _target is never replaced here, so a caller that wants to switch prey must clear
    // _target first, as Update does in both of its branches.
    if (!subject || !subject->Object() || _target || !subject->IsActive() || !IsActive) return;
    _target = subject;
    Blend("ZombieWalkAnimation");
    Script("Walk");
}

ILoveSubject* CharacterZombie::GetNextTarget() {
    // Stricter than the cleanup in SetTargets: subjects that still have an object but are no
    // longer active go too, so a prey already killed is not chosen again.
    std::erase_if(_targets, [this](const auto& r) { return !Alive(r.Get()); });
    return _targets.empty() ? nullptr : _targets.front().Get();
}

void CharacterZombie::Blend(const char* state) {
    if (auto* animator = _animator.Get()) animator->CrossFade(state, Blending);
}

void CharacterZombie::Script(const char* name) {
    if (auto* script = _animatorScript.Get()) script->PlayAnimation(name);
}

void CharacterZombie::Rotate(float dir) {
    engine::Vector3 e = transform().EulerAngles();
    e.y = dir > 0.f ? 0.f : 180.f;
    transform().SetEulerAngles(e);
}

void CharacterZombie::FixedUpdate() {
    ILoveSubject* target = _target.Get();
    if (!IsActive || !target || !target->Object() || !_rigid || !_lowerPoint) return;
    engine::Vector2 feet = _lowerPoint->Position().XY();
    IsGrounded = engine::Physics2D::OverlapCircle(feet, GroundRadius, LevelLayers::GroundMask) != nullptr;
    // In the air the velocity is left alone, so a jump keeps the horizontal speed it started with.
    if (!IsGrounded) return;
    engine::Vector3 at = transform().Position();
    engine::Vector3 to = target->Object()->transform().Position();
    // Read back from the turn made by Rotate: a y angle of 0 leaves the right axis at x = 1, and
    // 180 turns it to -1.
    float facing = transform().Right().x >= 0.f ? 1.f : -1.f;
    float dir;
    if (std::fabs(to.y - at.y) <= SameHeight) {
        dir = to.x > at.x ? 1.f : -1.f;
    } else {
        // With the prey on another level the zombie patrols: it keeps its direction and turns
        // round when a wall lies within one unit. At y = 0 with the prey at y = 3, the difference
        // of 3 exceeds SameHeight, so the prey's x is ignored.
        dir = facing;
        engine::Vector2 from = at.XY();
        if (engine::Physics2D::Linecast(from, from + engine::Vector2{facing, 0.f}, LevelLayers::WallMask))
            dir = -dir;
    }
    Rotate(dir);
    engine::Vector2 v = _rigid->Velocity();
    // The speed is set afresh each step, not accumulated: a _moveAcceleration of 100 with a step
    // of 0.02 gives 2 units per second. The vertical part is kept so that falling and jumping go
    // on.
    _rigid->SetVelocity({dir * _moveAcceleration * engine::Time::FixedDeltaTime(), v.y});
    if (engine::Time::GameTime() <= _jumpCoolDown) return;
    // Ground straight ahead at foot height is a step to climb, so the zombie jumps, then waits out
    // the cool-down before the next jump.
    if (engine::Physics2D::Linecast(feet, feet + engine::Vector2{dir * JumpReach, 0.f},
                                    LevelLayers::GroundMask)) {
        _rigid->AddForce({0.f, _jumpPower});
        _jumpCoolDown = engine::Time::GameTime() + JumpCoolDown;
    }
}

void CharacterZombie::Update() {
    if (!IsActive) return;
    ILoveSubject* target = _target.Get();
    // Prey that died or went meanwhile is given up for the next one seen.
    if (!target || !Alive(target)) {
        // The second half covers a prey whose object was destroyed: its reference reads as null,
        // yet others may be queued. With no target and an empty queue there is nothing to do.
        if (_target || (!target && !_targets.empty())) {
            _target = nullptr;
            SetTarget(GetNextTarget());
        }
        return;
    }
    if (!_lowerPoint) return;
    if (engine::Vector3::Distance(_lowerPoint->Position(), target->LowePosition()) > _eatDistance) return;
    // Cleared before eating because SetTarget, which Eat calls at its end, refuses a new prey
    // while one is set.
    _target = nullptr;
    StartRoutine(Eat(target, EatTime));
}

// Prey whose death changes nothing (a dummy) is dropped at once instead of holding the zombie for good, and
// prey that vanishes while held is not touched again.
engine::Routine CharacterZombie::Eat(engine::Ref<ILoveSubject> prey, float time) {
    if (_canPlayMeatyCrunchSound) PlayOneOf(_meatyCrunchSounds);
    _canPlayMeatyCrunchSound = false;
    // Stops walking, reach checks and new targets until the prey is let go.
    IsActive = false;
    Blend("ZombieAttackAnimation");
    Script("Idle");
    prey->Death(false);
    // A prey still active after Death is one that cannot die. It leaves the queue, or
    // GetNextTarget would pick it again straight away.
    bool cannotDie = prey && prey->IsActive();
    if (cannotDie) std::erase_if(_targets, [&prey](const auto& r) { return r == prey; });
    engine::Ref<engine::Rigidbody2D> body;
    if (prey && !cannotDie) body = prey->Object()->GetComponent<engine::Rigidbody2D>();
    if (body && _head) {
        // The body is taken out of the simulation so that physics does not pull the prey off the
        // head it is attached to.
        body->SetBodyType(engine::RigidbodyType2D::Static);
        body->SetSimulated(false);
        prey->Object()->transform().SetPosition(_head->Position());
        prey->Object()->transform().SetParent(_head.Get());
    }
    if (!cannotDie) co_await engine::Wait(time);
    // Both references are tested again, since the prey may have been destroyed during the wait.
    if (body && prey) {
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetSimulated(true);
        prey->Object()->transform().SetParent(nullptr);
        engine::Vector3 up = _head ? _head->Up() : engine::Vector3::Up();
        prey->PushOutBounds(up * ThrowForce, ThrowTorque);
    }
    IsActive = true;
    Blend("ZombieIdleAnimation");
    Script("Idle");
    // Must come after IsActive is set, as SetTarget refuses while it is off, and after the idle
    // blend, so that the walk animation of a new prey wins.
    SetTarget(GetNextTarget());
    _canPlayMeatyCrunchSound = true;
}

void CharacterZombie::SetCollidersEnabled(bool on) {
    for (auto* col : gameObject().GetComponentsInChildren<engine::Collider2D>(true))
        col->SetEnabled(on);
}

void CharacterZombie::Death() {
    // Several limbs can be hit, but the death runs once.
    if (IsDead) return;
    IsDead = true;
    CancelInvoke("LateDeath");
    Invoke("LateDeath", DeathDelay, [this] { LateDeath(); });
    PlayOneOf(_deathSounds);
    IsActive = false;
    if (auto* animator = _animator.Get()) animator->SetEnabled(false);
    if (auto* doll = _ragDoll.Get()) doll->Free();
    // Ends an Eat in progress, whose last steps would otherwise set IsActive again and send a dead
    // zombie after its next prey.
    StopAllRoutines();
    if (auto* script = _animatorScript.Get()) script->StopAll();
    SetCollidersEnabled(false);
}

void CharacterZombie::LateDeath() {
    if (auto* fx = _deathParticle.Get()) {
        // Detached first, so that the effect outlives the zombie destroyed below and plays for its
        // own two seconds.
        fx->transform().SetParent(nullptr);
        fx->SetActive(true);
        if (auto* ps = fx->GetComponent<engine::ParticleSystem>()) ps->Play();
        engine::Destroy(fx, 2.f);
    }
    engine::Destroy(&gameObject());
}

void CharacterZombie::PushOutBounds(engine::Vector2 push, float rotate) {
    PlayOneOf(_hitSounds);
    // With its colliders off, the thrown body is not stopped by the level.
    SetCollidersEnabled(false);
    if (_rigid) {
        _rigid->AddForce(push);
        _rigid->AddTorque(rotate);
    }
}

}  // namespace game
