#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace game {

// Binds a canvas that has no camera to the main camera (a canvas that lives in the level's world).
class CanvasCameraMain : public engine::Component {
public:
    ENGINE_COMPONENT(CanvasCameraMain)

    void RefreshCamera();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_canvas", &CanvasCameraMain::_canvas);
    }

private:
    void Start() override { RefreshCamera(); }

    engine::Ref<engine::Canvas> _canvas;
};

}  // namespace game
