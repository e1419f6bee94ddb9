/*
 * Turns the point list into separate Box2D edges, one for each neighbouring pair that lies far
 * enough apart, and has them rebuilt when the points or the radius change.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <algorithm>

#include "engine/physics/ShapeBuilding.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    _edgeRadius = radius;
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(const ShapeMatrix& m, std::vector<std::unique_ptr<b2Shape>>& out) const {
    // Separate two-sided segments: Box2D's chains collide on one side only.
    Vector2 scale = shapes::AxisScale(m);
    // A negative radius counts as 0; with axis scales 1 and 2, 0.1 becomes 0.2.
    float radius = std::max(0.f, _edgeRadius) * std::max(scale.x, scale.y);
    // Written as i + 1 so that an empty list does not wrap below zero.
    for (size_t i = 0; i + 1 < _points.size(); ++i) {
        b2Vec2 a = shapes::ToB2(m.Map(_points[i] + _offset));
        b2Vec2 b = shapes::ToB2(m.Map(_points[i + 1] + _offset));
        // Points that nearly coincide after scaling give an edge no usable direction.
        if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided(a, b);
        edge->m_radius = radius;
        out.push_back(std::move(edge));
    }
}

}  // namespace engine
