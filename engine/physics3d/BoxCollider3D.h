#pragma once

#include "engine/physics3d/Collider3D.h"

namespace engine {

// A box of the given size around the centre.
class BoxCollider3D : public Collider3D {
public:
    ENGINE_COMPONENT(BoxCollider3D)

    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

    template <class B>
    static void Reflect(B& b) {
        Collider3D::Reflect(b);
        b.Field("_size", &BoxCollider3D::_size);
    }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

private:
    Vector3 _size{1.f, 1.f, 1.f};
};

}  // namespace engine
