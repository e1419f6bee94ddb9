/*
 * Turns a mesh document into a MeshData ready to draw, and keeps the result per file. Load fetches
 * the parsed document and hands it to Read, which reads the vertices first because colours, shape
 * keys and faces are checked against them. Read then measures the bounds and calls BuildTree,
 * which sorts the faces into a binary tree of planes and cuts those that straddle one. Cutting
 * only appends to the vertex, corner and face arrays, so indices handed out earlier stay valid.
 * The ReadValue at the end lets a field name a mesh by path and goes through the same Load.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/content/Template.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Newell's normal of a polygon: robust for any planar polygon, zero for a degenerate one.
Vector3 PolygonNormal(const MeshData& mesh, int first, int count) {
    // Sums the cross products of neighbouring corners; the modulo joins the last corner to the
    // first, and without that closing edge the sum would depend on where the polygon lies. The
    // square (0,0), (0,1), (1,1), (1,0) at z = 0 gives z parts 0, -1, -1, 0, so n is (0, 0, -2)
    // and the result (0, 0, -1), towards the side from which the corners run clockwise.
    Vector3 n;
    for (int i = 0; i < count; ++i) {
        Vector3 a = mesh.vertices[size_t(mesh.corners[size_t(first + i)])];
        Vector3 b = mesh.vertices[size_t(mesh.corners[size_t(first + (i + 1) % count)])];
        n += Vector3::Cross(a, b);
    }
    return n.Normalized();
}

bool ReadColors(const Json& j, std::vector<Color>& out, ReadContext& ctx) {
    return ReadValue(j, out, ctx);
}

}  // namespace

// Looks only at which members are present; a document that passes can still be refused by Read.
bool MeshData::IsMeshDocument(const Json& doc) {
    return doc.is_object() && doc.contains("vertices") && doc.contains("faces");
}

// Needs a freshly made out: corners and faces are appended to what it holds. On false, out is left
// partly filled, so Load throws it away.
bool MeshData::Read(const Json& doc, MeshData& out, ReadContext& ctx) {
    if (!doc.is_object()) return ctx.Error("expected a mesh object with \"vertices\" and \"faces\"");
    for (const auto& item : doc.items()) {
        const std::string& key = item.key();
        if (key != "vertices" && key != "faces" && key != "color" && key != "colors" &&
            key != "doubleSided" && key != "shapeKeys")
            return ctx.Error("unknown member '" + key + "'");
    }
    const Json* vertices = json::Member(doc, "vertices");
    const Json* faces = json::Member(doc, "faces");
    if (!vertices || !faces) return ctx.Error("a mesh needs \"vertices\" and \"faces\"");
    {
        ReadScope scope(ctx, "vertices");
        if (!ReadValue(*vertices, out.vertices, ctx)) return false;
        if (out.vertices.empty()) return ctx.Error("no vertices");
    }
    Color color = Color::White();
    if (const Json* c = json::Member(doc, "color")) {
        ReadScope scope(ctx, "color");
        if (!ReadValue(*c, color, ctx)) return false;
    }
    if (const Json* c = json::Member(doc, "colors")) {
        ReadScope scope(ctx, "colors");
        if (!ReadColors(*c, out.vertexColors, ctx)) return false;
        if (out.vertexColors.size() != out.vertices.size())
            return ctx.Error(Str(out.vertexColors.size(), " colours for ", out.vertices.size(), " vertices"));
    }
    if (const Json* d = json::Member(doc, "doubleSided")) {
        ReadScope scope(ctx, "doubleSided");
        if (!ReadValue(*d, out.doubleSided, ctx)) return false;
    }
    if (const Json* keys = json::Member(doc, "shapeKeys")) {
        ReadScope scope(ctx, "shapeKeys");
        if (!ReadValue(*keys, out.shapeKeys, ctx)) return false;
        if (out.shapeKeys.size() > MaxShapeKeys)
            return ctx.Error(Str("more than ", MaxShapeKeys, " shape keys"));
        for (const auto& key : out.shapeKeys)
            if (key.size() != out.vertices.size())
                return ctx.Error(
                    Str(key.size(), " offsets in a shape key for ", out.vertices.size(), " vertices"));
    }
    ReadScope facesScope(ctx, "faces");
    if (!faces->is_array()) return ctx.Error("expected an array of faces");
    out.faces.reserve(faces->size());
    for (size_t f = 0; f < faces->size(); ++f) {
        ReadScope faceScope(ctx, std::to_string(f));
        const Json& face = (*faces)[f];
        if (!face.is_object()) return ctx.Error("expected a face {\"v\": [...]}");
        for (const auto& item : face.items())
            if (item.key() != "v" && item.key() != "color")
                return ctx.Error("unknown member '" + item.key() + "'");
        const Json* v = json::Member(face, "v");
        if (!v) return ctx.Error("a face needs \"v\"");
        Face entry;
        entry.first = int(out.corners.size());
        {
            ReadScope scope(ctx, "v");
            std::vector<int> indices;
            if (!ReadValue(*v, indices, ctx)) return false;
            if (indices.size() < 3)
                return ctx.Error(Str("a face needs at least 3 corners, has ", indices.size()));
            // Checked here because the centre, the normal, BuildTree and the renderer all index
            // vertices by these numbers without a test. The sign is tested before the cast to
            // size_t, which would turn a negative index into a huge one.
            for (size_t i = 0; i < indices.size(); ++i)
                if (indices[i] < 0 || size_t(indices[i]) >= out.vertices.size()) {
                    ReadScope corner(ctx, std::to_string(i));
                    return ctx.Error(
                        Str("vertex ", indices[i], " out of range (", out.vertices.size(), " vertices)"));
                }
            out.corners.insert(out.corners.end(), indices.begin(), indices.end());
            entry.count = int(indices.size());
        }
        if (const Json* c = json::Member(face, "color")) {
            ReadScope scope(ctx, "color");
            if (!ReadValue(*c, entry.color, ctx)) return false;
        } else if (!out.vertexColors.empty()) {
            entry.vertexColors = true;
        } else {
            entry.color = color;
        }
        Vector3 centre;
        for (int i = 0; i < entry.count; ++i)
            centre += out.vertices[size_t(out.corners[size_t(entry.first + i)])];
        // The mean of the corners. BuildTree runs the face's plane through this point, so it must
        // be set before the tree is built.
        entry.centre = centre / float(entry.count);
        out.faces.push_back(entry);
        // PolygonNormal reads the corners from out.corners, so it can only run after this face's
        // indices were inserted.
        out.faces.back().normal = PolygonNormal(out, entry.first, entry.count);
    }
    // The bounds are a sphere around the middle of the box: x from 0 to 4 puts the centre at x =
    // 2. Starting from vertices[0] is fine, as an empty list was refused above.
    Vector3 lo = out.vertices[0], hi = out.vertices[0];
    for (Vector3 p : out.vertices) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    out.boundsCentre = (lo + hi) * 0.5f;
    out.boundsRadius = 0.f;
    for (Vector3 p : out.vertices)
        out.boundsRadius = std::max(out.boundsRadius, Vector3::Distance(p, out.boundsCentre));
    // Comes last: BuildTree takes its tolerance from boundsRadius. The vertices it adds lie on
    // existing edges, so the bounds still hold afterwards.
    out.BuildTree();
    return true;
}

namespace {

// Splitting a face that crosses a plane: which side each corner lies on, within a tolerance.
enum class Side { Front, Back, On, Both };

}  // namespace

void MeshData::BuildTree() {
    nodes.clear();
    nodeFaces.clear();
    // Grows with the model so that rounding in large coordinates does not count as crossing a
    // plane: a radius of 20 gives 0.002, and a radius below 1 keeps 0.0001.
    const float eps = 1e-4f * std::max(1.f, boundsRadius);
    std::vector<int> all;
    // A unit normal has squared length 1 and a degenerate one 0, so 0.5 tells them apart whatever
    // the rounding.
    for (size_t f = 0; f < faces.size(); ++f)
        if (faces[f].normal.SqrMagnitude() > 0.5f) all.push_back(int(f));  // a degenerate face never shows
    if (all.empty()) return;

    auto distance = [&](Vector3 n, float d, int vertex) {
        return Vector3::Dot(n, vertices[size_t(vertex)]) + d;
    };
    auto classify = [&](int f, Vector3 n, float d) {
        const Face& face = faces[size_t(f)];
        bool front = false, back = false;
        for (int i = 0; i < face.count; ++i) {
            float dist = distance(n, d, corners[size_t(face.first + i)]);
            front = front || dist > eps;
            back = back || dist < -eps;
        }
        // Corners within eps count for neither side, so a face that merely touches the plane with
        // an edge is Front or Back and is not cut.
        return front && back ? Side::Both : front ? Side::Front : back ? Side::Back : Side::On;
    };
    // Appends a piece with its own corner range and centre. Colour and normal are copied, which
    // holds because a piece lies in the plane of the face it came from.
    auto addFace = [&](const Face& like, const std::vector<int>& ring) {
        Face piece = like;
        piece.first = int(corners.size());
        piece.count = int(ring.size());
        Vector3 centre;
        for (int v : ring) {
            corners.push_back(v);
            centre += vertices[size_t(v)];
        }
        piece.centre = centre / float(ring.size());
        faces.push_back(piece);
        return int(faces.size()) - 1;
    };
    // Cuts a convex face in two along the plane, adding the corners where its edges cross it.
    auto split = [&](int f, Vector3 n, float d, int& frontPiece, int& backPiece) {
        // A copy, not a reference: the first addFace grows faces and may move its storage before
        // the second one reads this face.
        Face face = faces[size_t(f)];
        std::vector<int> front, back;
        // Corners on the plane go to both pieces, and a crossing adds one new vertex to both. A
        // square 0, 1, 2, 3 at distances 1, 1, -1, -1 gets vertex 4 on edge 1-2 and 5 on edge 3-0:
        // front is 0, 1, 4, 5 and back is 4, 2, 3, 5, both still in the winding of the square.
        for (int i = 0; i < face.count; ++i) {
            int a = corners[size_t(face.first + i)], b = corners[size_t(face.first + (i + 1) % face.count)];
            float da = distance(n, d, a), db = distance(n, d, b);
            if (da >= -eps) front.push_back(a);
            if (da <= eps) back.push_back(a);
            if ((da > eps && db < -eps) || (da < -eps && db > eps)) {
                // The share of the edge at which the distance reaches zero: da = 3 and db = -1
                // give 3 / 4 = 0.75. The signs differ here and both exceed eps, so the divisor
                // cannot be zero.
                float t = da / (da - db);
                vertices.push_back(Vector3::Lerp(vertices[size_t(a)], vertices[size_t(b)], t));
                // Colours and shape key offsets must grow in step with vertices, as they are
                // looked up by the same index.
                if (!vertexColors.empty())
                    vertexColors.push_back(Color::Lerp(vertexColors[size_t(a)], vertexColors[size_t(b)], t));
                for (auto& key : shapeKeys)
                    key.push_back(Vector3::Lerp(key[size_t(a)], key[size_t(b)], t));
                int v = int(vertices.size()) - 1;
                front.push_back(v);
                back.push_back(v);
            }
        }
        // Fewer than three corners enclose no area; -1 tells build to drop that piece.
        frontPiece = front.size() >= 3 ? addFace(face, front) : -1;
        backPiece = back.size() >= 3 ? addFace(face, back) : -1;
    };
    // The splitter: of a sample of the faces, the one cutting the fewest others.
    // A face that is not quite flat can cut its own pieces again and again: the splitter always lies on its
    // own plane, and past a depth no mesh of the game needs the rest of a branch keeps its file order.
    constexpr int kDeepest = 64;
    auto build = [&](auto& self, std::vector<int> list, int depth) -> int {
        if (depth >= kDeepest) {
            Node node;
            std::sort(list.begin(), list.end());
            node.first = int(nodeFaces.size());
            node.count = int(list.size());
            nodeFaces.insert(nodeFaces.end(), list.begin(), list.end());
            nodes.push_back(node);
            return int(nodes.size()) - 1;
        }
        // Tries about 16 candidates however long the list is, since each one is classified against
        // the whole list: 100 faces give a step of 6 and 17 candidates, while up to 31 faces are
        // all tried.
        size_t step = std::max<size_t>(1, list.size() / 16);
        int best = list[0];
        long bestCost = -1;
        for (size_t c = 0; c < list.size(); c += step) {
            const Face& s = faces[size_t(list[c])];
            float d = -Vector3::Dot(s.normal, s.centre);
            long splits = 0, front = 0, back = 0;
            for (int f : list) {
                Side side = classify(f, s.normal, d);
                splits += side == Side::Both;
                front += side == Side::Front;
                back += side == Side::Back;
            }
            // A split weighs as much as an imbalance of 8 faces, because it adds geometry. One
            // split with 3 faces in front and 1 behind costs 8 + 2 = 10 and loses to no split with
            // 9 in front and none behind, which costs 9. On a tie the earlier face stays.
            long cost = splits * 8 + std::abs(front - back);
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                best = list[c];
            }
        }
        Node node;
        node.normal = faces[size_t(best)].normal;
        node.distance = -Vector3::Dot(node.normal, faces[size_t(best)].centre);
        std::vector<int> on, front, back;
        for (int f : list) {
            switch (f == best ? Side::On : classify(f, node.normal, node.distance)) {
                case Side::On:
                    // Faces in this plane that look the opposite way land here too; Walk tells
                    // them apart by comparing each normal with the node's.
                    on.push_back(f);
                    break;
                case Side::Front:
                    front.push_back(f);
                    break;
                case Side::Back:
                    back.push_back(f);
                    break;
                case Side::Both: {
                    int fp = -1, bp = -1;
                    // From here on only the pieces are passed down. The whole face stays in faces
                    // but enters no node, otherwise it would be drawn over its own pieces.
                    split(f, node.normal, node.distance, fp, bp);
                    if (fp >= 0) front.push_back(fp);
                    if (bp >= 0) back.push_back(bp);
                    break;
                }
            }
        }
        std::sort(on.begin(), on.end());  // file order; split pieces come after the faces as written
        // The node is stored before its children are built, which puts the root at index 0, where
        // ForEachFaceFarToNear starts, and keeps this node's faces in one unbroken run of
        // nodeFaces.
        int index = int(nodes.size());
        node.first = int(nodeFaces.size());
        node.count = int(on.size());
        nodeFaces.insert(nodeFaces.end(), on.begin(), on.end());
        nodes.push_back(node);
        if (!front.empty()) {
            // The recursion grows nodes and may move it, so the child's index is kept in a local
            // and the node looked up again by index afterwards.
            int child = self(self, std::move(front), depth + 1);
            nodes[size_t(index)].front = child;
        }
        if (!back.empty()) {
            int child = self(self, std::move(back), depth + 1);
            nodes[size_t(index)].back = child;
        }
        return index;
    };
    build(build, std::move(all), 0);
}

std::shared_ptr<const MeshData> MeshData::Load(const std::string& path, std::string& error) {
    if (!Resources::Exists(path)) {
        error = "no mesh '" + path + "' (" + Resources::FileName(path) + ")";
        return nullptr;
    }
    auto json = Resources::LoadJson(path, error);
    if (!json) return nullptr;
    // The parsed document is cached by the resources; the mesh built from it is kept beside it.
    struct Entry {
        // Holding the document keeps its address from being reused, so an equal pointer in Load
        // really means the same parsed document and a different one means it was read anew.
        std::shared_ptr<const Json> json;
        std::shared_ptr<const MeshData> mesh;
    };
    static std::map<std::string, Entry> cache;
    std::string full = Resources::FullPath(path);
    Entry& entry = cache[full];
    if (entry.json == json && entry.mesh) return entry.mesh;
    auto mesh = std::make_shared<MeshData>();
    mesh->path = path;
    ReadContext ctx(Resources::FileName(path));
    if (!Read(*json, *mesh, ctx)) {
        error = ctx.ErrorLine();
        // Leaves no entry for a file that failed, neither an empty one nor an older mesh, so the
        // next call tries again.
        cache.erase(full);
        return nullptr;
    }
    // Replaces the mesh of an older document; whoever still holds that one keeps it alive through
    // its shared pointer.
    entry = {json, mesh};
    return mesh;
}

bool ReadValue(const Json& j, std::shared_ptr<const MeshData>& out, ReadContext& ctx) {
    std::string path;
    if (!ReadValue(j, path, ctx)) return false;
    if (path.empty()) {
        out = nullptr;
        return true;
    }
    std::string error;
    out = MeshData::Load(path, error);
    if (out) return true;
    // A file that is there but broken names itself; a missing one is an error at the field.
    return Resources::Exists(path) ? ctx.Fail(error) : ctx.Error(error);
}

}  // namespace engine
