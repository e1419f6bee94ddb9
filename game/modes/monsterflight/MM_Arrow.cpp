/*
 * Flies one arrow from launch to landing as a state machine kept in Step. Push starts the ascent,
 * FixedUpdate turns it into a slump once the arrow falls, StartDiving and StopDiving switch
 * between slump and dive, and Relaunch returns to the ascent. Slump and dive run as routines
 * sharing _stepRoutine, so the old one is stopped before the next starts. Flight speed is the
 * global time scale, built from _baseSpeed and _diving. A solid hit or a fall below LostHeight
 * ends in Stuck, which wobbles the arrow and reloads the scene.
 */
#include "game/modes/monsterflight/MM_Arrow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Collision3D.h"
#include "engine/physics3d/Rigidbody3D.h"
#include "engine/render/MeshRenderer.h"
#include "game/modes/monsterflight/MM_Accelerator.h"
#include "game/modes/monsterflight/MM_ArrowTrails.h"
#include "game/modes/monsterflight/MM_Boss.h"
#include "game/modes/monsterflight/MM_Bow.h"
#include "game/modes/monsterflight/MM_Camera.h"
#include "game/modes/monsterflight/MM_Monster.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_Arrow);

namespace {
constexpr float kFixedStep = 0.02f;
constexpr float kNudge = 0.25f;
}  // namespace

float MM_Arrow::Speed() {
    return engine::Time::TimeScale();
}

// The physics step grows with the scale: at 1.5 it is 0.03 game seconds, and 1.5 / 0.03 is still
// 50 steps a real second. Setting the scale alone would make it 75.
void MM_Arrow::SetSpeed(float speed) {
    engine::Time::SetTimeScale(speed);
    engine::Time::SetFixedDeltaTime(kFixedStep * speed);
}

void MM_Arrow::SetBaseSpeed(float speed) {
    _baseSpeed = speed;
    ApplySpeed();
}

// Has to follow a change of _baseSpeed or _diving, or the old time scale stays. A base of 2 gives
// 2, or 3 in a dive.
void MM_Arrow::ApplySpeed() {
    SetSpeed(_baseSpeed * (_diving ? DivingTimeFactor : 1.f));
}

void MM_Arrow::Awake() {
    _arrowTrails = gameObject().GetComponentInChildren<MM_ArrowTrails>(true);
    SetStatic(true);
}

engine::Vector3 MM_Arrow::Velocity() const {
    return _rigid ? _rigid->Velocity() : engine::Vector3{};
}

// Resets Step whichever way a is set, so on launch it must come before Push; called after it, the
// ascent would be lost and the slump would not start.
void MM_Arrow::SetStatic(bool a) {
    if (_rigid) {
        _rigid->SetIsKinematic(a);
        _rigid->SetUseGravity(!a);
    }
    Step = FlyingStep::Static;
}

// loadPercent is a fraction and counts twice: with a bow Speed of 1, half a pull makes the time
// scale 1.5, and a power of 2 then gives an impulse of velocity * 1.
void MM_Arrow::Push(engine::Vector3 velocity, float power, float loadPercent) {
    MM_Bow* bow = Bow.Get();
    if (_arrowTrails) _arrowTrails->ShowTrail(*this);
    SetBaseSpeed((bow ? bow->Speed : 0.f) + loadPercent);
    IsActive = true;
    if (_rigid) _rigid->AddForce(velocity * power * loadPercent, engine::ForceMode3D::Impulse);
    Step = FlyingStep::Ascent;
    if (bow) {
        engine::Log::Info("POWER " + std::to_string(bow->Power));
        engine::Log::Info("SPEED " + std::to_string(bow->Speed));
        engine::Log::Info("BOUNCE " + std::to_string(bow->Bounce));
    }
}

void MM_Arrow::StopStepRoutine() {
    StopRoutine(_stepRoutine);
    _stepRoutine = {};
}

void MM_Arrow::FixedUpdate() {
    // Past the last ground (the chase over, the world no longer laid ahead) an arrow would fall for ever:
    // far below the ground it counts as stuck, and the next attempt comes.
    if (IsActive && transform().Position().y < LostHeight) {
        if (_arrowTrails) _arrowTrails->HideAllTrail();
        Stuck(nullptr);
        return;
    }
    if (Step == FlyingStep::Ascent && Velocity().y < 0.f) {
        StopStepRoutine();
        _stepRoutine = StartRoutine(SlumpRoutine(Velocity()));
    }
}

// Caps the fall on each fixed step: with a limit of -20, a y of -23 becomes -20 while x and z
// stay. The result is kept in _lastVelocity for StopDiving to resume from.
engine::Routine MM_Arrow::SlumpRoutine(engine::Vector3 velocity) {
    if (_arrowTrails) _arrowTrails->HideTrail();
    Step = FlyingStep::Slump;
    if (_rigid) _rigid->SetVelocity(velocity);
    float limit = Bow ? Bow->FixYvelocityAscent : -20.f;
    while (Step == FlyingStep::Slump) {
        engine::Vector3 v = Velocity();
        if (v.y < limit) v.y = limit;
        if (_rigid) _rigid->SetVelocity(v);
        _lastVelocity = v;
        co_await engine::WaitFixedStep();
    }
}

// Overwrites the velocity on each step, so gravity cannot build up. _lastVelocity is left alone
// here and still holds the slump's velocity from before the dive.
engine::Routine MM_Arrow::DivingRoutine() {
    Step = FlyingStep::Diving;
    _diving = true;
    ApplySpeed();
    engine::Vector3 dive = Bow ? Bow->FixVelocityDiving : engine::Vector3{};
    while (Step == FlyingStep::Diving) {
        if (_rigid) _rigid->SetVelocity(dive);
        co_await engine::WaitFixedStep();
    }
}

