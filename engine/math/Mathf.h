#pragma once

#include <algorithm>
#include <cmath>

namespace engine::mathf {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.f;
inline constexpr float Rad2Deg = 180.f / Pi;

// Needs lo <= hi, as std::clamp does.
inline float Clamp(float v, float lo, float hi) {
    return std::clamp(v, lo, hi);
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Also works for falling ranges: from 10 to 0, the value 7.5 gives 0.25. The equality test avoids
// dividing by zero.
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.f : Clamp01((v - a) / (b - a));
}
// The tolerance is 1e-5 for small values and grows with larger ones: about 0.01 near 1000.
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) < 1e-5f * std::max({1.f, std::fabs(a), std::fabs(b)});
}
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Wraps an angle in degrees to (-180, 180].
inline float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, which becomes 20, the short way round.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

// Moves current towards target as a critically damped spring that takes about smoothTime to get there,
// no faster than maxSpeed; velocity is the spring's state, kept by the caller between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

}  // namespace engine::mathf
