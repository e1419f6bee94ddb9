#pragma once

#include <memory>

#include "engine/physics3d/Collider3D.h"
#include "engine/render/MeshData.h"

class btTriangleMesh;

namespace engine {

// A collider in the shape of a mesh file: its exact triangles where it stands on its own (the ground of a
// scene), the convex hull of its vertices on a body or when Convex is set.
class MeshCollider3D : public Collider3D {
public:
    ENGINE_COMPONENT(MeshCollider3D)
    ~MeshCollider3D() override;

    const std::shared_ptr<const MeshData>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const MeshData> mesh);
    bool Convex() const { return _convex; }
    void SetConvex(bool convex);

    template <class B>
    static void Reflect(B& b) {
        Collider3D::Reflect(b);
        b.Field("_mesh", &MeshCollider3D::_mesh);
        b.Field("_convex", &MeshCollider3D::_convex);
    }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

private:
    std::shared_ptr<const MeshData> _mesh;
    bool _convex = false;
    mutable std::unique_ptr<btTriangleMesh> _triangles;  // what the exact shape points into
};

}  // namespace engine
