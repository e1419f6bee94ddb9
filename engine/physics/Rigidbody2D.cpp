/*
 * Keeps a body's settings in fields and mirrors them into its Box2D body while it has one.
 * Enabling and disabling hand the component to the physics world, and setters store first and then
 * push, so a value set without a body stays in its field. Type and simulated changes go through
 * the world, which has contacts to account for. Forces need a live body, while velocities set
 * early are held as pending values.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2DWorld.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody2D);

namespace {
b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}
}  // namespace

void Rigidbody2D::OnEnable() {
    gameObject().GetWorld()->GetSystem<Physics2DWorld>().Add(*this);
}

// Without a body there is nothing to take out, and a world that has no physics system is left
// alone.
void Rigidbody2D::OnDisable() {
    if (!_body) return;
    if (auto* physics = gameObject().GetWorld()->FindSystem<Physics2DWorld>()) physics->Remove(*this);
}

// Box2D keeps mass data only for dynamic bodies, so other types return at once. Starting from
// ResetMassData makes repeated calls give the same result instead of scaling an already scaled
// inertia.
void Rigidbody2D::ApplyMass() {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from density; keep the shape's centre and inertia profile, scaled to our mass.
    _body->ResetMassData();
    b2MassData md;
    _body->GetMassData(&md);
    // Box2D swaps a mass of zero or less for 1, so the floor keeps a tiny mass tiny. The field
    // keeps the value as given.
    float mass = std::max(_mass, 1e-4f);
    float centerSq = b2Dot(md.center, md.center);
    if (md.mass > 0.f && md.I > 0.f) {
        float centralI = md.I - md.mass * centerSq;
        md.I = centralI * (mass / md.mass) + mass * centerSq;
    }
    md.mass = mass;
    _body->SetMassData(&md);
}

void Rigidbody2D::ApplySettings() {
    if (!_body) return;
    _body->SetGravityScale(_gravityScale);
    _body->SetLinearDamping(_drag);
    _body->SetAngularDamping(_angularDrag);
    _body->SetFixedRotation(_constraints & RigidbodyConstraints2D::FreezeRotation);
    _body->SetBullet(IsBullet());
    // Disallowing sleep also wakes a sleeping body.
    _body->SetSleepingAllowed(_sleepMode != RigidbodySleepMode2D::NeverSleep);
}

// An unchanged type returns early, which spares the contacts a needless switch.
void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (_bodyType == type) return;
    _bodyType = type;
    if (_body) gameObject().GetWorld()->GetSystem<Physics2DWorld>().Reconfigure(*this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (_simulated == simulated) return;
    _simulated = simulated;
    if (_body) gameObject().GetWorld()->GetSystem<Physics2DWorld>().Reconfigure(*this);
}

void Rigidbody2D::SetMass(float mass) {
    _mass = mass;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    ApplySettings();
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = drag;
    ApplySettings();
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = drag;
    ApplySettings();
}

// ApplyMass has to come second: a change of the fixed rotation flag makes Box2D recompute mass
// from density, which would overwrite ours.
void Rigidbody2D::SetConstraints(int constraints) {
    _constraints = constraints;
    ApplySettings();
    ApplyMass();  // Box2D drops the inertia of a body with fixed rotation
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? _constraints | RigidbodyConstraints2D::FreezeRotation
                          : _constraints & ~RigidbodyConstraints2D::FreezeRotation);
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
    _collisionDetection = mode;
    ApplySettings();
}

void Rigidbody2D::SetIsBullet(bool bullet) {
    SetCollisionDetection(bullet ? CollisionDetectionMode2D::Continuous : CollisionDetectionMode2D::Discrete);
}

Vector2 Rigidbody2D::Velocity() const {
    return _body ? FromB2(_body->GetLinearVelocity()) : _pendingVelocity;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (_body)
        _body->SetLinearVelocity(ToB2(v));
    else
        _pendingVelocity = v;
}

float Rigidbody2D::AngularVelocity() const {
    return _body ? _body->GetAngularVelocity() * mathf::Rad2Deg : _pendingAngularVelocity;
}

// Box2D works in radians, so 180 goes in as about 3.14; the pending value stays in degrees, as
// AngularVelocity returns it unconverted.
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (_body)
        _body->SetAngularVelocity(degreesPerSecond * mathf::Deg2Rad);
    else
        _pendingAngularVelocity = degreesPerSecond;
}

Vector2 Rigidbody2D::Position() const {
    return _body ? FromB2(_body->GetPosition()) : transform().Position().XY();
}

float Rigidbody2D::Rotation() const {
    return _body ? _body->GetAngle() * mathf::Rad2Deg : transform().EulerAngles().z;
}

Vector2 Rigidbody2D::WorldCenterOfMass() const {
    return _body ? FromB2(_body->GetWorldCenter()) : Position();
}

// A force builds up until the next step and acts over its duration, while an impulse changes the
// velocity at once. The true argument wakes a sleeping body, which would otherwise ignore the
// push.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!_body) return;
    if (mode == ForceMode2D::Impulse)
        _body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        _body->ApplyForceToCenter(ToB2(force), true);
}

// The position is a world point; a push off the centre of mass also turns the body.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (!_body) return;
    if (mode == ForceMode2D::Impulse)
        _body->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    else
        _body->ApplyForce(ToB2(force), ToB2(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!_body) return;
    if (mode == ForceMode2D::Impulse)
        _body->ApplyAngularImpulse(torque, true);
    else
        _body->ApplyTorque(torque, true);
}

// A kinematic target is only stored here, so a later call before it is used replaces it. Other
// bodies move through the transform, keeping its z.
void Rigidbody2D::MovePosition(Vector2 position) {
    if (_bodyType == RigidbodyType2D::Kinematic && _body) {
        _movePosition = position;
        return;
    }
    transform().SetPosition({position.x, position.y, transform().Position().z});
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (_bodyType == RigidbodyType2D::Kinematic && _body) {
        _moveRotation = degrees;
        return;
    }
    float turn = mathf::DeltaAngle(Rotation(), degrees);
    transform().SetRotation(Quaternion::AngleAxis(turn, {0.f, 0.f, 1.f}) * transform().Rotation());
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    _sleepMode = mode;
    ApplySettings();
}

// A body not yet created counts as awake.
bool Rigidbody2D::IsSleeping() const {
    return _body && !_body->IsAwake();
}

// Box2D also zeroes the velocities and pending forces of a body put to sleep.
void Rigidbody2D::Sleep() {
    if (_body) _body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

}  // namespace engine
