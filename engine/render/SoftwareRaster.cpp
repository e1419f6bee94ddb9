#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

namespace engine {

namespace {

using Point = SoftwareRaster::Point;

// Corners are snapped to 1/256 of a pixel and every edge is walked in whole numbers, so a shape moved by
// whole pixels covers exactly the moved pixels, and two triangles always agree about the edge they share.
constexpr int64_t kOne = 256;
constexpr int64_t kHalf = kOne / 2;
// Larger polygons are left to their triangles.
constexpr int kMostCorners = 512;

struct Fixed2 {
    int64_t x, y;
};

Fixed2 Snap(const Point& p) {
    constexpr double kFar = 1e9;  // pixels; farther corners are pulled in (nothing of them would show)
    return {std::llround(std::clamp(double(p.x), -kFar, kFar) * double(kOne)),
            std::llround(std::clamp(double(p.y), -kFar, kFar) * double(kOne))};
}

// The first whole pixel (or row) whose centre lies at or past the fixed-point coordinate v, within [lo, hi].
int FirstCentreAtOrAfter(int64_t v, int lo, int hi) {
    int64_t i = -((kHalf - v) >> 8);  // ceil((v - half) / one); the shift floors
    return int(std::clamp<int64_t>(i, lo, hi));
}

// Where an edge crosses a row's centre, rounded up to the next 1/256: a pixel whose centre is at or right
// of it is inside on its left side and outside on its right side. Worked out from the edge's upper end and
// its extent alone, both triangles that share it get the same answer, wherever they stand.
class Edge {
public:
    Edge() = default;
    Edge(Fixed2 p, Fixed2 q) {
        const Fixed2& top = p.y <= q.y ? p : q;
        const Fixed2& bottom = p.y <= q.y ? q : p;
        _x0 = top.x;
        _y0 = top.y;
        _slope = double(bottom.x - top.x) / double(std::max<int64_t>(1, bottom.y - top.y));
    }
    int64_t At(int64_t rowCentre) const { return _x0 + int64_t(std::ceil(double(rowCentre - _y0) * _slope)); }

private:
    int64_t _x0 = 0, _y0 = 0;
    double _slope = 0.0;
};

uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return a << 24 | r << 16 | g << 8 | b;
}

// Source-over blending of one colour onto many pixels, two channels per multiply: red and blue share one
// 32-bit word, alpha and green the other, each lane rounded to the exact x / 255.
class Blender {
public:
    Blender(uint32_t r, uint32_t g, uint32_t b, uint32_t a)
        : _keep(255 - a), _rb((r << 16 | b) * a + 0x800080u), _ag((255u << 16 | g) * a + 0x800080u) {}
    uint32_t operator()(uint32_t dst) const {
        uint32_t rb = (dst & 0xff00ffu) * _keep + _rb;
        uint32_t ag = (dst >> 8 & 0xff00ffu) * _keep + _ag;
        rb = (rb + (rb >> 8 & 0xff00ffu)) >> 8 & 0xff00ffu;
        ag = (ag + (ag >> 8 & 0xff00ffu)) & 0xff00ff00u;
        return ag | rb;
    }

private:
    uint32_t _keep, _rb, _ag;
};

// Fills a span of one colour: a plain copy when it covers, else blended.
void FillSpan(uint32_t* row, int begin, int end, uint32_t solid, const Blender& blender, bool covers) {
    if (covers) {
        std::fill(row + begin, row + end, solid);
        return;
    }
    for (int x = begin; x < end; ++x)
        row[x] = blender(row[x]);
}

// A colour channel as a plane over the triangle, taken from the corner a and the two edges from it, so it
// reads the same wherever the triangle stands.
struct Plane {
    double dx = 0.0, dy = 0.0, at = 0.0;
    Fixed2 origin{};
    Plane(Fixed2 a, Fixed2 b, Fixed2 c, double va, double vb, double vc, double area) : at(va), origin(a) {
        double e1x = double(b.x - a.x), e1y = double(b.y - a.y), e2x = double(c.x - a.x),
               e2y = double(c.y - a.y);
        dx = ((vb - va) * e2y - (vc - va) * e1y) / area;
        dy = ((vc - va) * e1x - (vb - va) * e2x) / area;
    }
    double At(int64_t x, int64_t y) const {
        return at + dx * double(x - origin.x) + dy * double(y - origin.y);
    }
};

// A channel's value along a row in 16.16 fixed point, from its plane at the span's first pixel centre.
struct Channel {
    int32_t value, step;
    Channel(const Plane& p, int64_t x, int64_t y)
        : value(int32_t(std::clamp(p.At(x, y), -1.0, 256.0) * 65536.0 + 32768.0)),
          step(int32_t(std::clamp(p.dx * double(kOne), -256.0, 256.0) * 65536.0)) {}
    void Step() { value += step; }
    uint32_t Byte() const { return uint32_t(std::clamp(value >> 16, 0, 255)); }
};

}  // namespace

