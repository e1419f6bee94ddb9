/*
 * Draws triangles and polygons into small in-memory canvases and inspects the resulting pixels.
 * Each test wraps a canvas in a frame, passes it to the rasterizer and then reads single pixels,
 * counts a colour or compares whole canvases. Together they pin down shared edges, agreement
 * between the two fill routines, clipping, extreme corners, blending and colour gradients.
 */
#include "engine/render/SoftwareRaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

using Point = SoftwareRaster::Point;

// Opaque, with alpha in the top byte and then red, green and blue. The three channels differ, so a
// swapped channel shows in the blend test.
constexpr uint32_t kBack = 0xff204060;

struct Canvas {
    int width, height;
    std::vector<uint32_t> pixels;
    Canvas(int w, int h) : width(w), height(h), pixels(size_t(w * h), kBack) {}
    // Points into the canvas's own pixels, so the canvas must outlive the frame. The clip starts
    // as the whole canvas, its right and lower bounds exclusive.
    SoftwareRaster::Frame Frame() { return {pixels.data(), width, width, height, 0, 0, width, height}; }
    uint32_t At(int x, int y) const { return pixels[size_t(y * width + x)]; }
    int Count(uint32_t colour) const {
        int n = 0;
        for (uint32_t p : pixels)
            n += p == colour;
        return n;
    }
};

// A pure red corner, opaque unless told otherwise; drawn opaque it gives 0xffff0000.
Point P(float x, float y, uint8_t a = 255) {
    return {x, y, 255, 0, 0, a};
}

TEST(SoftwareRaster, TrianglesThatShareAnEdgeDrawEachPixelOnce) {
    // A quad cut along a slanted diagonal, in a see-through colour: every pixel inside blends once, so the
    // quad is one even colour with no seam along the cut.
    Canvas c(64, 64);
    Point a = P(10.3f, 10.7f, 128), b = P(50.6f, 12.2f, 128), d = P(48.1f, 51.4f, 128),
          e = P(12.9f, 47.5f, 128);
    // Both triangles contain the edge from a to d, where a pixel could be blended twice or missed.
    SoftwareRaster::FillTriangle(c.Frame(), a, b, d, true);
    SoftwareRaster::FillTriangle(c.Frame(), a, d, e, true);
    const uint32_t once = c.At(30, 30);
    ASSERT_NE(once, kBack);
    // By its corners the quad covers about 1434 square pixels, inside the accepted 1400 to 1560.
    int inside = 0;
    for (uint32_t p : c.pixels)
        if (p != kBack) {
            EXPECT_EQ(p, once) << "a pixel blended twice or half";
            ++inside;
        }
    // The quad's area, give or take its rim.
    EXPECT_NEAR(inside, 1480, 80);
}

TEST(SoftwareRaster, AFanFilledAsOnePolygonCoversTheSamePixelsAsItsTriangles) {
    // 24 points around an ellipse with fractional centre and radii, so that edges rarely meet
    // pixel centres exactly. The outline is convex, hence fit for the single-polygon fill.
    std::vector<Point> rim;
    for (int i = 0; i < 24; ++i) {
        float t = 6.2831853f * float(i) / 24.f;
        rim.push_back(P(32.2f + 20.5f * std::cos(t), 31.7f + 17.3f * std::sin(t), 200));
    }
    Canvas byTriangles(64, 64), byPolygon(64, 64);
    Point centre = P(32.2f, 31.7f, 200);
    for (size_t i = 0; i < rim.size(); ++i)
        SoftwareRaster::FillTriangle(byTriangles.Frame(), centre, rim[i], rim[(i + 1) % rim.size()], true);
    ASSERT_TRUE(SoftwareRaster::FillMonotone(byPolygon.Frame(), rim.data(), int(rim.size()), true));
    EXPECT_EQ(byPolygon.pixels, byTriangles.pixels);
}

TEST(SoftwareRaster, APolygonThatTurnsBackIsLeftToTheTriangles) {
    // A "W": its lower outline climbs back up in the middle.
    std::vector<Point> w = {P(5, 5), P(60, 5), P(50, 50), P(32, 20), P(14, 50)};
    Canvas c(64, 64);
    // From (50, 50) the outline climbs to y = 20 and drops to 50 again, so one row can cross it
    // four times. The refusal has to come before any pixel is written, or a caller falling back to
    // triangles would blend twice.
    EXPECT_FALSE(SoftwareRaster::FillMonotone(c.Frame(), w.data(), int(w.size()), true));
    EXPECT_EQ(c.Count(kBack), 64 * 64) << "nothing drawn";
}

TEST(SoftwareRaster, DrawingStaysInsideTheClipAndSurvivesWildCorners) {
    Canvas c(32, 32);
    SoftwareRaster::Frame f = c.Frame();
    // Columns and rows 8 to 23 remain, 16 each way.
    f.clipX0 = 8, f.clipY0 = 8, f.clipX1 = 24, f.clipY1 = 24;
    SoftwareRaster::FillTriangle(f, P(-1e9f, -1e9f), P(1e9f, -1e9f), P(0.f, 1e9f), false);
    EXPECT_EQ(c.Count(0xffff0000), 16 * 16) << "the whole clip, nothing outside it";
    Canvas d(32, 32);
    // A corner that is not finite makes the triangle vanish, whatever the other two are.
    SoftwareRaster::FillTriangle(d.Frame(), P(NAN, 3.f), P(20.f, 3.f), P(10.f, 20.f), false);
    SoftwareRaster::FillTriangle(d.Frame(), P(INFINITY, 3.f), P(20.f, 3.f), P(10.f, 20.f), false);
    EXPECT_EQ(d.Count(kBack), 32 * 32);
}

TEST(SoftwareRaster, ColoursBlendSourceOverAndGradientsReachTheirCorners) {
    Canvas c(64, 64);
    Point half = {0.f, 0.f, 255, 255, 255, 128};
    Point b = half, d = half;
    b.x = 64.f, d.y = 64.f;
    SoftwareRaster::FillTriangle(c.Frame(), half, b, d, true);
    // White at alpha 128 over (0x20, 0x40, 0x60): each channel about halfway to 255; the frame stays opaque.
    uint32_t p = c.At(5, 5);
    // Expected red is (32 * 127 + 255 * 128) / 255 = 143 and blue (96 * 127 + 255 * 128) / 255 =
    // 175; one unit either way allows for rounding.
    EXPECT_EQ(p >> 24, 0xffu);
    EXPECT_NEAR(int(p >> 16 & 255), (0x20 * 127 + 255 * 128) / 255, 1);
    EXPECT_NEAR(int(p & 255), (0x60 * 127 + 255 * 128) / 255, 1);

    Canvas g(64, 64);
    Point red = {0.f, 0.f, 255, 0, 0, 255}, green = {64.f, 0.f, 0, 255, 0, 255},
          blue = {0.f, 64.f, 0, 0, 255, 255};
    SoftwareRaster::FillTriangle(g.Frame(), red, green, blue, false);
    // The centre of pixel (1, 1) has a red weight of 1 - 3 / 64, about 243 of 255, so the limits
    // sit just under the exact gradient.
    EXPECT_GT(int(g.At(1, 1) >> 16 & 255), 240) << "red at its corner";
    EXPECT_GT(int(g.At(60, 1) >> 8 & 255), 230) << "green at its corner";
    EXPECT_GT(int(g.At(1, 60) & 255), 230) << "blue at its corner";
}

}  // namespace
}  // namespace engine
