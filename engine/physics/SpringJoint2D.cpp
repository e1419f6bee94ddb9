/*
 * Makes a Box2D distance joint act as a spring; setters store a value and report it through
 * JointChanged, and CreateJoint reads the fields.
 */
#include "engine/physics/SpringJoint2D.h"

#include <box2d/box2d.h>

namespace engine {

ENGINE_REGISTER_COMPONENT(SpringJoint2D);

// Auto-configuration is switched off, or CreateJoint could overwrite this distance.
void SpringJoint2D::SetDistance(float distance) {
    _distance = distance;
    _autoConfigureDistance = false;
    JointChanged();
}

void SpringJoint2D::SetFrequency(float hertz) {
    _frequency = hertz;
    JointChanged();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    _dampingRatio = ratio;
    JointChanged();
}

b2Joint* SpringJoint2D::CreateJoint(b2Body* own, b2Body* connected, Vector2 anchor, Vector2 connectedAnchor) {
    // Measured once, so a joint remade while stretched keeps its first rest length.
    if (_autoConfigureDistance) {
        _distance = Vector2::Distance(anchor, connectedAnchor);
        _autoConfigureDistance = false;
    }
    b2DistanceJointDef def;
    def.bodyA = own;
    def.bodyB = connected;
    def.localAnchorA = own->GetLocalPoint({anchor.x, anchor.y});
    def.localAnchorB = connected->GetLocalPoint({connectedAnchor.x, connectedAnchor.y});
    def.length = std::max(_distance, b2_linearSlop);
    def.minLength = 0.f;
    def.maxLength = b2_maxFloat;
    // Stiffness depends on the bodies' masses: mass 1 against a static body at 1 Hz gives about
    // 39.5.
    b2LinearStiffness(def.stiffness, def.damping, _frequency, _dampingRatio, own, connected);
    def.collideConnected = _enableCollision;
    return own->GetWorld()->CreateJoint(&def);
}

}  // namespace engine
