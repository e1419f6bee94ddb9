#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// An open chain of two-sided segments through the given points, optionally thickened by an edge radius.
class EdgeCollider2D : public Collider2D {
public:
    ENGINE_COMPONENT(EdgeCollider2D)

    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);
    float EdgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float radius);

    template <class B>
    static void Reflect(B& b) {
        Collider2D::Reflect(b);
        b.Field("_points", &EdgeCollider2D::_points);
        b.Field("_edgeRadius", &EdgeCollider2D::_edgeRadius);
    }

protected:
    void BuildShapes(const ShapeMatrix& m, std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    std::vector<Vector2> _points{{-0.5f, 0.f}, {0.5f, 0.f}};
    float _edgeRadius = 0.f;
};

}  // namespace engine
