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
//     "color": [r, g, b, a], "colors": [[r, g, b, a], ...], "doubleSided": false,
//     "shapeKeys": [[[dx, dy, dz] per vertex], ...] }
// A shape key moves every vertex by its offset times the key's weight (0..100, set on the MeshRenderer).
// A face is a convex polygon of vertex indices whose corners run clockwise seen from its front (outside);
// only fronts are drawn unless the mesh is double-sided. A face without "color" takes the per-vertex
// "colors" when the file has them, else the file's "color", else white. Colours are 0..1 (alpha optional)
// or "#rrggbb". Faces in one plane draw in file order (a window on a wall comes after the wall).
//
// On loading, the faces are put in a tree of their planes (split where a face crosses another's plane), so
// walking it from any eye gives the faces far to near exactly: the mesh may be concave and carry decals.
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
    std::vector<Face> faces;          // as written, then the pieces of split faces
    bool doubleSided = false;
    static constexpr size_t MaxShapeKeys = 4;
    std::vector<std::vector<Vector3>> shapeKeys;  // offsets per vertex at full weight
    // The tree of planes: a node's faces lie in its plane (in file order); front and back are the
    // subtrees on the two sides of it (-1 for none).
    struct Node {
        Vector3 normal;
        float distance = 0.f;      // the plane: Dot(normal, p) + distance = 0
        int first = 0, count = 0;  // into nodeFaces
        int front = -1, back = -1;
    };
    std::vector<Node> nodes;  // the root first, when there is any face to draw
    std::vector<int> nodeFaces;
    Vector3 boundsCentre;
    float boundsRadius = 0.f;

    // Faces visible from an eye in the mesh's space (or, with eye null, looking along a direction), far
    // to near; back faces are left out unless the mesh is double-sided.
    template <class Visit>
    void ForEachFaceFarToNear(const Vector3* eye, Vector3 direction, Visit&& visit) const {
        if (!nodes.empty()) Walk(0, eye, direction, visit);
    }

    // Reads and checks a mesh document; false with the first error in ctx.
    static bool Read(const Json& doc, MeshData& out, ReadContext& ctx);
    // Whether a content document is a mesh (it has "vertices" and "faces").
    static bool IsMeshDocument(const Json& doc);
    // Loaded once per file for the run (read again when the file changed); null with one error line
    // naming the file.
    static std::shared_ptr<const MeshData> Load(const std::string& path, std::string& error);

private:
    void BuildTree();
    template <class Visit>
    void Walk(int index, const Vector3* eye, Vector3 direction, Visit& visit) const {
        const Node& node = nodes[size_t(index)];
        // How far the eye stands in front of the plane (looking along direction: how much it faces it).
        float side =
            eye ? Vector3::Dot(node.normal, *eye) + node.distance : -Vector3::Dot(node.normal, direction);
        int nearSide = side >= 0.f ? node.front : node.back;
        int farSide = side >= 0.f ? node.back : node.front;
        if (farSide >= 0) Walk(farSide, eye, direction, visit);
        if (side != 0.f)
            for (int i = node.first; i < node.first + node.count; ++i) {
                int f = nodeFaces[size_t(i)];
                bool front = (Vector3::Dot(faces[size_t(f)].normal, node.normal) > 0.f) == (side > 0.f);
                if (front || doubleSided) visit(f, front);
            }
        if (nearSide >= 0) Walk(nearSide, eye, direction, visit);
    }
};

// A mesh field: its resource path in content ("" for none).
bool ReadValue(const Json& j, std::shared_ptr<const MeshData>& out, ReadContext& ctx);

}  // namespace engine
