/*
 * Turns mesh data into a Bullet shape, either a convex hull or exact triangles, with the scale
 * multiplied into every point. Changing the mesh or the convex flag rebuilds the shape.
 */
#include "engine/physics3d/MeshCollider3D.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics3d/Rigidbody3D.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshCollider3D);

// Defined here, where btTriangleMesh is a complete type that unique_ptr can delete.
MeshCollider3D::~MeshCollider3D() = default;

void MeshCollider3D::SetMesh(std::shared_ptr<const MeshData> mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider3D::SetConvex(bool convex) {
    _convex = convex;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider3D::BuildShape(Vector3 scale) const {
    auto point = [&](Vector3 v) { return btVector3(v.x * scale.x, v.y * scale.y, v.z * scale.z); };
    // The owner must be settled before this runs, since having a body forces the hull. A missing
    // mesh yields a hull without points.
    bool hull = _convex || AttachedRigidbody() || !_mesh || _mesh->faces.empty();
    if (hull) {
        auto shape = std::make_unique<btConvexHullShape>();
        if (_mesh)
            for (Vector3 v : _mesh->vertices)
                shape->addPoint(point(v), false);
        shape->recalcLocalAabb();
        return shape;
    }
    // Faces are convex polygons: fans of triangles.
    _triangles = std::make_unique<btTriangleMesh>();
    // The tree's faces cover the mesh once (a face split by another's plane is there as its pieces).
    for (int f : _mesh->nodeFaces) {
        const auto& face = _mesh->faces[size_t(f)];
        // Five corners give triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three give none.
        for (int i = 1; i + 1 < face.count; ++i) {
            auto corner = [&](int k) {
                return point(_mesh->vertices[size_t(_mesh->corners[size_t(face.first + k)])]);
            };
            _triangles->addTriangle(corner(0), corner(i), corner(i + 1));
        }
    }
    return std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), true);
}

}  // namespace engine
