/*
 * Drives an arrow from shot to rest. Push puts it in play, and IsActive then gates its lifetime,
 * its facing and its reactions to hits. The tip's sensors call OnTrigger and OnCollision, which
 * bounce it, drop it or fix it to a host. FixedUpdate records the velocity, rotation and position
 * that those reactions start from, and a stuck arrow is carried along by FollowHost.
 */
#include "game/level/Arrow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"
#include "game/level/IArrowEdgeColliderReceiver.h"
#include "game/level/LevelLayers.h"
#include "game/level/RagDoll.h"
#include "game/services/AudioManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Arrow);

namespace {

constexpr float LifeTime = 5.f;
constexpr float StuckDepth = 0.3f;

void PlaySound(const std::string& name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(name);
}

}  // namespace

engine::Vector2 Arrow::Unit(engine::Vector2 v) {
    float s = v.Magnitude();
    return s <= 0.00001f ? engine::Vector2{} : v / s;
}

engine::Vector2 Arrow::Mirror(engine::Vector2 u, engine::Vector2 n) {
    return u - n * (2.f * engine::Vector2::Dot(n, u));
}

// Physics must not turn the arrow while it flies, since FaceTo sets its angle; bullet mode keeps a
// fast body from tunnelling through thin colliders.
void Arrow::Awake() {
    if (!_rigid) _rigid = gameObject().GetComponent<engine::Rigidbody2D>();
    if (_rigid) {
        _rigid->SetFreezeRotation(true);
        _rigid->SetIsBullet(true);
    }
}

void Arrow::Push(engine::Vector3 impulse) {
    IsActive = true;
    // An impulse changes the momentum at once; the body may not exist in Box2D yet, so go through velocity.
    if (_rigid) _rigid->SetVelocity(_rigid->Velocity() + impulse.XY() / std::max(_rigid->Mass(), 1e-4f));
    _lifeTime = LifeTime;
    // The trail starts at the shot, not with the aiming in the bow.
    if (auto* trail = _trail ? _trail->gameObject().GetComponent<engine::TrailRenderer>() : nullptr) {
        trail->Clear();
        trail->SetEmitting(true);
    }
    PlaySound(_bowShotSound);
}

void Arrow::Rotate(engine::Vector3 dir) {
    if (_rigid) _rigid->SetVelocity(dir.XY() * _rigid->Velocity().Magnitude());
}

void Arrow::Update() {
    if (_stuck) FollowHost();
    if (!IsActive) return;
    if (_lifeTime <= 0.f) {
        // Cleared before the event, so listeners see an arrow out of play and the event is raised
        // once per shot.
        IsActive = false;
        OnDeactivateEvent.Invoke();
        return;
    }
    _lifeTime -= engine::Time::DeltaTime();
}

void Arrow::LateUpdate() {
    // Repeated after Update so that the arrow also catches host movement made during this frame's
    // updates.
    if (_stuck) FollowHost();
    if (!IsActive || !_rigid) return;
    engine::Vector2 v = _rigid->Velocity();
    // Nearly at rest, the velocity gives no reliable angle, so the last direction is kept.
    if (v.Magnitude() <= 0.1f) return;
    Direction = Unit(v);
    FaceTo(Direction.XY());
}

void Arrow::FixedUpdate() {
    if (!_rigid) return;
    _lastFrameVelocity = _rigid->Velocity();
    _lastRotation = transform().EulerAngles();
    _lastPosition = transform().Position();
}

// Arrows that have already stuck, dropped or expired are inactive here and raise nothing.
void Arrow::OnDestroy() {
    if (IsActive) {
        IsActive = false;
        OnDestroyedInPlayEvent.Invoke();
    }
}

void Arrow::FaceTo(engine::Vector2 dir) {
    transform().SetEulerAngles({0.f, 0.f, std::atan2(dir.y, dir.x) * engine::mathf::Rad2Deg});
}

void Arrow::HideTrail() {
    if (_trail) _trail->gameObject().SetActive(false);
}

