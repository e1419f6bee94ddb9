#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix.h"
#include "engine/render/Graphics.h"
#include "engine/render/Perspective.h"

namespace engine {

class Camera;
class SortingGroup;
struct Mesh;

// What a visual needs to draw itself for one camera.
struct DrawContext {
    Graphics& graphics;
    const Camera* camera;     // none in a canvas pass
    Matrix4x4 worldToScreen;  // world units to screen pixels; under a perspective camera, to its own space
    float pixelsPerUnit;      // under a perspective camera, at the depth of the visual being drawn
    PerspectiveDrawer* perspective = nullptr;  // set under a perspective camera

    // Draws flat triangles through toScreen (worldToScreen times the visual's own matrix): straight to
    // the screen, or projected under a perspective camera. The keeper is only used on the screen.
    void DrawMesh(const Mesh& mesh, const Matrix4x4& toScreen, Color tint, const Texture* texture,
                  std::vector<Vertex>& scratch, KeptTriangles* keep = nullptr);
    // Lines, trails and particles are flat in world x-y; under a perspective camera they lie in the plane
    // z = worldZ (their object's). The matrix that draws them.
    Matrix4x4 FlatWorldToScreen(float worldZ) const;
};

// The sorting layers, back to front. Data, so a game can name its own.
class SortingLayers {
public:
    static const std::vector<std::string>& Names();
    static void SetNames(std::vector<std::string> names);
    static int IndexOf(const std::string& name);  // -1 when unknown
};

// Base of everything a camera draws: sprites, lines, trails, particles, meshes. Drawn by sorting layer,
// then order in layer, then (under a perspective camera) depth, far first, then creation order.
class Renderer : public Component {
public:
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Appends this visual's triangles for one camera.
    virtual void Render(DrawContext& ctx) = 0;
    // The world point whose depth orders this visual under a perspective camera.
    virtual Vector3 DepthPoint() const;
    // The nearest enabled SortingGroup on this object or above it; null without one.
    SortingGroup* Group();

protected:
    template <class B>
    static void ReflectRenderer(B& b) {
        b.Field("_sortingLayerName", &Renderer::_sortingLayerName);
        b.Field("_sortingOrder", &Renderer::_sortingOrder);
    }

    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;

private:
    friend class RenderSystem;
    Ref<SortingGroup> _group;
    unsigned long _groupVersion = ~0ul;
    // The camera pass filter's answer for this visual, and the hierarchy it was given for.
    bool _leftToPass = false;
    unsigned long _leftToPassVersion = ~0ul;
};

}  // namespace engine
