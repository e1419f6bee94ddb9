#pragma once

#include "engine/math/Vector.h"

namespace engine {

// A rotation. Euler angles are in degrees, applied z, then x, then y, as the game's content expects.
struct Quaternion {
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // The rotation whose forward (+z) points along forward and whose up is as near to up as it can be;
    // none for a zero forward. Forward along up takes the nearest other up.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

    Vector3 EulerAngles() const;  // each in [0, 360)
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