void Arrow::OnTrigger(engine::Collider2D& col) {
    if (col.gameObject().CompareTag("Respawn")) engine::Destroy(&gameObject());
    // The arrow's own colliders must not count as hits.
    bool own = col.AttachedRigidbody() == _rigid.Get() || col.transform().IsChildOf(&transform());
    if (own || !IsActive) return;
    if (auto* ragDoll = col.gameObject().GetComponentInParent<RagDoll>()) {
        engine::GameObject* limb = nullptr;
        if (ragDoll->Hit(transform().Position(), Direction, col.gameObject(), this, &limb) && limb) {
            Stuck(limb->transform());
            // The arrow no longer counts, so the level looks again.
            OnDeactivateEvent.Invoke();
            return;
        }
    }
    // Solid receivers are told by OnCollision instead, so only triggers are handled from here on.
    if (!col.IsTrigger()) return;
    auto* receiver = col.gameObject().GetComponent<IArrowEdgeColliderReceiver>();
    if (!receiver) return;
    receiver->Hit(*this);
    OnHitTriggerEvent.Invoke(col);
}

void Arrow::OnCollision(const engine::Collision2D& c) {
    engine::GameObject* other = c.gameObject();
    if (!other || other->transform().IsChildOf(&transform()) || !IsActive) return;
    if (auto* receiver = other->GetComponent<IArrowEdgeColliderReceiver>()) receiver->Hit(*this);
    // Without a contact the normal is zero, and Mirror then returns the direction unchanged.
    engine::Vector2 normal = c.ContactCount() > 0 ? c.GetContact(0).Normal : engine::Vector2{};
    switch (other->Layer()) {
        case LevelLayers::Ricochet:
            Bounce(normal);
            break;
        case LevelLayers::DeflectAndDrop:
            BounceNoSaveVelocity(normal);
            break;
        case LevelLayers::Stick:
            Stuck(other->transform());
            break;
        default:
            break;
    }
    // Raised after the reaction, so listeners already see the new velocity and IsActive.
    OnHitEvent.Invoke(c);
}

// Starts from the recorded velocity because the solver may already have changed the current one.
// With (3, -4) and normal (0, 1) the direction becomes (0.6, 0.8), and the speed of 5 is raised to
// the default minimum of 10, giving (6, 8).
void Arrow::Bounce(engine::Vector2 normal) {
    if (!_rigid) return;
    engine::Vector2 v = _lastFrameVelocity.XY();
    engine::Vector2 r = Mirror(Unit(v), normal);
    _rigid->SetVelocity(r * std::max(v.Magnitude(), minVelocity));
    _rigid->SetAngularVelocity(0.f);
    if (r.SqrMagnitude() > 0.f) FaceTo(r);
}

// Mirrors the recorded direction but keeps only the speed left after the impact. Lifting the
// constraints undoes the rotation freeze from Awake, so the arrow tumbles as it falls.
void Arrow::BounceNoSaveVelocity(engine::Vector2 normal) {
    if (!_rigid) return;
    engine::Vector2 r = Mirror(Unit(_lastFrameVelocity.XY()), normal);
    _rigid->SetVelocity(r * _rigid->Velocity().Magnitude());
    _rigid->SetConstraints(engine::RigidbodyConstraints2D::None);
    HideTrail();
    IsActive = false;
}

// Raises no event itself; that is left to the callers.
void Arrow::Stuck(engine::Transform& target) {
    if (_rigid) {
        _rigid->SetVelocity({});
        _rigid->SetAngularVelocity(0.f);
        _rigid->SetBodyType(engine::RigidbodyType2D::Static);
        _rigid->SetSimulated(false);
    }
    IsActive = false;
    HideTrail();
    // Measured from the last recorded position: after 0.5 of travel the depth is 0.8, so the tip
    // sits 0.3 further along Direction than where the arrow was found.
    float depth = engine::Vector3::Distance(_lastPosition, transform().Position()) + StuckDepth;
    transform().SetPosition(_lastPosition + Direction * depth);
    transform().SetEulerAngles(_lastRotation);
    _stuckTarget = &target;
    _stuck = true;
    // Taken after the arrow has been moved, so FollowHost reproduces exactly this pose relative to
    // the host.
    _stuckLocalPosition = target.InverseTransformPoint(transform().Position());
    _stuckLocalRotation = target.Rotation().Inverse() * transform().Rotation();
}

void Arrow::FollowHost() {
    engine::Transform* host = _stuckTarget.Get();
    // When the host is gone the arrow goes too; clearing _stuck keeps LateUpdate from repeating
    // this.
    if (!host) {
        _stuck = false;
        engine::Destroy(&gameObject());
        return;
    }
    transform().SetPosition(host->TransformPoint(_stuckLocalPosition));
    transform().SetRotation(host->Rotation() * _stuckLocalRotation);
}

engine::Rigidbody2D* Arrow::Rigid() const {
    return _rigid.Get();
}

engine::Transform* Arrow::CatchTransform() const {
    return _catchTransform.Get();
}

}  // namespace game
