#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace game {

// Fits the level camera to the screen. Levels are framed for a 1.77:1 landscape view of half-height
// _size; a narrower screen sees the same width and so more height (above the framed view: the ground keeps
// to the bottom edge), a wider one keeps _size. It fits again whenever the window changes size.
class CameraController : public engine::Component {
public:
    ENGINE_COMPONENT(CameraController)

    static constexpr float FramedAspect = 1.77f;
    // The half-height that shows the framed level on a screen of the given pixels.
    static float FittedSize(float size, engine::Vector2 screen);

    void Awake() override;
    // The framed half-height, which the fitted camera shows at least.
    float Size() const { return _size; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_size", &CameraController::_size);
        b.Field("_camera", &CameraController::_camera);
    }

private:
    void Fit();

    float _size = 5.f;
    engine::Ref<engine::Camera> _camera;
    float _framedY = 0.f;           // the camera's height as the level frames it
    engine::Subscription _resized;  // a window resized while the level runs is fitted again
};

}  // namespace game
