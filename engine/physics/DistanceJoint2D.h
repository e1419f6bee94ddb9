#pragma once

#include "engine/physics/Joint2D.h"

namespace engine {

// Keeps the two anchors at a distance: exactly, or at most when MaxDistanceOnly (a rope).
// With auto-configured distance it is the distance when the joint is made.
class DistanceJoint2D : public Joint2D {
public:
    ENGINE_COMPONENT(DistanceJoint2D)

    float Distance() const { return _distance; }
    void SetDistance(float distance);
    bool MaxDistanceOnly() const { return _maxDistanceOnly; }
    void SetMaxDistanceOnly(bool maxOnly);

    template <class B>
    static void Reflect(B& b) {
        Joint2D::Reflect(b);
        b.Field("_distance", &DistanceJoint2D::_distance);
        b.Field("_autoConfigureDistance", &DistanceJoint2D::_autoConfigureDistance);
        b.Field("_maxDistanceOnly", &DistanceJoint2D::_maxDistanceOnly);
    }

protected:
    b2Joint* CreateJoint(b2Body* own, b2Body* connected, Vector2 anchor, Vector2 connectedAnchor) override;

private:
    float _distance = 1.f;
    bool _autoConfigureDistance = true;
    bool _maxDistanceOnly = false;
};

}  // namespace engine
