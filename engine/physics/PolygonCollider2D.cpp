/*
 * Turns an outline of points into Box2D polygon shapes. BuildShapes cleans the points and winds
 * them counter-clockwise, then hands a small convex outline over whole; any other goes through
 * Triangulate and MergeConvex first. The corner tests read the sign of Cross, so the winding has
 * to be settled before they run.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

#include "engine/physics/ShapeBuilding.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(PolygonCollider2D);

namespace {

// Positive when o, a, b turn left, negative when they turn right, zero when they lie on one line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float TwiceArea(const std::vector<Vector2>& p) {
    float a = 0.f;
    for (size_t i = 0; i < p.size(); ++i)
        a += Cross({}, p[i], p[(i + 1) % p.size()]);
    return a;
}

// Expects counter-clockwise points. A straight corner passes, since only a right turn fails.
bool IsConvex(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0.f) return false;
    return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.f && Cross(b, c, p) >= 0.f && Cross(c, a, p) >= 0.f;
}

// Ear clipping of a counter-clockwise simple polygon; stops early on a self-crossing outline.
std::vector<std::vector<Vector2>> Triangulate(std::vector<Vector2> p) {
    std::vector<std::vector<Vector2>> out;
    while (p.size() > 3) {
        size_t n = p.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            Vector2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            // Only a left turn can be an ear; at a straight or inward corner there is nothing
            // inside the polygon to cut off.
            if (Cross(a, b, c) <= 0.f) continue;
            bool empty = true;
            // A point on the triangle's border counts as inside, so a corner that merely touches
            // the cut blocks the ear too.
            for (size_t k = 0; k < n && empty; ++k)
                if (k != i && k != (i + 1) % n && k != (i + n - 1) % n && InTriangle(p[k], a, b, c))
                    empty = false;
            if (!empty) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + long(i));
            clipped = true;
        }
        // A round that clips nothing would repeat forever, so the triangles found so far are
        // returned without the rest.
        if (!clipped) return out;
    }
    out.push_back(p);
    return out;
}

// Joins neighbouring pieces while the union stays convex and within Box2D's vertex limit.
void MergeConvex(std::vector<std::vector<Vector2>>& pieces) {
    // A merge shifts the later pieces, so the search starts over until a full pass joins nothing.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i)
            for (size_t k = i + 1; k < pieces.size() && !merged; ++k) {
                auto& a = pieces[i];
                auto& b = pieces[k];
                for (size_t ea = 0; ea < a.size() && !merged; ++ea)
                    for (size_t eb = 0; eb < b.size() && !merged; ++eb) {
                        // A shared edge runs a[ea] -> a[ea+1] in one and the other way in the other.
                        if (!(a[ea] == b[(eb + 1) % b.size()] && a[(ea + 1) % a.size()] == b[eb])) continue;
                        // The ring follows a up to the shared edge, goes round b without its two
                        // shared corners, then finishes a: two triangles give 3 + 1 = 4 corners.
                        std::vector<Vector2> joined;
                        for (size_t n = 0; n <= ea; ++n)
                            joined.push_back(a[n]);
                        for (size_t n = 2; n < b.size(); ++n)
                            joined.push_back(b[(eb + n) % b.size()]);
                        for (size_t n = ea + 1; n < a.size(); ++n)
                            joined.push_back(a[n]);
                        if (joined.size() > b2_maxPolygonVertices || !IsConvex(joined)) continue;
                        a = std::move(joined);
                        pieces.erase(pieces.begin() + long(k));
                        merged = true;
                    }
            }
    }
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const ShapeMatrix& m, std::vector<std::unique_ptr<b2Shape>>& out) const {
    std::vector<Vector2> outline;
    for (Vector2 p : _points)
        if (outline.empty() || (p + _offset - outline.back()).SqrMagnitude() > 1e-12f)
            outline.push_back(p + _offset);
    // The outline closes by itself, so a last point that repeats the first is dropped.
    if (outline.size() > 1 && (outline.front() - outline.back()).SqrMagnitude() <= 1e-12f) outline.pop_back();
    if (outline.size() < 3) return;
    // A negative area means clockwise: (0,0), (0,1), (1,0) gives -1 and is reversed.
    if (TwiceArea(outline) < 0.f) std::reverse(outline.begin(), outline.end());
    if (IsConvex(outline) && outline.size() <= b2_maxPolygonVertices) {
        shapes::AddPolygon(m, outline, b2_polygonRadius, out);
        return;
    }
    auto pieces = Triangulate(outline);
    MergeConvex(pieces);
    for (auto& piece : pieces)
        shapes::AddPolygon(m, piece, b2_polygonRadius, out);
}

}  // namespace engine
