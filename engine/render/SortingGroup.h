#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {

// Makes every renderer on its object and below sort as one item: by the group's sorting layer and order
// (and, under a perspective camera, the depth of its object), and by their own layer and order inside (a
// figure made of many sprites stands whole in front of or behind a house, a rider whole in its seat).
class SortingGroup : public Component {
public:
    ENGINE_COMPONENT(SortingGroup)

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void OnEnable() override;
    void OnDisable() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_sortingLayerName", &SortingGroup::_sortingLayerName);
        b.Field("_sortingOrder", &SortingGroup::_sortingOrder);
    }

private:
    friend class RenderSystem;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    // Where the renderer pass that last met the group placed it.
    unsigned long _passStamp = 0;
    int _passKey = 0;
    int _passLayer = 0;
    float _passDepth = 0.f;
    // The same for the flat (orthographic) order.
    unsigned long _flatStamp = 0;
    int _flatKey = 0;
};

}  // namespace engine
