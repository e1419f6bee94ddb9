/*
 * Turns a box's size, offset and edge radius into one polygon, with the four corners handed over
 * together with the matrix. Both setters store the new value before calling ShapeChanged.
 */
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
    // The absolute value makes a negative size act like a positive one and keeps the corners below
    // in counter-clockwise order.
    Vector2 half{std::fabs(_size.x) * 0.5f, std::fabs(_size.y) * 0.5f};
    // One radius serves both axes, so the larger scale wins: 0.1 at scale (2, 1) becomes 0.2.
    float radius = _edgeRadius > 0.f ? _edgeRadius * std::max(scale.x, scale.y) : b2_polygonRadius;
    Vector2 c = _offset;
    shapes::AddPolygon(m,
                       {{c.x - half.x, c.y - half.y},
                        {c.x + half.x, c.y - half.y},
                        {c.x + half.x, c.y + half.y},
                        {c.x - half.x, c.y + half.y}},
                       radius, out);
}

}  // namespace engine
