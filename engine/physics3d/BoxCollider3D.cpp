/*
 * Builds a Bullet box from the size times the transform's scale, rebuilding on a size change.
 */
#include "engine/physics3d/BoxCollider3D.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider3D);

void BoxCollider3D::SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider3D::BuildShape(Vector3 scale) const {
    // Bullet wants positive half extents: size 2 at scale -3 gives 3.
    btVector3 half(std::fabs(_size.x * scale.x), std::fabs(_size.y * scale.y), std::fabs(_size.z * scale.z));
    return std::make_unique<btBoxShape>(half * 0.5f);
}

}  // namespace engine
