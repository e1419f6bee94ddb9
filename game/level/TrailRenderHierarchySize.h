#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/render/TrailRenderer.h"

namespace game {

// Sizes a trail to the object it follows: on the first frame its width multiplier becomes the mean of the
// trail's world scale in x and y, so a big arrow leaves a broad trail and a small one a thin trail. With
// no trail named, it sizes the one on its own object.
class TrailRenderHierarchySize : public engine::Component {
public:
    ENGINE_COMPONENT(TrailRenderHierarchySize)

    void Start() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_render", &TrailRenderHierarchySize::_render);
    }

private:
    engine::Ref<engine::TrailRenderer> _render;
};

}  // namespace game
