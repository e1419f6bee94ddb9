#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// A low-poly model written as content, content/Resources/<path>.json:
//   { "vertices": [[x, y, z], ...],
//     "faces": [ { "v": [i, j, k, ...], "color": [r, g, b, a] }, ... ],
//     "color": [r, g, b, a], "colors": [[r, g, b, a], ...], "doubleSided": false }
// A face is a convex polygon of vertex indices whose corners run clockwise seen from its front (outside);
// only fronts are drawn unless the mesh is double-sided. A face without "color" takes the per-vertex
// "colors" when the file has them, else the file's "color", else white. Colours are 0..1 (alpha optional)
// or "#rrggbb".
struct MeshData {
    struct Face {
        int first = 0;  // into corners
        int count = 0;
        Color color;
        bool vertexColors = false;
        Vector3 normal;  // unit, out of the front; zero for a degenerate face
        Vector3 centre;
    };
    std::string path;
    std::vector<Vector3> vertices;
    std::vector<Color> vertexColors;  // empty, or one per vertex
    std::vector<int> corners;         // the faces' vertex indices, face after face
    std::vector<Face> faces;
    bool doubleSided = false;
    Vector3 boundsCentre;
    float boundsRadius = 0.f;

    // Reads and checks a mesh document; false with the first error in ctx.
    static bool Read(const Json& doc, MeshData& out, ReadContext& ctx);
    // Whether a content document is a mesh (it has "vertices" and "faces").
    static bool IsMeshDocument(const Json& doc);
    // Loaded once per file for the run (read again when the file changed); null with one error line
    // naming the file.
    static std::shared_ptr<const MeshData> Load(const std::string& path, std::string& error);
};

// A mesh field: its resource path in content ("" for none).
bool ReadValue(const Json& j, std::shared_ptr<const MeshData>& out, ReadContext& ctx);

}  // namespace engine
