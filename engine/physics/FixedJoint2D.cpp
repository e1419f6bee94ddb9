/*
 * Makes a Box2D weld joint from the stored spring settings; its setters call JointChanged to have
 * it made again.
 */
#include "engine/physics/FixedJoint2D.h"

#include <box2d/box2d.h>

namespace engine {

ENGINE_REGISTER_COMPONENT(FixedJoint2D);

void FixedJoint2D::SetFrequency(float hertz) {
    _frequency = hertz;
    JointChanged();
}

void FixedJoint2D::SetDampingRatio(float ratio) {
    _dampingRatio = ratio;
    JointChanged();
}

b2Joint* FixedJoint2D::CreateJoint(b2Body* own, b2Body* connected, Vector2 anchor, Vector2 connectedAnchor) {
    b2WeldJointDef def;
    def.bodyA = own;
    def.bodyB = connected;
    def.localAnchorA = own->GetLocalPoint({anchor.x, anchor.y});
    def.localAnchorB = connected->GetLocalPoint({connectedAnchor.x, connectedAnchor.y});
    // The present difference becomes the pose to hold: angles of 30 and 10 degrees keep 20 between
    // them.
    def.referenceAngle = connected->GetAngle() - own->GetAngle();
    // At 0 the definition keeps zero stiffness and damping, which Box2D treats as rigid.
    if (_frequency > 0.f)
        b2AngularStiffness(def.stiffness, def.damping, _frequency, _dampingRatio, own, connected);
    def.collideConnected = _enableCollision;
    return own->GetWorld()->CreateJoint(&def);
}

}  // namespace engine
