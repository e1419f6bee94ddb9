/*
 * Builds a capsule from two circles and a box joining them, or from a single circle when it is no
 * longer than it is wide. Scale is applied to the lengths before the radius is derived, so the
 * ends stay round under uneven scaling.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>

#include "engine/physics/ShapeBuilding.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CapsuleCollider2D);

void CapsuleCollider2D::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    _direction = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(const ShapeMatrix& m, std::vector<std::unique_ptr<b2Shape>>& out) const {
    // Work in the scaled frame: the long axis and the across axis, with their lengths after scaling.
    bool vertical = _direction == CapsuleDirection2D::Vertical;
    Vector2 scale = shapes::AxisScale(m);
    Vector2 along = vertical ? m.Y : m.X;
    float acrossScale = vertical ? scale.x : scale.y;
    float alongScale = vertical ? scale.y : scale.x;
    float width = std::fabs(vertical ? _size.x : _size.y) * acrossScale;
    float length = std::fabs(vertical ? _size.y : _size.x) * alongScale;
    float radius = width * 0.5f;
    Vector2 axis = along.Normalized();
    Vector2 center = m.Map(_offset);
    // Distance from the centre to each circle's centre. An unscaled upright 0.5 by 1 capsule has
    // radius 0.25 and half segment 0.25, reaching 0.5 each way.
    float halfSegment = std::max(0.f, length * 0.5f - radius);
    shapes::AddCircle(center + axis * halfSegment, radius, out);
    if (halfSegment <= 0.f) return;
    shapes::AddCircle(center - axis * halfSegment, radius, out);
    // The middle: a box between the two circle centres.
    Vector2 across{-axis.y, axis.x};
    float side = radius;
    // The corners are computed from a centre already mapped through m, so passing m again would
    // transform them twice.
    ShapeMatrix identity;
    shapes::AddPolygon(
        identity,
        {center - axis * halfSegment - across * side, center + axis * halfSegment - across * side,
         center + axis * halfSegment + across * side, center - axis * halfSegment + across * side},
        b2_polygonRadius, out);
}

}  // namespace engine
