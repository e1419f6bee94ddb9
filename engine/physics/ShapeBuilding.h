#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine::shapes {

// Helpers the colliders share to turn their outlines into Box2D shapes in body space.

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}

// How much the map stretches lengths along its local axes.
inline Vector2 AxisScale(const ShapeMatrix& m) {
    return {m.X.Magnitude(), m.Y.Magnitude()};
}

// A convex polygon through the mapped points, or nothing when they are too close or too flat for Box2D.
void AddPolygon(const ShapeMatrix& m, const std::vector<Vector2>& points, float radius,
                std::vector<std::unique_ptr<b2Shape>>& out);
void AddCircle(Vector2 center, float radius, std::vector<std::unique_ptr<b2Shape>>& out);

}  // namespace engine::shapes
