/*
 * Turns the collider's offset and radius into a single Box2D circle, and has it rebuilt when the
 * radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "engine/physics/ShapeBuilding.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const ShapeMatrix& m, std::vector<std::unique_ptr<b2Shape>>& out) const {
    Vector2 scale = shapes::AxisScale(m);
    // With axis scales 2 and 3, a radius of 0.5 becomes 1.5.
    shapes::AddCircle(m.Map(_offset), _radius * std::max(scale.x, scale.y), out);
}

}  // namespace engine
