#pragma once

#include "engine/math/Ray.h"

namespace engine {

// An infinite plane: the points p with Dot(normal, p) + distance = 0 (normal kept unit length).
struct Plane {
    Vector3 normal{0.f, 1.f, 0.f};
    float distance = 0.f;

    Plane() = default;
    Plane(Vector3 normal_, Vector3 point)
        : normal(normal_.Normalized()), distance(-Vector3::Dot(normal_.Normalized(), point)) {}

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.f; }
    // Where the ray meets the plane: true with enter = the distance along the ray when it hits in front of
    // its origin; false with enter = 0 when it runs parallel, or the (negative) distance behind it.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
