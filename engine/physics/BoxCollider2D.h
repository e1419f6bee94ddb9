#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A box of the given size around the offset; a positive edge radius rounds its corners and grows it by
// that radius.
class BoxCollider2D : public Collider2D {
public:
    ENGINE_COMPONENT(BoxCollider2D)

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    float EdgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float radius);

    template <class B>
    static void Reflect(B& b) {
        Collider2D::Reflect(b);
        b.Field("_size", &BoxCollider2D::_size);
        b.Field("_edgeRadius", &BoxCollider2D::_edgeRadius);
    }

protected:
    void BuildShapes(const ShapeMatrix& m, std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    Vector2 _size{1.f, 1.f};
    float _edgeRadius = 0.f;
};

}  // namespace engine
