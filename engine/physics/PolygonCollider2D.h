#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon (convex or not, either winding) through the given points around the offset. A convex
// outline of up to 8 points is one shape; any other is split into convex pieces of at most 8 points.
// Degenerate pieces are dropped.
class PolygonCollider2D : public Collider2D {
public:
    ENGINE_COMPONENT(PolygonCollider2D)

    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);

    template <class B>
    static void Reflect(B& b) {
        Collider2D::Reflect(b);
        b.Field("_points", &PolygonCollider2D::_points);
    }

protected:
    void BuildShapes(const ShapeMatrix& m, std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    std::vector<Vector2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
