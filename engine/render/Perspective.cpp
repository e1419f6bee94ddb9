/*
 * Clips triangles in camera space and projects them into one list of screen triangles, kept in the
 * order added until drawn or handed over. Single triangles and whole flat meshes are sorted the
 * same way: dropped when one plane rejects all three corners, passed straight through when none
 * rejects any, cut otherwise. SetProjection has to come first, since the planes and the mapping
 * both follow from it.
 */
#include "engine/render/Perspective.h"

#include "engine/render/Geometry.h"

namespace engine {

namespace {

// Triangles reaching past the output are cut this many half-outputs from its centre: far enough that no
// cut edge shows, near enough that the rasteriser never sees huge coordinates.
constexpr float kBand = 2.f;
constexpr int kPlanes = 6;
// Cutting a convex polygon by one plane adds at most one corner, so six planes leave at most 3 + 6
// = 9.
constexpr int kMaxCorners = 3 + kPlanes;

ViewVertex Lerp(const ViewVertex& a, const ViewVertex& b, float t) {
    return {Vector3::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t),
            Vector2::Lerp(a.uv, b.uv, t)};
}

}  // namespace

void PerspectiveDrawer::SetProjection(const Perspective& projection) {
    _projection = projection;
    // With the centre at 640 this is 1280, which holds screen x between -640 and 1920.
    _bandX = kBand * projection.centre.x;
    _bandY = kBand * projection.centre.y;
}

// Near, far, left, right, bottom, top; positive inside.
float PerspectiveDrawer::PlaneDistance(int plane, Vector3 p) const {
    // The side tests are the screen limits multiplied through by z: focal * x / z >= -_bandX
    // becomes focal * x + _bandX * z >= 0. With no division, a point at or behind the camera can
    // be tested too.
    float f = _projection.focal;
    switch (plane) {
        case 0:
            return p.z - _projection.nearClip;
        case 1:
            return _projection.farClip - p.z;
        case 2:
            return f * p.x + _bandX * p.z;
        case 3:
            return _bandX * p.z - f * p.x;
        case 4:
            return f * p.y + _bandY * p.z;
        default:
            return _bandY * p.z - f * p.y;
    }
}

unsigned PerspectiveDrawer::Outside(Vector3 p) const {
    unsigned bits = 0;
    for (int i = 0; i < kPlanes; ++i)
        if (PlaneDistance(i, p) < 0.f) bits |= 1u << i;
    return bits;
}

void PerspectiveDrawer::Emit(const ViewVertex& v) {
    _out.push_back({_projection.ToScreen(v.position), v.color, v.uv});
}

void PerspectiveDrawer::AddTriangle(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c) {
    unsigned oa = Outside(a.position), ob = Outside(b.position), oc = Outside(c.position);
    if (oa & ob & oc) return;  // wholly behind one plane
    if (!(oa | ob | oc)) {
        Emit(a);
        Emit(b);
        Emit(c);
        return;
    }
    Cut(a, b, c, oa | ob | oc);
}

// Cuts the polygon plane by plane (only the planes a corner lies outside of).
void PerspectiveDrawer::Cut(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c, unsigned planes) {
    ViewVertex buffers[2][kMaxCorners];
    ViewVertex* in = buffers[0];
    ViewVertex* out = buffers[1];
    in[0] = a, in[1] = b, in[2] = c;
    int count = 3;
    for (int plane = 0; plane < kPlanes && count >= 3; ++plane) {
        // New corners lie between old ones, so a plane that had all three corners inside cannot be
        // crossed later.
        if (!(planes & (1u << plane))) continue;
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const ViewVertex& p = in[i];
            const ViewVertex& q = in[(i + 1) % count];
            // An edge with one end on each side meets the plane at dp / (dp - dq): distances 3 and
            // -1 give 3 / 4 of the way from p to q. The signs differ, so the divisor is not zero.
            float dp = PlaneDistance(plane, p.position), dq = PlaneDistance(plane, q.position);
            if (dp >= 0.f) out[kept++] = p;
            if ((dp >= 0.f) != (dq >= 0.f) && kept < kMaxCorners) out[kept++] = Lerp(p, q, dp / (dp - dq));
        }
        count = kept;
        std::swap(in, out);
    }
    // A fan from the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4, and fewer than three
    // give nothing.
    for (int i = 1; i + 1 < count; ++i) {
        Emit(in[0]);
        Emit(in[i]);
        Emit(in[i + 1]);
    }
}

void PerspectiveDrawer::Flush(Graphics& g, const Texture* texture) {
    if (!_out.empty()) g.DrawTriangles(_out, {}, texture);
    _out.clear();
}

void PerspectiveDrawer::DrawMesh(Graphics& g, const Mesh& mesh, const Matrix4x4& localToView, Color tint,
                                 const Texture* texture) {
    Project(mesh, localToView, tint);
    Flush(g, texture);
}

void PerspectiveDrawer::ProjectMesh(const Mesh& mesh, const Matrix4x4& localToView, Color tint,
                                    std::vector<Vertex>& into) {
    Project(mesh, localToView, tint);
    into.assign(_out.begin(), _out.end());  // a copy: each keeps the storage it has grown
    _out.clear();
}

void PerspectiveDrawer::Project(const Mesh& mesh, const Matrix4x4& localToView, Color tint) {
    _view.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& v = mesh.vertices[i];
        _view[i] = {localToView.MultiplyPoint({v.position.x, v.position.y, 0.f}), v.color * tint, v.uv};
    }
    // Each corner is tested and projected once, however many triangles share it.
    _outside.resize(_view.size());
    _screen.resize(_view.size());
    for (size_t i = 0; i < _view.size(); ++i) {
        const ViewVertex& v = _view[i];
        _outside[i] = Outside(v.position);
        // A corner outside keeps a stale _screen entry, which is never read: triangle uses _screen
        // only when all three corners are inside.
        if (!_outside[i]) _screen[i] = {_projection.ToScreen(v.position), v.color, v.uv};
    }
    auto triangle = [this](size_t a, size_t b, size_t c) {
        unsigned oa = _outside[a], ob = _outside[b], oc = _outside[c];
        if (oa & ob & oc) return;  // wholly behind one plane
        if (oa | ob | oc) return Cut(_view[a], _view[b], _view[c], oa | ob | oc);
        _out.push_back(_screen[a]);
        _out.push_back(_screen[b]);
        _out.push_back(_screen[c]);
    };
    _out.clear();
    // Without indices, three vertices in a row make a triangle, and one or two left over are
    // ignored.
    if (mesh.indices.empty()) {
        for (size_t i = 0; i + 2 < _view.size(); i += 3)
            triangle(i, i + 1, i + 2);
    } else {
        const auto& ix = mesh.indices;
        for (size_t i = 0; i + 2 < ix.size(); i += 3)
            triangle(size_t(ix[i]), size_t(ix[i + 1]), size_t(ix[i + 2]));
    }
}

}  // namespace engine