void MM_Arrow::StartDiving() {
    if (Step != FlyingStep::Slump) return;
    if (_arrowTrails) _arrowTrails->ShowDivingTrail();
    StopStepRoutine();
    _stepRoutine = StartRoutine(DivingRoutine());
}

void MM_Arrow::StopDiving() {
    if (Step != FlyingStep::Diving) return;
    if (_arrowTrails) _arrowTrails->HideTrail();
    _diving = false;
    ApplySpeed();
    StopStepRoutine();
    _stepRoutine = StartRoutine(SlumpRoutine(_lastVelocity));
}

void MM_Arrow::Relaunch() {
    MM_Bow* bow = Bow.Get();
    if (!bow || !IsActive) return;
    // Dropped first, or the fall would eat into the new impulse.
    if (_rigid) _rigid->SetVelocity({});
    StopStepRoutine();
    if (_diving) {
        // Cleared before Push, whose SetBaseSpeed would otherwise apply the dive factor to the
        // climb.
        _diving = false;
        if (_arrowTrails) _arrowTrails->HideTrail();
    }
    bow->CanControllArrow = true;
    Push(bow->Direction, bow->Bounce, 1.f);
    if (MM_Camera* camera = MM_Camera::Instance()) camera->ShowShotEffect();
}

void MM_Arrow::Update() {
    if (!_rigid || !IsActive) return;
    float push = 0.f;
    if (engine::Input::GetKey("A"))
        push = -kNudge;
    else if (engine::Input::GetKey("D"))
        push = kNudge;
    // Scaled by the frame time, a held key adds 0.25 per game second at any frame rate.
    if (push != 0.f)
        _rigid->AddForce({0.f, 0.f, push * engine::Time::DeltaTime()}, engine::ForceMode3D::Impulse);
}

void MM_Arrow::LateUpdate() {
    if (!IsActive) return;
    engine::Vector3 v = Velocity();
    // Too slow to give a heading, so Direction keeps its last value, which MM_Bow also uses for
    // its ground ray.
    if (v.Magnitude() <= 0.1f) return;
    Direction = v.Normalized();
    // The model's forward axis points back along the flight.
    if (_model) _model->LookAt(_model->Position() - Direction);
}

void MM_Arrow::OnCollisionEnter(const engine::Collision3D& collision) {
    if (!IsActive) return;
    if (_arrowTrails) _arrowTrails->HideAllTrail();
    // Comes before the event, so listeners find the arrow already inactive and static.
    Stuck(collision.transform());
    OnHitEvent.Invoke(collision);
}

void MM_Arrow::OnTriggerEnter(engine::Collider3D& other) {
    if (!IsActive) return;
    engine::GameObject& go = other.gameObject();
    if (auto* monster = go.GetComponentInParent<MM_Monster>()) {
        monster->ShowHit();
        auto& hit = MM_Monster::ShootingMonsters();
        if (std::find(hit.begin(), hit.end(), monster->gameObject().Name) == hit.end())
            hit.push_back(monster->gameObject().Name);
    } else if (auto* boss = go.GetComponentInParent<MM_Boss>()) {
        boss->ShowHit();
    } else if (auto* accelerator = go.GetComponentInParent<MM_Accelerator>();
               accelerator && !accelerator->Exploded()) {
        Relaunch();
        accelerator->Explode();
    }
}

void MM_Arrow::Stuck(engine::Transform*) {
    IsActive = false;
    StopStepRoutine();
    // Stopping the routine does not touch _diving, so the dive's time factor is taken back here.
    if (_diving) {
        _diving = false;
        ApplySpeed();
    }
    SetStatic(true);
    HideTip();
    StartRoutine(WobbleRoutine());
}

void MM_Arrow::HideTip() {
    if (_modelMesh) _modelMesh->SetBlendShapeWeight(0, 100.f);
}

engine::Routine MM_Arrow::WobbleRoutine() {
    engine::Transform* tip = _arrowEdge.Get();
    if (tip) {
        // The tip is detached first and then becomes the arrow's parent, so turning the tip rocks
        // the whole arrow about it.
        tip->SetParent(nullptr);
        transform().SetParent(tip);
    }
    if (MM_Camera* camera = MM_Camera::Instance()) camera->transform().SetParent(nullptr);
    float amplitude = 30.f, timer = 0.f, direction = 1.f;
    engine::Vector3 start = tip ? tip->LocalEulerAngles() : engine::Vector3{};
    // Runs on unscaled time. The amplitude falls from 30 by 15 a second, so the wobble lasts two
    // seconds; the timer needs 0.06 seconds to reach 0.15, then restarts with the sign flipped. At
    // amplitude 30 a timer of 0.075 turns the tip by 15 degrees.
    while (amplitude > 0.f) {
        float dt = engine::Time::UnscaledDeltaTime();
        amplitude = std::max(0.f, amplitude - 15.f * dt);
        timer += 2.5f * dt;
        if (timer >= 0.15f) {
            timer = 0.f;
            direction = -direction;
        }
        if (tip)
            tip->SetLocalEulerAngles({start.x + timer * direction * (amplitude / -0.15f), start.y, start.z});
        co_await engine::NextFrame();
    }
    co_await engine::Wait(2.f);
    engine::World::Get().LoadScene(engine::World::Get().ActiveSceneName());
}

}  // namespace game
