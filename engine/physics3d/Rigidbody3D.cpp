/*
 * Holds a body's settings and passes them, with velocities and forces, to its Bullet body. The
 * Bullet body exists only between Physics3DWorld's Add and Remove; outside that time the setters
 * just store their values for the next MakeBody. With a live body, a changed setting has the world
 * remake it, while velocity and force act on it directly.
 */
#include "engine/physics3d/Rigidbody3D.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Physics3DWorld.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody3D);

namespace {
btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
}  // namespace

// Defined here because the header only forward-declares the Bullet types, and unique_ptr needs
// them complete to delete them.
Rigidbody3D::~Rigidbody3D() = default;

void Rigidbody3D::OnEnable() {
    gameObject().GetWorld()->GetSystem<Physics3DWorld>().Add(*this);
}

void Rigidbody3D::OnDisable() {
    if (auto* physics = gameObject().GetWorld()->FindSystem<Physics3DWorld>()) physics->Remove(*this);
}

// Without a body there is nothing to remake, as MakeBody reads the fields when the component is
// enabled.
void Rigidbody3D::Reconfigure() {
    if (!_body) return;
    if (auto* physics = gameObject().GetWorld()->FindSystem<Physics3DWorld>()) physics->Reconfigure(*this);
}

void Rigidbody3D::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    Vector3 v = Velocity();
    _isKinematic = kinematic;
    _pendingVelocity = kinematic ? Vector3{} : v;
    Reconfigure();
}

void Rigidbody3D::SetUseGravity(bool use) {
    _useGravity = use;
    Reconfigure();
}

void Rigidbody3D::SetMass(float mass) {
    _mass = mass;
    Reconfigure();
}

void Rigidbody3D::SetDrag(float drag) {
    _drag = drag;
    Reconfigure();
}

void Rigidbody3D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    Reconfigure();
}

void Rigidbody3D::SetCollisionDetection(CollisionDetectionMode3D mode) {
    _collisionDetection = mode;
    Reconfigure();
}

Vector3 Rigidbody3D::Velocity() const {
    return _body ? FromBt(_body->getLinearVelocity()) : _pendingVelocity;
}

// The stored copy lets a velocity set before enabling reach the body once it is made.
void Rigidbody3D::SetVelocity(Vector3 v) {
    if (_isKinematic) return;
    _pendingVelocity = v;
    if (!_body) return;
    _body->activate(true);
    _body->setLinearVelocity(ToBt(v));
}

Vector3 Rigidbody3D::AngularVelocity() const {
    return _body ? FromBt(_body->getAngularVelocity()) : Vector3{};
}

void Rigidbody3D::SetAngularVelocity(Vector3 v) {
    if (!_body || _isKinematic) return;
    _body->activate(true);
    _body->setAngularVelocity(ToBt(v));
}

// Reads the simulated pose, so a transform moved by game code shows here only after the next sync.
Vector3 Rigidbody3D::Position() const {
    return _body ? FromBt(_body->getWorldTransform().getOrigin()) : transform().Position();
}

void Rigidbody3D::AddForce(Vector3 force, ForceMode3D mode) {
    if (_isKinematic) return;
    // The same floor as in MakeBody, which also keeps the division below away from zero.
    float mass = std::max(_mass, 1e-4f);
    switch (mode) {
        case ForceMode3D::Force:
            // Bullet gathers forces until its next step and applies the mass itself; without a
            // body the force is dropped.
            if (_body) {
                _body->activate(true);
                _body->applyCentralForce(ToBt(force));
            }
            break;
        case ForceMode3D::Impulse:
            // An impulse of 10 on a mass of 2 adds 5 to the speed at once.
            SetVelocity(Velocity() + force / mass);
            break;
        case ForceMode3D::VelocityChange:
            SetVelocity(Velocity() + force);
            break;
    }
}

}  // namespace engine
