/*
 * Keeps the shared list of sorting layer names and the drawing helpers that renderers have in
 * common. A mesh goes either through the perspective drawer or straight to the screen, depending
 * on the context, and each renderer finds its sorting group by walking up its parents.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Geometry.h"
#include "engine/render/SortingGroup.h"

namespace engine {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> names{"Background", "Default", "Foreground", "UI"};
    return names;
}
}  // namespace

const std::vector<std::string>& SortingLayers::Names() {
    return Layers();
}

void SortingLayers::SetNames(std::vector<std::string> names) {
    Layers() = std::move(names);
}

int SortingLayers::IndexOf(const std::string& name) {
    const auto& names = Layers();
    // The position is the drawing rank: with the starting names "Background" gives 0 and "UI"
    // gives 3.
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : int(it - names.begin());
}

void DrawContext::DrawMesh(const Mesh& mesh, const Matrix4x4& toScreen, Color tint, const Texture* texture,
                           std::vector<Vertex>& scratch, KeptTriangles* keep) {
    if (perspective)
        perspective->DrawMesh(graphics, mesh, toScreen, tint, texture);
    else
        mesh.Draw(graphics, toScreen, tint, texture, scratch, keep);
}

Matrix4x4 DrawContext::FlatWorldToScreen(float worldZ) const {
    if (!perspective) return worldToScreen;
    // The rightmost matrix applies first, so a flat point (x, y, 0) moves to (x, y, worldZ) before
    // the camera's matrix sees it.
    return worldToScreen * Matrix4x4::TRS({0.f, 0.f, worldZ}, Quaternion::Identity(), Vector3::One());
}

SortingGroup* Renderer::Group() {
    // The walk is repeated only after the hierarchy version changes; finding no group is
    // remembered too.
    if (_groupVersion != Transform::HierarchyVersion()) {
        _groupVersion = Transform::HierarchyVersion();
        _group = nullptr;
        for (Transform* t = &transform(); t; t = t->Parent()) {
            auto* group = t->gameObject().GetComponent<SortingGroup>();
            if (group && group->Enabled()) {
                _group = group;
                break;
            }
        }
    }
    return _group.Get();
}

Vector3 Renderer::DepthPoint() const {
    return transform().Position();
}

}  // namespace engine
