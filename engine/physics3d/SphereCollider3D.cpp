/*
 * Builds a Bullet sphere from a radius and the object's scale.
 */
#include "engine/physics3d/SphereCollider3D.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(SphereCollider3D);

void SphereCollider3D::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider3D::BuildShape(Vector3 scale) const {
    // Scale (1, -3, 2) gives 3, so radius 0.5 becomes 1.5; signs are dropped because mirroring
    // leaves a ball unchanged.
    float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return std::make_unique<btSphereShape>(std::fabs(_radius) * s);
}

}  // namespace engine
