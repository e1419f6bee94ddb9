#pragma once

#include "engine/math/Vector.h"

namespace engine {

// A half-line from origin along direction (kept unit length).
struct Ray {
    Vector3 origin;
    Vector3 direction{0.f, 0.f, 1.f};

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
