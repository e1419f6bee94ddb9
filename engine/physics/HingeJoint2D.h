#pragma once

#include "engine/physics/Joint2D.h"

namespace engine {

// Motor of a hinge: the speed it drives at (degrees per second) and the most torque it may use.
struct JointMotor2D {
    float MotorSpeed = 0.f;
    float MaxMotorTorque = 10000.f;

    template <class B>
    static void Reflect(B& b) {
        b.Field("MotorSpeed", &JointMotor2D::MotorSpeed);
        b.Field("MaxMotorTorque", &JointMotor2D::MaxMotorTorque);
    }
};

// Allowed range of a hinge's angle, in degrees relative to the angle when the joint was made.
struct JointAngleLimits2D {
    float Min = 0.f;
    float Max = 359.f;

    template <class B>
    static void Reflect(B& b) {
        b.Field("Min", &JointAngleLimits2D::Min);
        b.Field("Max", &JointAngleLimits2D::Max);
    }
};

// Lets two bodies turn about a shared anchor, with an optional motor and angle limits.
class HingeJoint2D : public Joint2D {
public:
    ENGINE_COMPONENT(HingeJoint2D)

    bool UseMotor() const { return _useMotor; }
    void SetUseMotor(bool use);
    JointMotor2D Motor() const { return _motor; }
    void SetMotor(JointMotor2D motor);
    bool UseLimits() const { return _useLimits; }
    void SetUseLimits(bool use);
    JointAngleLimits2D Limits() const { return _limits; }
    void SetLimits(JointAngleLimits2D limits);
    float JointAngle() const;  // degrees, relative to the angle when made

    template <class B>
    static void Reflect(B& b) {
        Joint2D::Reflect(b);
        b.Field("_useMotor", &HingeJoint2D::_useMotor);
        b.Field("_motor", &HingeJoint2D::_motor);
        b.Field("_useLimits", &HingeJoint2D::_useLimits);
        b.Field("_limits", &HingeJoint2D::_limits);
    }

protected:
    b2Joint* CreateJoint(b2Body* own, b2Body* connected, Vector2 anchor, Vector2 connectedAnchor) override;

private:
    void Apply();

    bool _useMotor = false;
    JointMotor2D _motor;
    bool _useLimits = false;
    JointAngleLimits2D _limits;
};

}  // namespace engine
