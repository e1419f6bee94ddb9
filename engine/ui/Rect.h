#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Graphics.h"

namespace engine {

// Helpers over the drawing layer's Rect (lower-left corner and size) that UI layout reads in.
inline Vector2 RectMin(const Rect& r) {
    return {r.x, r.y};
}
inline Vector2 RectMax(const Rect& r) {
    return {r.x + r.width, r.y + r.height};
}
inline Vector2 RectSize(const Rect& r) {
    return {r.width, r.height};
}
inline Vector2 RectCenter(const Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}
inline Rect RectFromMinMax(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}
// The point at normalised coordinates inside the rect ((0,0) lower-left, (1,1) upper-right).
inline Vector2 RectPoint(const Rect& r, Vector2 normalized) {
    return {r.x + r.width * normalized.x, r.y + r.height * normalized.y};
}
// Closed on every edge, so a point on a rect's border hits it.
inline bool RectHas(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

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

// The anchor's names in content ("MiddleCenter"), beside the enumeration: every file that reads a field of
// it (a text's alignment, a layout group's child alignment) must see them, or the reader it compiles takes
// numbers only and the program may keep that one.
template <class T>
struct EnumNames;
template <>
struct EnumNames<TextAnchor> {
    static constexpr const char* Names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                            "MiddleLeft", "MiddleCenter", "MiddleRight",
                                            "LowerLeft",  "LowerCenter",  "LowerRight"};
};

// The anchor as fractions of the free space: x 0 left .. 1 right, y 0 bottom .. 1 top.
inline Vector2 AnchorFraction(TextAnchor a) {
    int i = int(a);
    return {float(i % 3) * 0.5f, 1.f - float(i / 3) * 0.5f};
}

}  // namespace engine
