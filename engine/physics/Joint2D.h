#pragma once

#include <limits>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody2D.h"

class b2Joint;
class b2Body;

namespace engine {

class Physics2DWorld;

// The base of 2D joints. A joint ties the Rigidbody2D on its own object to the connected body, or to the
// world when there is none. The anchor is in the object's local space; the connected anchor is in the
// connected object's local space (the world's without a body) and, when auto-configured, is taken from where
// the anchor is when the joint is made. When the reaction force (or torque) after a step exceeds the break
// force (torque), the joint breaks: OnJointBreak2D is raised and the component is destroyed.
class Joint2D : public Component {
public:
    Event<Joint2D&> OnJointBreak2D;

    Rigidbody2D* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    Rigidbody2D* AttachedRigidbody() const;
    Vector2 Anchor() const { return _anchor; }
    void SetAnchor(Vector2 anchor);
    Vector2 ConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vector2 anchor);
    bool AutoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic) {
        _autoConfigureConnectedAnchor = automatic;
        JointChanged();
    }
    bool EnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable);
    float BreakForce() const { return _breakForce; }
    void SetBreakForce(float force) { _breakForce = force; }
    float BreakTorque() const { return _breakTorque; }
    void SetBreakTorque(float torque) { _breakTorque = torque; }

    // Force and torque the joint applied in the last step; zero while it is not in the simulation.
    Vector2 ReactionForce() const;
    float ReactionTorque() const;
    bool IsBroken() const { return _broken; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_connectedBody", &Joint2D::_connectedBody);
        b.Field("_anchor", &Joint2D::_anchor);
        b.Field("_connectedAnchor", &Joint2D::_connectedAnchor);
        b.Field("_autoConfigureConnectedAnchor", &Joint2D::_autoConfigureConnectedAnchor);
        b.Field("_enableCollision", &Joint2D::_enableCollision);
        b.Field("_breakForce", &Joint2D::_breakForce);
        b.Field("_breakTorque", &Joint2D::_breakTorque);
    }

protected:
    // Creates the Box2D joint between the two bodies, anchors given in world space.
    virtual b2Joint* CreateJoint(b2Body* own, b2Body* connected, Vector2 anchor, Vector2 connectedAnchor) = 0;
    // Subclasses call this when a field that shapes the joint changes; it is rebuilt before the next step.
    void JointChanged();
    b2Joint* Box2DJoint() const { return _joint; }

    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody2D> _connectedBody;
    Vector2 _anchor;
    Vector2 _connectedAnchor;
    bool _autoConfigureConnectedAnchor = true;
    bool _enableCollision = false;
    float _breakForce = std::numeric_limits<float>::infinity();
    float _breakTorque = std::numeric_limits<float>::infinity();

private:
    friend class Physics2DWorld;

    b2Joint* _joint = nullptr;
    bool _hadConnectedBody = false;
    bool _anchorsConfigured = false;
    bool _broken = false;
    bool _registered = false;
};

}  // namespace engine
