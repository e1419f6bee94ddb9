#pragma once

#include "engine/physics/Joint2D.h"

namespace engine {

// A spring between the two anchors, with its rest distance, frequency (Hz) and damping ratio (0..1).
// With auto-configured distance the rest distance is the distance when the joint is made.
class SpringJoint2D : public Joint2D {
public:
    ENGINE_COMPONENT(SpringJoint2D)

    float Distance() const { return _distance; }
    void SetDistance(float distance);
    float Frequency() const { return _frequency; }
    void SetFrequency(float hertz);
    float DampingRatio() const { return _dampingRatio; }
    void SetDampingRatio(float ratio);

    template <class B>
    static void Reflect(B& b) {
        Joint2D::Reflect(b);
        b.Field("_distance", &SpringJoint2D::_distance);
        b.Field("_autoConfigureDistance", &SpringJoint2D::_autoConfigureDistance);
        b.Field("_frequency", &SpringJoint2D::_frequency);
        b.Field("_dampingRatio", &SpringJoint2D::_dampingRatio);
    }

protected:
    b2Joint* CreateJoint(b2Body* own, b2Body* connected, Vector2 anchor, Vector2 connectedAnchor) override;

private:
    float _distance = 1.f;
    bool _autoConfigureDistance = true;
    float _frequency = 1.f;
    float _dampingRatio = 0.f;
};

}  // namespace engine
