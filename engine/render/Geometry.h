#pragma once

#include <span>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/render/Graphics.h"

namespace engine {

// Triangles with their corners, built once and drawn many times (sprites keep theirs in local units).
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Appends the triangles of `polygon` (any simple polygon, either winding) with one colour each corner.
    void AddPolygon(std::span<const Vector2> polygon, Color color);
    // Appends the band between a closed contour and the same contour moved inward by width.
    void AddOutline(std::span<const Vector2> contour, float width, Color color);
    // Appends a filled circle.
    void AddDisc(Vector2 centre, float radius, Color color, int segments = 20);
    // Appends a band along an open polyline: one width and colour per point, mitred joints.
    void AddStrip(std::span<const Vector2> points, std::span<const float> widths,
                  std::span<const Color> colors);
    // The mesh's corners through a transform into screen pixels, every colour multiplied by tint.
    void ToScreen(const Matrix4x4& toScreen, Color tint, std::vector<Vertex>& out) const;
    // Draws the mesh through a transform into screen pixels, every colour multiplied by tint; with a keeper,
    // from its picture while the drawn triangles stay the same.
    void Draw(Graphics& g, const Matrix4x4& toScreen, Color tint, const Texture* texture,
              std::vector<Vertex>& scratch, KeptTriangles* keep = nullptr) const;
};

// Outlines of the vector shapes, counter-clockwise, centred on the origin.
namespace shapes {
void Ellipse(std::vector<Vector2>& out, Vector2 size, int segments);
void RoundedBox(std::vector<Vector2>& out, Vector2 size, float radius, int cornerSegments);
void Capsule(std::vector<Vector2>& out, Vector2 size, int capSegments);
// The contour moved inward by distance along mitred normals (a counter-clockwise contour).
std::vector<Vector2> Inset(std::span<const Vector2> contour, float distance);
float SignedArea(std::span<const Vector2> polygon);
}  // namespace shapes

}  // namespace engine
