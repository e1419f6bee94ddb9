#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix.h"
#include "engine/render/Graphics.h"

namespace engine {

class Camera;

// What a visual needs to draw itself for one camera.
struct DrawContext {
    Graphics& graphics;
    const Camera* camera;     // none in a canvas pass
    Matrix4x4 worldToScreen;  // world units to screen pixels
    float pixelsPerUnit;
};

// The sorting layers, back to front. Data, so a game can name its own.
class SortingLayers {
public:
    static const std::vector<std::string>& Names();
    static void SetNames(std::vector<std::string> names);
    static int IndexOf(const std::string& name);  // -1 when unknown
};

// Base of everything a camera draws: sprites, lines, trails, particles. Drawn by sorting layer, then order
// in layer, then creation order.
class Renderer : public Component {
public:
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Appends this visual's triangles for one camera.
    virtual void Render(DrawContext& ctx) = 0;
    // Whether Render would now draw exactly what it drew last time (then a picture of the frame behind it
    // may stand in for it).
    virtual bool DrawsAsLastTime(DrawContext&) { return false; }

protected:
    template <class B>
    static void ReflectRenderer(B& b) {
        b.Field("_sortingLayerName", &Renderer::_sortingLayerName);
        b.Field("_sortingOrder", &Renderer::_sortingOrder);
    }

    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
};

}  // namespace engine
