#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace game {

// Binds a canvas that has no camera to the UI camera of the scene (or the main one).
class CanvasCameraFinder : public engine::Component {
public:
    ENGINE_COMPONENT(CanvasCameraFinder)

    void RefreshCamera();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_canvas", &CanvasCameraFinder::_canvas);
    }

private:
    void Start() override { RefreshCamera(); }

    engine::Ref<engine::Canvas> _canvas;
};

}  // namespace game
