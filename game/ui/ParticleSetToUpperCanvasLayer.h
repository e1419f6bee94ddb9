#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace game {

// Keeps an effect inside a window drawn above that window's canvas, whatever order the window manager
// gives the canvas.
class ParticleSetToUpperCanvasLayer : public engine::Component {
public:
    ENGINE_COMPONENT(ParticleSetToUpperCanvasLayer)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_canvas", &ParticleSetToUpperCanvasLayer::_canvas)
            .Field("_particle", &ParticleSetToUpperCanvasLayer::_particle);
    }

    // The order an effect of original order gets under a canvas of the given order.
    static int UpperOrder(int original, int canvasOrder);

private:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Renderer> _particle;
    int _currentLayer = 0;
    int _originalLayer = 0;
};

}  // namespace game
