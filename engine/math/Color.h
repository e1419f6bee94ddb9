/*
 * Holds a colour as four floats and offers constants, conversion from bytes, blending and tinting.
 * Its operations return new values and clamp nothing, so results can leave the usual range.
 */
#pragma once

#include <cstdint>

namespace engine {

// Linear RGBA colour with channels in [0, 1].
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
    // Divides by 255 so that 255 becomes exactly 1; 51 becomes 0.2.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static Color FromHex(uint32_t rgba);
    // Extrapolates when t is outside 0 to 1, unlike mathf::Lerp. Alpha is blended like the other
    // channels.
    static constexpr Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
