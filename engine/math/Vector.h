/*
 * Supplies the small value types that positions, directions and offsets are held in. Binary
 * operators return new vectors, and the compound forms assign that result back to the left side.
 * Lengths, distances and normalising go through Magnitude, whose square root keeps them out of
 * constant expressions, unlike Dot and SqrMagnitude. A Vector2 widens to a Vector3 silently with z
 * = 0, while narrowing has to be spelled out because it drops z.
 */
#pragma once

#include <cmath>

namespace engine {

// Plain 2D and 3D vectors; the game works in the x-y plane with z for depth.
struct Vector2 {
    float x = 0.f, y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Has no check for zero: dividing by 0 gives infinities, or NaN for a zero component.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares components exactly, without a tolerance, so two results that differ only by
    // rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Comparing this with a squared radius gives the same answer as comparing lengths, without the
    // root.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float m = Magnitude();
        // (3, 4) has m = 5 and becomes (0.6, 0.8); a length of 1e-6 or less gives zero instead of
        // a division by almost nothing, so callers must expect a result without direction.
        return m > 1e-6f ? *this / m : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Unlike mathf::Lerp, t is not clamped: from (0, 0) to (2, 0), t = 1.5 gives (3, 0).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Zero() { return {}; }
    static constexpr Vector2 One() { return {1.f, 1.f}; }
    static constexpr Vector2 Up() { return {0.f, 1.f}; }
    static constexpr Vector2 Right() { return {1.f, 0.f}; }
};
// The member operator needs the vector on the left; this one accepts 2.f * v as well.
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0.f, y = 0.f, z = 0.f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {}  // NOLINT: as the engine API widens freely
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector2 XY() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-6f ? *this / m : Vector3{};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: Cross(Right(), Up()) is (0, 0, 1), which is Forward(), and swapping the
    // arguments negates it. Parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Zero() { return {}; }
    static constexpr Vector3 One() { return {1.f, 1.f, 1.f}; }
    static constexpr Vector3 Up() { return {0.f, 1.f, 0.f}; }
    static constexpr Vector3 Right() { return {1.f, 0.f, 0.f}; }
    static constexpr Vector3 Forward() { return {0.f, 0.f, 1.f}; }
    // As mathf::SmoothDamp, along the straight line to the target.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace engine