bool SoftwareRaster::FillMonotone(const Frame& frame, const Point* points, int count, bool blend) {
    if (count < 3 || count > kMostCorners) return false;
    Fixed2 snapped[kMostCorners];
    int top = 0, bottom = 0;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return false;
        snapped[i] = Snap(points[i]);
        if (snapped[i].y < snapped[top].y) top = i;
        if (snapped[i].y > snapped[bottom].y) bottom = i;
    }
    // The two sides, each walked from the top point down to the bottom one: forwards and backwards.
    auto next = [count](int i, int step) { return (i + step + count) % count; };
    for (int step : {1, -1})
        for (int i = top; i != bottom; i = next(i, step))
            if (snapped[next(i, step)].y < snapped[i].y) return false;

    const Point& c = points[0];
    if (blend && c.a == 0) return true;
    const uint32_t solid = Pack(c.r, c.g, c.b, c.a);
    const Blender blender(c.r, c.g, c.b, c.a);
    const bool covers = !blend || c.a == 255;
    int rowBegin = FirstCentreAtOrAfter(snapped[top].y, frame.clipY0, frame.clipY1);
    int rowEnd = FirstCentreAtOrAfter(snapped[bottom].y, frame.clipY0, frame.clipY1);
    const int steps[2] = {1, -1};
    int side[2] = {top, top};
    Edge edge[2] = {Edge(snapped[top], snapped[next(top, 1)]), Edge(snapped[top], snapped[next(top, -1)])};
    for (int y = rowBegin; y < rowEnd; ++y) {
        const int64_t centre = int64_t(y) * kOne + kHalf;
        int64_t x[2];
        for (int s = 0; s < 2; ++s) {
            // The side's edge that spans this row: the first whose lower end is below the row's centre.
            while (side[s] != bottom && snapped[next(side[s], steps[s])].y <= centre) {
                side[s] = next(side[s], steps[s]);
                if (side[s] != bottom) edge[s] = Edge(snapped[side[s]], snapped[next(side[s], steps[s])]);
            }
            x[s] = edge[s].At(centre);
        }
        if (x[0] > x[1]) std::swap(x[0], x[1]);
        int begin = FirstCentreAtOrAfter(x[0], frame.clipX0, frame.clipX1);
        int end = FirstCentreAtOrAfter(x[1], frame.clipX0, frame.clipX1);
        if (begin < end)
            FillSpan(frame.pixels + size_t(y) * size_t(frame.pitch), begin, end, solid, blender, covers);
    }
    return true;
}

void SoftwareRaster::FillTriangle(const Frame& frame, const Point& a, const Point& b, const Point& c,
                                  bool blend) {
    for (const Point* p : {&a, &b, &c})
        if (!std::isfinite(p->x) || !std::isfinite(p->y)) return;
    const Fixed2 fa = Snap(a), fb = Snap(b), fc = Snap(c);
    const __int128 area2 = __int128(fb.x - fa.x) * (fc.y - fa.y) - __int128(fc.x - fa.x) * (fb.y - fa.y);
    if (area2 == 0) return;

    const Fixed2* v[3] = {&fa, &fb, &fc};
    std::sort(std::begin(v), std::end(v), [](const Fixed2* l, const Fixed2* r) { return l->y < r->y; });
    int rowBegin = FirstCentreAtOrAfter(v[0]->y, frame.clipY0, frame.clipY1);
    int rowEnd = FirstCentreAtOrAfter(v[2]->y, frame.clipY0, frame.clipY1);
    if (rowBegin >= rowEnd) return;

    const bool flat = a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b &&
                      a.a == b.a && a.a == c.a;
    if (flat && a.a == 0 && blend) return;
    const uint32_t solid = Pack(a.r, a.g, a.b, a.a);
    const Blender blender(a.r, a.g, a.b, a.a);
    // The colour planes, for a triangle whose corners differ in colour.
    struct Planes {
        Plane r, g, b, a;
    };
    std::optional<Planes> planes;
    if (!flat) {
        const double area = double(area2);
        planes.emplace(Planes{Plane(fa, fb, fc, a.r, b.r, c.r, area), Plane(fa, fb, fc, a.g, b.g, c.g, area),
                              Plane(fa, fb, fc, a.b, b.b, c.b, area),
                              Plane(fa, fb, fc, a.a, b.a, c.a, area)});
    }

    // The long side runs top to bottom; the short one is the upper edge above the middle corner, then the
    // lower one.
    const Edge longEdge(*v[0], *v[2]), upper(*v[0], *v[1]), lower(*v[1], *v[2]);
    for (int y = rowBegin; y < rowEnd; ++y) {
        const int64_t centre = int64_t(y) * kOne + kHalf;
        int64_t x0 = longEdge.At(centre), x1 = (centre < v[1]->y ? upper : lower).At(centre);
        if (x0 > x1) std::swap(x0, x1);
        int begin = FirstCentreAtOrAfter(x0, frame.clipX0, frame.clipX1);
        int end = FirstCentreAtOrAfter(x1, frame.clipX0, frame.clipX1);
        if (begin >= end) continue;
        uint32_t* row = frame.pixels + size_t(y) * size_t(frame.pitch);
        if (flat) {
            FillSpan(row, begin, end, solid, blender, !blend || a.a == 255);
            continue;
        }
        // Colours step across the span in 16.16 fixed point.
        const int64_t first = int64_t(begin) * kOne + kHalf;
        Channel r(planes->r, first, centre), g(planes->g, first, centre), bl(planes->b, first, centre),
            al(planes->a, first, centre);
        for (int x = begin; x < end; ++x, r.Step(), g.Step(), bl.Step(), al.Step()) {
            uint32_t alpha = blend ? al.Byte() : 255u;
            if (alpha == 255u)
                row[x] = Pack(r.Byte(), g.Byte(), bl.Byte(), al.Byte());
            else if (alpha > 0u)
                row[x] = Blender(r.Byte(), g.Byte(), bl.Byte(), alpha)(row[x]);
        }
    }
}

}  // namespace engine
