#pragma once

#include "engine/physics/Joint2D.h"

namespace engine {

// Holds two bodies in the pose they had when the joint was made; rigid at frequency 0, springy above it.
class FixedJoint2D : public Joint2D {
public:
    ENGINE_COMPONENT(FixedJoint2D)

    float Frequency() const { return _frequency; }
    void SetFrequency(float hertz);
    float DampingRatio() const { return _dampingRatio; }
    void SetDampingRatio(float ratio);

    template <class B>
    static void Reflect(B& b) {
        Joint2D::Reflect(b);
        b.Field("_frequency", &FixedJoint2D::_frequency);
        b.Field("_dampingRatio", &FixedJoint2D::_dampingRatio);
    }

protected:
    b2Joint* CreateJoint(b2Body* own, b2Body* connected, Vector2 anchor, Vector2 connectedAnchor) override;

private:
    float _frequency = 0.f;
    float _dampingRatio = 0.f;
};

}  // namespace engine
