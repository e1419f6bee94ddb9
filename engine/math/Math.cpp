/*
 * Implements the heavier operations on rotations, vectors, matrices, planes and colours. Rotations
 * are quaternions whose product applies the right-hand operand first, and Euler, EulerAngles,
 * LookRotation and TRS all build on that convention. Matrices hold their columns one after
 * another, with the translation in elements 12 to 14. Degenerate input, such as a zero quaternion
 * or a ray parallel to its plane, is handled by explicit thresholds before a division.
 */
#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix.h"
#include "engine/math/Plane.h"

namespace engine {

Quaternion Quaternion::Euler(Vector3 d) {
    // Rotation order: z first, then x, then y (q = qy * qx * qz).
    Quaternion qx = AngleAxis(d.x, {1, 0, 0});
    Quaternion qy = AngleAxis(d.y, {0, 1, 0});
    Quaternion qz = AngleAxis(d.z, {0, 0, 1});
    return qy * qx * qz;
}

// A quaternion stores half the angle, because rotating a vector applies it twice. 90 degrees about
// y gives roughly (0, 0.7071, 0, 0.7071).
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 a = axis.Normalized();
    float half = degrees * mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

Quaternion Quaternion::Normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    // A quaternion this short has no usable direction, and dividing by its length would blow up.
    if (n < 1e-9f) return Identity();
    return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = mathf::Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation. Flipping b when the dot product is negative makes the blend
    // take the shorter way round.
    if (dot < 0.f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // For nearly equal rotations sin(theta) below approaches zero, so a straight blend, normalised
    // again, replaces the division. The limit corresponds to rotations about 3.6 degrees apart.
    if (dot > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float theta = std::acos(dot);
    // The weights keep the turning speed even and the result at unit length, given unit inputs.
    // With theta at 60 degrees and t at 0.5, both are sin 30 / sin 60, about 0.577.
    float sa = std::sin((1 - t) * theta) / std::sin(theta);
    float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3{}) return Identity();
    // The cross product vanishes when up is parallel to forward. The fallback then picks a
    // reference axis that is itself not close to f.
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r == Vector3{})
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::Up() : Vector3::Forward(), f).Normalized();
    Vector3 u = Vector3::Cross(f, r);
    // From the rotation matrix whose columns are r, u, f.
    float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch takes the square root for the component that is large enough to divide by; s is
    // four times that component. Using the trace branch alone would divide by almost zero for
    // turns near 180 degrees.
    if (trace > 0.f) {
        float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.f + r.x - u.y - f.z) * 2.f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.f + u.y - r.x - f.z) * 2.f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.f + f.z - r.x - u.y) * 2.f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

float mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The critically damped spring in closed form, approximated (exact to a few parts in a thousand).
    smoothTime = std::max(1e-4f, smoothTime);
    // With smoothTime 0.5 and deltaTime 0.25, omega is 4, x is 1 and decay is 1 / 2.715, about
    // 0.368, close to exp(-1). Starting at rest at 0 with target 10, the step returns about 2.63
    // and leaves a velocity of about 14.7.
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    // Limits speed by limiting the distance the spring sees: maxSpeed 10 with smoothTime 0.5
    // allows 5 units, so a target 20 away is treated as a goal 5 away.
    float maxChange = maxSpeed * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
    float goal = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = goal + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.f) == (out > target)) {
        out = target;
        velocity = deltaTime > 0.f ? (out - target) / deltaTime : 0.f;
    }
    return out;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // One spring along the line to the target, so the path is straight and the speed limit is the vector's.
    smoothTime = std::max(1e-4f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    float maxChange = maxSpeed * smoothTime;
    // Shortens the offset as a whole and keeps its direction. Clamping each axis separately would
    // bend the path.
    if (change.SqrMagnitude() > maxChange * maxChange) change = change.Normalized() * maxChange;
    Vector3 goal = current - change;
    Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 out = goal + (change + temp) * decay;
    // A positive dot product means the new point lies beyond the target as seen from the start, so
    // the motion stops there.
    if (Vector3::Dot(target - current, out - target) > 0.f) {
        out = target;
        velocity = {};
    }
    return out;
}

// The order matters: a * b rotates by b first and then by a.
Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates with two cross products instead of building a matrix, and expects a unit quaternion. For
// 90 degrees about z and (1, 0, 0), t * w gives (0, 1, 0) and the last term (-1, 0, 0), so the sum
// is (0, 1, 0).
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 q{x, y, z};
    Vector3 t = Vector3::Cross(q, v) * 2.f;
    return v + t * w + Vector3::Cross(q, t);
}

