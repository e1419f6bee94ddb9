#pragma once

#include "engine/physics3d/Collider3D.h"

namespace engine {

// A ball of the given radius around the centre; the largest axis of the scale scales it.
class SphereCollider3D : public Collider3D {
public:
    ENGINE_COMPONENT(SphereCollider3D)

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    template <class B>
    static void Reflect(B& b) {
        Collider3D::Reflect(b);
        b.Field("_radius", &SphereCollider3D::_radius);
    }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
