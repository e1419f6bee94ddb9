/*
 * Makes a Box2D distance joint from the stored distance, either as a rod or as a rope. The setters
 * only store values and call JointChanged; CreateJoint reads them when the joint is made again.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <box2d/box2d.h>

namespace engine {

ENGINE_REGISTER_COMPONENT(DistanceJoint2D);

void DistanceJoint2D::SetDistance(float distance) {
    _distance = distance;
    // Left on, it would make CreateJoint overwrite this distance with the measured one.
    _autoConfigureDistance = false;
    JointChanged();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    _maxDistanceOnly = maxOnly;
    JointChanged();
}

b2Joint* DistanceJoint2D::CreateJoint(b2Body* own, b2Body* connected, Vector2 anchor,
                                      Vector2 connectedAnchor) {
    if (_autoConfigureDistance) {
        _distance = Vector2::Distance(anchor, connectedAnchor);
        _autoConfigureDistance = false;  // keep the rest length when the joint is remade
    }
    b2DistanceJointDef def;
    def.bodyA = own;
    def.bodyB = connected;
    def.localAnchorA = own->GetLocalPoint({anchor.x, anchor.y});
    def.localAnchorB = connected->GetLocalPoint({connectedAnchor.x, connectedAnchor.y});
    // A distance of 0 is raised to b2_linearSlop, since Box2D needs a positive length.
    def.length = std::max(_distance, b2_linearSlop);
    // For a distance of 3 a rod has both limits at 3, which Box2D holds rigidly, while a rope may
    // be shorter.
    def.minLength = _maxDistanceOnly ? 0.f : def.length;
    def.maxLength = def.length;
    def.stiffness = 0.f;
    def.damping = 0.f;
    def.collideConnected = _enableCollision;
    return own->GetWorld()->CreateJoint(&def);
}

}  // namespace engine
