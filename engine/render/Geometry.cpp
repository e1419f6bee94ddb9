/*
 * Builds meshes of coloured triangles and the outlines they can be filled from. The shape
 * functions append counter-clockwise contours; the mesh builders append vertices and then indices
 * offset by the vertex count they found, so several shapes can share one mesh. Miter supplies the
 * joint offsets for Inset and AddStrip, and AddOutline builds its band on Inset. Drawing
 * transforms and tints the corners into a scratch buffer, then hands it to Graphics with the
 * unchanged indices.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kTau = 2.f * std::numbers::pi_v<float>;

// Positive when b turns counter-clockwise from a with y up; (1, 0) and (0, 1) give 1.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

Vector2 Perp(Vector2 v) {
    return {-v.y, v.x};
}

// Needs a counter-clockwise triangle; a point on an edge counts as inside, so AddPolygon cuts no
// ear that touches another corner.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0.f && Cross(c - b, p - b) >= 0.f && Cross(a - c, p - c) >= 0.f;
}

// The offset of a joint between two edge directions: the mitre, limited so sharp corners stay short.
Vector2 Miter(Vector2 dirIn, Vector2 dirOut) {
    // A repeated point gives an edge without direction, so the joint borrows the direction of the
    // other edge.
    if (dirIn.SqrMagnitude() < 1e-12f) dirIn = dirOut;
    if (dirOut.SqrMagnitude() < 1e-12f) dirOut = dirIn;
    Vector2 n1 = Perp(dirIn), n2 = Perp(dirOut);
    Vector2 m = (n1 + n2).Normalized();
    // Edges that double back have opposite normals that cancel out; the first edge's normal stands
    // in.
    if (m.SqrMagnitude() < 1e-6f) return n1;
    // Dividing by d keeps the offset one unit away from both edges: a right angle has d of about
    // 0.707 and a length of 1.414. The floor of 0.25 caps the length at 4.
    float d = std::max(Vector2::Dot(m, n1), 0.25f);
    return m / d;
}

}  // namespace

namespace shapes {

// The shoelace sum: positive for a counter-clockwise contour, negative for a clockwise one; a unit
// square gives 1 or -1.
float SignedArea(std::span<const Vector2> p) {
    float a = 0.f;
    for (size_t i = 0, n = p.size(); i < n; ++i)
        a += Cross(p[i], p[(i + 1) % n]);
    return a * 0.5f;
}

void Ellipse(std::vector<Vector2>& out, Vector2 size, int segments) {
    for (int i = 0; i < segments; ++i) {
        float t = kTau * float(i) / float(segments);
        out.push_back({std::cos(t) * size.x * 0.5f, std::sin(t) * size.y * 0.5f});
    }
}

void RoundedBox(std::vector<Vector2>& out, Vector2 size, float radius, int cornerSegments) {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    float r = std::clamp(radius, 0.f, std::min(hx, hy));
    if (r <= 0.f) {
        out.insert(out.end(), {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
        return;
    }
    const Vector2 centres[4] = {{hx - r, -hy + r}, {hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = kTau * (float(corner) - 1.f) / 4.f;  // the bottom-right corner starts pointing down
        // Both ends of the arc are included, so a corner adds cornerSegments + 1 points and the
        // straight sides arise between neighbouring corners.
        for (int i = 0; i <= cornerSegments; ++i) {
            float t = start + kTau / 4.f * float(i) / float(cornerSegments);
            out.push_back(centres[corner] + Vector2{std::cos(t), std::sin(t)} * r);
        }
    }
}

void Capsule(std::vector<Vector2>& out, Vector2 size, int capSegments) {
    // Round ends on the short sides: a rounded box whose radius is half the short side.
    RoundedBox(out, size, std::min(size.x, size.y) * 0.5f, capSegments / 2);
}

// Points keep their count and order, so AddOutline can pair out[i] with contour[i].
std::vector<Vector2> Inset(std::span<const Vector2> contour, float distance) {
    std::vector<Vector2> out(contour.size());
    size_t n = contour.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 prev = contour[(i + n - 1) % n], cur = contour[i], next = contour[(i + 1) % n];
        // Left of a counter-clockwise edge is inside.
        out[i] = cur + Miter((cur - prev).Normalized(), (next - cur).Normalized()) * distance;
    }
    return out;
}

}  // namespace shapes

void Mesh::AddPolygon(std::span<const Vector2> polygon, Color color) {
    size_t n = polygon.size();
    if (n < 3) return;
    int base = int(vertices.size());
    for (auto p : polygon)
        vertices.push_back({p, color, {}});
    // Ear clipping over a counter-clockwise index ring.
    std::vector<int> ring(n);
    for (size_t i = 0; i < n; ++i)
        ring[i] = int(i);
    // Only the ring is turned round; the vertices stay in the caller's order.
    if (shapes::SignedArea(polygon) < 0.f) std::reverse(ring.begin(), ring.end());
    size_t guard = 0;
    while (ring.size() > 3 && guard++ < n * n) {
        size_t m = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            Vector2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            if (Cross(b - a, c - b) <= 0.f) continue;  // reflex or flat
            bool empty = true;
            for (int other : ring)
                if (other != ia && other != ib && other != ic && InTriangle(polygon[other], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            indices.insert(indices.end(), {base + ia, base + ib, base + ic});
            ring.erase(ring.begin() + long(i));
            clipped = true;
        }
        if (!clipped) break;  // degenerate input: fan the rest
    }
    // Normally three corners are left for one last triangle: a square loses one ear above and ends
    // here with two triangles.
    for (size_t i = 1; i + 1 < ring.size(); ++i)
        indices.insert(indices.end(), {base + ring[0], base + ring[i], base + ring[i + 1]});
}

void Mesh::AddOutline(std::span<const Vector2> contour, float width, Color color) {
    size_t n = contour.size();
    if (n < 3 || width <= 0.f) return;
    std::vector<Vector2> ccw(contour.begin(), contour.end());
    if (shapes::SignedArea(ccw) < 0.f) std::reverse(ccw.begin(), ccw.end());
    auto inner = shapes::Inset(ccw, width);
    int base = int(vertices.size());
    for (size_t i = 0; i < n; ++i) {
        // Outer corners take the even offsets and inner ones the odd, which the index arithmetic
        // below relies on.
        vertices.push_back({ccw[i], color, {}});
        vertices.push_back({inner[i], color, {}});
    }
    for (int i = 0; i < int(n); ++i) {
        int j = (i + 1) % int(n);
        int o0 = base + 2 * i, i0 = o0 + 1, o1 = base + 2 * j, i1 = o1 + 1;
        indices.insert(indices.end(), {o0, o1, i1, o0, i1, i0});
    }
}

void Mesh::AddDisc(Vector2 centre, float radius, Color color, int segments) {
    int base = int(vertices.size());
    vertices.push_back({centre, color, {}});
    for (int i = 0; i < segments; ++i) {
        float t = kTau * float(i) / float(segments);
        vertices.push_back({centre + Vector2{std::cos(t), std::sin(t)} * radius, color, {}});
    }
    // Each triangle starts at the centre and goes on where the last one ended, and the modulo
    // closes the ring, so Graphics::FillDirectly can treat the disc as one fan.
    for (int i = 0; i < segments; ++i)
        indices.insert(indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % segments});
}

// widths and colors must hold at least as many entries as points.
void Mesh::AddStrip(std::span<const Vector2> points, std::span<const float> widths,
                    std::span<const Color> colors) {
    size_t n = points.size();
    if (n < 2) return;
    int base = int(vertices.size());
    for (size_t i = 0; i < n; ++i) {
        Vector2 dirIn = (points[i] - points[i > 0 ? i - 1 : i]).Normalized();
        Vector2 dirOut = (points[i + 1 < n ? i + 1 : i] - points[i]).Normalized();
        // An end has an edge on one side only, so the joint becomes that edge's plain normal.
        if (i == 0) dirIn = dirOut;
        if (i + 1 == n) dirOut = dirIn;
        Vector2 offset = Miter(dirIn, dirOut) * (widths[i] * 0.5f);
        vertices.push_back({points[i] + offset, colors[i], {}});
        vertices.push_back({points[i] - offset, colors[i], {}});
    }
    for (int i = 0; i + 1 < int(n); ++i) {
        int a = base + 2 * i;
        indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

// Replaces what out held, corner for corner, so the mesh's indices fit it as they are.
void Mesh::ToScreen(const Matrix4x4& toScreen, Color tint, std::vector<Vertex>& out) const {
    out.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        Vector3 p = toScreen.MultiplyPoint({v.position.x, v.position.y, 0.f});
        out[i] = {{p.x, p.y}, v.color * tint, v.uv};
    }
}

void Mesh::Draw(Graphics& g, const Matrix4x4& toScreen, Color tint, const Texture* texture,
                std::vector<Vertex>& scratch, KeptTriangles* keep) const {
    ToScreen(toScreen, tint, scratch);
    if (keep)
        g.DrawTrianglesKept(*keep, scratch, indices, texture);
    else
        g.DrawTriangles(scratch, indices, texture);
}

}  // namespace engine
