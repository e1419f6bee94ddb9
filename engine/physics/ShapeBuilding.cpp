#include "engine/physics/ShapeBuilding.h"

#include <cmath>

namespace engine::shapes {

namespace {

// Twice the signed area of a mapped outline.
float TwiceArea(const std::vector<b2Vec2>& v) {
    float a = 0.f;
    for (size_t i = 0; i < v.size(); ++i)
        a += b2Cross(v[i], v[(i + 1) % v.size()]);
    return a;
}

}  // namespace

void AddPolygon(const ShapeMatrix& m, const std::vector<Vector2>& points, float radius,
                std::vector<std::unique_ptr<b2Shape>>& out) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return;
    std::vector<b2Vec2> v;
    for (Vector2 p : points)
        v.push_back(ToB2(m.Map(p)));
    // Box2D welds points closer than half a slop and replaces a degenerate hull with a unit box; refuse
    // such pieces here instead.
    for (size_t i = 0; i < v.size(); ++i)
        if (b2DistanceSquared(v[i], v[(i + 1) % v.size()]) < b2_linearSlop * b2_linearSlop) return;
    if (std::fabs(TwiceArea(v)) < 2.f * b2_epsilon * 1000.f) return;
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(v.data(), int32(v.size()));
    shape->m_radius = radius;
    out.push_back(std::move(shape));
}

void AddCircle(Vector2 center, float radius, std::vector<std::unique_ptr<b2Shape>>& out) {
    if (!(radius > 0.f)) return;
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = ToB2(center);
    shape->m_radius = radius;
    out.push_back(std::move(shape));
}

}  // namespace engine::shapes