namespace {
// Brings the angle into 0 up to 360, so -90 becomes 270. Values just below 360 snap to 0, so that
// rounding noise around zero, such as -0.0001, does not show as 359.9999.
float WrapDegrees(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0.f) a += 360.f;
    if (a >= 359.9995f) a = 0.f;
    return a;
}
}  // namespace

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler() for the order y * x * z.
    float sinX = 2.f * (w * x - y * z);
    float ex, ey, ez;
    // Within about a quarter of a degree of straight up or down, y and z turn about the same axis
    // and cannot be told apart. The whole turn is then given to y, and z is set to 0.
    if (std::fabs(sinX) >= 0.99999f) {
        ex = std::copysign(90.f, sinX);
        ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z)) * mathf::Rad2Deg;
        ez = 0.f;
    } else {
        ex = std::asin(sinX) * mathf::Rad2Deg;
        ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y)) * mathf::Rad2Deg;
        ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z)) * mathf::Rad2Deg;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Color Color::FromHex(uint32_t rgba) {
    // The highest byte goes first: 0x11223344 passes 0x11, 0x22, 0x33 and 0x44.
    return FromBytes(uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba));
}

// Scales first, then rotates, then translates. The first three columns are the scaled axes after
// rotation.
Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
    Matrix4x4 r;
    Vector3 cx = q * Vector3{s.x, 0, 0};
    Vector3 cy = q * Vector3{0, s.y, 0};
    Vector3 cz = q * Vector3{0, 0, s.z};
    r.m[0] = cx.x, r.m[1] = cx.y, r.m[2] = cx.z, r.m[3] = 0;
    r.m[4] = cy.x, r.m[5] = cy.y, r.m[6] = cy.z, r.m[7] = 0;
    r.m[8] = cz.x, r.m[9] = cz.y, r.m[10] = cz.z, r.m[11] = 0;
    r.m[12] = p.x, r.m[13] = p.y, r.m[14] = p.z, r.m[15] = 1;
    return r;
}

// The product applies o first and then this matrix, matching the quaternion product.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.f;
            for (int k = 0; k < 4; ++k)
                sum += At(row, k) * o.At(k, c);
            r.At(row, c) = sum;
        }
    return r;
}

// Includes the translation but does no perspective divide, so it suits matrices whose bottom row
// is 0, 0, 0, 1. MultiplyVector leaves the translation out, as directions need.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Inverse of the upper 3x3 by cofactors, then the translation.
    const float a = At(0, 0), b = At(0, 1), c = At(0, 2);
    const float d = At(1, 0), e = At(1, 1), f = At(1, 2);
    const float g = At(2, 0), h = At(2, 1), i = At(2, 2);
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Matrix4x4 r;
    // A determinant this small means the axes are flattened, or scaled uniformly below about
    // 0.0001, and the default-constructed matrix is returned.
    if (std::fabs(det) < 1e-12f) return r;
    float inv = 1.f / det;
    r.At(0, 0) = (e * i - f * h) * inv;
    r.At(0, 1) = (c * h - b * i) * inv;
    r.At(0, 2) = (b * f - c * e) * inv;
    r.At(1, 0) = (f * g - d * i) * inv;
    r.At(1, 1) = (a * i - c * g) * inv;
    r.At(1, 2) = (c * d - a * f) * inv;
    r.At(2, 0) = (d * h - e * g) * inv;
    r.At(2, 1) = (b * g - a * h) * inv;
    r.At(2, 2) = (a * e - b * d) * inv;
    // The inverse must undo the translation after undoing rotation and scale, hence the negated,
    // transformed position. Scale 2 with translation 4 inverts to scale 0.5 with translation -2,
    // so 3 goes to 10 and back to 3.
    Vector3 t = r.MultiplyVector(GetPosition());
    r.m[12] = -t.x, r.m[13] = -t.y, r.m[14] = -t.z;
    return r;
}

}  // namespace engine

namespace engine {

// The distance is in multiples of the direction's length. From 10 above a ground plane, looking
// straight down with a unit direction, along is -1, from is 10 and enter is 10. When the plane
// lies behind the origin the result is false, but enter still receives the negative distance.
bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.direction, normal);
    float from = GetDistanceToPoint(ray.origin);
    if (std::fabs(along) < 1e-7f) {
        enter = 0.f;
        return false;
    }
    enter = -from / along;
    return enter > 0.f;
}

}  // namespace engine
