#pragma once

#include <algorithm>

#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The point at normalised coordinates inside the rect ((0,0) lower-left, (1,1) upper-right).
    Vector2 PointAt(Vector2 normalized) const { return {x + width * normalized.x, y + height * normalized.y}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Rect Intersect(const Rect& o) const {
        Vector2 lo{std::max(x, o.x), std::max(y, o.y)};
        Vector2 hi{std::min(x + width, o.x + o.width), std::min(y + height, o.y + o.height)};
        return MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
    }
    bool operator==(const Rect&) const = default;
};

// Space kept free inside a rect, in canvas units.
struct RectOffset {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;

    template <class B>
    static void Reflect(B& b) {
        b.Field("Left", &RectOffset::Left);
        b.Field("Right", &RectOffset::Right);
        b.Field("Top", &RectOffset::Top);
        b.Field("Bottom", &RectOffset::Bottom);
    }
    bool operator==(const RectOffset&) const = default;
};

// Where content sits inside a rect; rows from the top, as authored.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The anchor as fractions of the free space: x 0 left .. 1 right, y 0 bottom .. 1 top.
inline Vector2 AnchorFraction(TextAnchor a) {
    int i = int(a);
    return {float(i % 3) * 0.5f, 1.f - float(i / 3) * 0.5f};
}

}  // namespace engine
