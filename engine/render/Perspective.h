#pragma once

#include <vector>

#include "engine/math/Matrix.h"
#include "engine/render/Graphics.h"

namespace engine {

struct Mesh;

// How a perspective camera's own space (x right, y up, z forward, in world units) maps to output pixels:
// a point at depth z lands focal / z pixels per unit away from the centre.
struct Perspective {
    float focal = 1.f;
    Vector2 centre;
    float nearClip = 0.3f, farClip = 1000.f;

    Perspective() = default;
    bool operator==(const Perspective&) const = default;
    Perspective(float focal_, Vector2 centre_, float near_, float far_)
        : focal(focal_), centre(centre_), nearClip(near_), farClip(far_) {}

    Vector2 ToScreen(Vector3 view) const {
        float z = std::fabs(view.z) > 1e-6f ? view.z : 1e-6f;
        return {centre.x + focal * view.x / z, centre.y + focal * view.y / z};
    }
    // The point of the camera's space at a depth that shows at a screen point.
    Vector3 ToView(Vector2 screen, float depth) const {
        return {(screen.x - centre.x) * depth / focal, (screen.y - centre.y) * depth / focal, depth};
    }
};

// A corner in a perspective camera's space, before it is projected.
struct ViewVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

// Turns triangles in a perspective camera's space into screen triangles: each is cut to the near and far
// planes (what lies behind the near plane is dropped) and to a band around the output (so no corner lands
// far outside it), then projected. Its buffers are reused frame after frame.
class PerspectiveDrawer {
public:
    const Perspective& Projection() const { return _projection; }
    void SetProjection(const Perspective& projection);

    // Triangles collect until Flush draws them in the order added.
    void AddTriangle(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c);
    // The planes a point lies outside of (a bit each; 0 inside them all). A triangle whose corners are all
    // inside goes in projected as it is, one whose corners all lie outside one plane not at all; AddTriangle
    // cuts the others.
    unsigned Outside(Vector3 p) const;
    void AddProjected(const Vertex& a, const Vertex& b, const Vertex& c) {
        _out.push_back(a);
        _out.push_back(b);
        _out.push_back(c);
    }
    void Flush(Graphics& g, const Texture* texture = nullptr);
    // Hands over the screen triangles added since the last flush instead of drawing them (into is
    // emptied first; its storage is kept for the next triangles).
    void TakePending(std::vector<Vertex>& into) {
        into.clear();
        into.swap(_out);
    }
    // A flat mesh in local units (z = 0) through localToView, every colour multiplied by tint.
    void DrawMesh(Graphics& g, const Mesh& mesh, const Matrix4x4& localToView, Color tint,
                  const Texture* texture);
    // The same mesh's screen triangles, put into `into` instead of drawn.
    void ProjectMesh(const Mesh& mesh, const Matrix4x4& localToView, Color tint, std::vector<Vertex>& into);

private:
    float PlaneDistance(int plane, Vector3 p) const;
    void Emit(const ViewVertex& v);
    // The triangle cut to the planes its corners lie outside of (given as Outside's bits), then emitted.
    void Cut(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c, unsigned planes);
    // Replaces what is pending with the mesh's screen triangles.
    void Project(const Mesh& mesh, const Matrix4x4& localToView, Color tint);

    Perspective _projection;
    float _bandX = 1.f, _bandY = 1.f;  // half the band's width and height in pixels
    std::vector<ViewVertex> _view;
    std::vector<unsigned> _outside;  // per corner of the mesh being drawn: the planes it lies outside of
    std::vector<Vertex> _screen;     // and where a corner inside them all lands
    std::vector<Vertex> _out;
};

}  // namespace engine
