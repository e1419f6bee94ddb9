/*
 * Keeps the settings common to 2D joints and tells Physics2DWorld when a joint joins, leaves or
 * must be made again. Setters store their value first and then call JointChanged, which does
 * nothing while the joint is not registered.
 */
#include "engine/physics/Joint2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Joint2D::OnEnable() {
    // Lets a connected body that has since gone be told from a joint that never had one.
    if (_connectedBody) _hadConnectedBody = true;
    gameObject().GetWorld()->GetSystem<Physics2DWorld>().Add(*this);
}

void Joint2D::OnDisable() {
    if (!_registered) return;
    if (auto* physics = gameObject().GetWorld()->FindSystem<Physics2DWorld>()) physics->Remove(*this);
}

void Joint2D::JointChanged() {
    if (!_registered) return;
    if (auto* physics = gameObject().GetWorld()->FindSystem<Physics2DWorld>()) physics->Rebuild(*this);
}

Rigidbody2D* Joint2D::AttachedRigidbody() const {
    return gameObject().GetComponent<Rigidbody2D>();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    _connectedBody = body;
    _hadConnectedBody = body != nullptr;
    _anchorsConfigured = false;
    JointChanged();
}

void Joint2D::SetAnchor(Vector2 anchor) {
    _anchor = anchor;
    _anchorsConfigured = false;
    JointChanged();
}

void Joint2D::SetConnectedAnchor(Vector2 anchor) {
    _connectedAnchor = anchor;
    // An anchor set by hand must not be replaced by the automatic one.
    _autoConfigureConnectedAnchor = false;
    JointChanged();
}

void Joint2D::SetEnableCollision(bool enable) {
    _enableCollision = enable;
    JointChanged();
}

Vector2 Joint2D::ReactionForce() const {
    if (!_joint) return {};
    // Box2D stores impulses and needs the inverse step to give a force: a step of 0.02 s passes
    // 50.
    b2Vec2 f = _joint->GetReactionForce(1.f / Time::FixedDeltaTime());
    return {f.x, f.y};
}

float Joint2D::ReactionTorque() const {
    return _joint ? _joint->GetReactionTorque(1.f / Time::FixedDeltaTime()) : 0.f;
}

}  // namespace engine
