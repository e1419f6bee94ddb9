#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

#include "engine/physics/ShapeBuilding.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(PolygonCollider2D);

namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float TwiceArea(const std::vector<Vector2>& p) {
    float a = 0.f;
    for (size_t i = 0; i < p.size(); ++i)
        a += Cross({}, p[i], p[(i + 1) % p.size()]);
    return a;
}

bool IsConvex(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0.f) return false;
    return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.f && Cross(b, c, p) >= 0.f && Cross(c, a, p) >= 0.f;
}

// Ear clipping of a counter-clockwise simple polygon; stops early on a self-crossing outline.
std::vector<std::vector<Vector2>> Triangulate(std::vector<Vector2> p) {
    std::vector<std::vector<Vector2>> out;
    while (p.size() > 3) {
        size_t n = p.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            Vector2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            if (Cross(a, b, c) <= 0.f) continue;
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k)
                if (k != i && k != (i + 1) % n && k != (i + n - 1) % n && InTriangle(p[k], a, b, c))
                    empty = false;
            if (!empty) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + long(i));
            clipped = true;
        }
        if (!clipped) return out;
    }
    out.push_back(p);
    return out;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const ShapeMatrix& m, std::vector<std::unique_ptr<b2Shape>>& out) const {
    std::vector<Vector2> outline;
    for (Vector2 p : _points)
        if (outline.empty() || (p + _offset - outline.back()).SqrMagnitude() > 1e-12f)
            outline.push_back(p + _offset);
    if (outline.size() > 1 && (outline.front() - outline.back()).SqrMagnitude() <= 1e-12f) outline.pop_back();
    if (outline.size() < 3) return;
    if (TwiceArea(outline) < 0.f) std::reverse(outline.begin(), outline.end());
    if (IsConvex(outline) && outline.size() <= b2_maxPolygonVertices) {
        shapes::AddPolygon(m, outline, b2_polygonRadius, out);
        return;
    }
    for (auto& triangle : Triangulate(outline))
        shapes::AddPolygon(m, triangle, b2_polygonRadius, out);
}

}  // namespace engine
