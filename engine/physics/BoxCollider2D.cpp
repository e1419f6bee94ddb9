#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

#include "engine/physics/ShapeBuilding.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    _edgeRadius = radius;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(const ShapeMatrix& m, std::vector<std::unique_ptr<b2Shape>>& out) const {
    Vector2 scale = shapes::AxisScale(m);
    Vector2 half{std::fabs(_size.x) * 0.5f, std::fabs(_size.y) * 0.5f};
    float radius = _edgeRadius * std::max(scale.x, scale.y);
    if (_edgeRadius <= 0.f) {
        // Box2D keeps a thin skin around polygons; shrink by it so the solid edge is where the size says.
        radius = b2_polygonRadius;
        auto shrink = [](float h, float s) { return h * s > 2.f * b2_polygonRadius ? h - b2_polygonRadius / s : h; };
        half = {shrink(half.x, scale.x), shrink(half.y, scale.y)};
    }
    Vector2 c = _offset;
    shapes::AddPolygon(m,
                       {{c.x - half.x, c.y - half.y},
                        {c.x + half.x, c.y - half.y},
                        {c.x + half.x, c.y + half.y},
                        {c.x - half.x, c.y + half.y}},
                       radius, out);
}

}  // namespace engine
