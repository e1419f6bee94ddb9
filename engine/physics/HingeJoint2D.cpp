/*
 * Makes a Box2D revolute joint and keeps its motor and limits adjustable while it runs. The
 * settings stay in degrees in the component; Apply writes them to a live joint and CreateJoint
 * copies the same ones into a new joint, so the two must stay in step.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include "engine/math/Mathf.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HingeJoint2D);

void HingeJoint2D::SetUseMotor(bool use) {
    _useMotor = use;
    Apply();
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    _motor = motor;
    Apply();
}

void HingeJoint2D::SetUseLimits(bool use) {
    _useLimits = use;
    Apply();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    _limits = limits;
    Apply();
}

float HingeJoint2D::JointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(Box2DJoint());
    return j ? j->GetJointAngle() * mathf::Rad2Deg : 0.f;
}

// Changes the live joint instead of remaking it, because CreateJoint would take the present pose
// as the new zero angle. Without a joint the fields wait for CreateJoint.
void HingeJoint2D::Apply() {
    // The cast holds because CreateJoint makes nothing but revolute joints.
    auto* j = static_cast<b2RevoluteJoint*>(Box2DJoint());
    if (!j) return;
    j->EnableMotor(_useMotor);
    j->SetMotorSpeed(_motor.MotorSpeed * mathf::Deg2Rad);
    j->SetMaxMotorTorque(_motor.MaxMotorTorque);
    j->EnableLimit(_useLimits);
    j->SetLimits(_limits.Min * mathf::Deg2Rad, _limits.Max * mathf::Deg2Rad);
}

b2Joint* HingeJoint2D::CreateJoint(b2Body* own, b2Body* connected, Vector2 anchor, Vector2 connectedAnchor) {
    // Box2D measures body B against body A: the connected side is A, so the angle and the motor are the
    // hinge object's own turn.
    b2RevoluteJointDef def;
    def.bodyA = connected;
    def.bodyB = own;
    def.localAnchorA = connected->GetLocalPoint({connectedAnchor.x, connectedAnchor.y});
    def.localAnchorB = own->GetLocalPoint({anchor.x, anchor.y});
    // Makes the angle start at 0: with own at 50 and connected at 20 degrees it stores 30, so
    // turning own to 65 reads as 15.
    def.referenceAngle = own->GetAngle() - connected->GetAngle();
    def.collideConnected = _enableCollision;
    def.enableMotor = _useMotor;
    def.motorSpeed = _motor.MotorSpeed * mathf::Deg2Rad;
    def.maxMotorTorque = _motor.MaxMotorTorque;
    def.enableLimit = _useLimits;
    def.lowerAngle = _limits.Min * mathf::Deg2Rad;
    def.upperAngle = _limits.Max * mathf::Deg2Rad;
    return own->GetWorld()->CreateJoint(&def);
}

}  // namespace engine
