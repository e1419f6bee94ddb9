#pragma once

#include <cstdint>

namespace engine {

// Fills untextured triangles straight into a 32-bit ARGB frame, one span per pixel row, so a shape costs
// the pixels it covers rather than its bounding box. A pixel belongs to a triangle when its centre lies
// inside, with the left edge and the top edge in and the others out, so triangles that share an edge never
// both draw a pixel of it (a see-through shape shows no seams). Colours blend as source-over.
class SoftwareRaster {
public:
    struct Point {
        float x, y;  // pixels, y down
        uint8_t r, g, b, a;
    };
    struct Frame {
        uint32_t* pixels = nullptr;
        int pitch = 0;  // pixels per row
        int width = 0, height = 0;
        int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;  // drawn: x0 <= x < x1, y0 <= y < y1
    };

    static void FillTriangle(const Frame& frame, const Point& a, const Point& b, const Point& c, bool blend);
    // A polygon of one colour (its first point's) whose outline runs from its top down to its bottom on
    // both sides without turning back up (every convex shape is such). One span per row covers the pixels
    // its triangles would; false, with nothing drawn, for a polygon of any other form.
    static bool FillMonotone(const Frame& frame, const Point* points, int count, bool blend);
};

}  // namespace engine
