/*
 * Sizes an orthographic camera to the window and shifts it so that the bottom edge of the view
 * stays put, once in Awake and again on each size change.
 */
#include "game/level/CameraController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CameraController);

float CameraController::FittedSize(float size, engine::Vector2 screen) {
    if (screen.x <= 0.f || screen.y <= 0.f) return size;
    // For size 5, a square screen needs 5 * 1.77 = 8.85; at 1920x1080 the product is about 4.98,
    // so 5 is kept.
    return std::max(size, size * FramedAspect * screen.y / screen.x);
}

void CameraController::Awake() {
    engine::Camera* camera = _camera ? _camera.Get() : gameObject().GetComponent<engine::Camera>();
    // Taken before the first Fit moves the camera. Later fits start from this height, so their
    // shifts do not add up.
    if (camera) _framedY = camera->transform().Position().y;
    Fit();
    if (auto* render = gameObject().GetWorld()->FindSystem<engine::RenderSystem>())
        _resized = render->OutputSizeChanged.Subscribe([this](int, int) { Fit(); });
}

void CameraController::Fit() {
    engine::Camera* camera = _camera ? _camera.Get() : gameObject().GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Error("CameraController on " + gameObject().Name + " has no camera");
        return;
    }
    float size = FittedSize(_size, camera->PixelSize());
    camera->SetOrthographicSize(size);
    // The ground stays at the bottom of the screen: a taller view shows more sky, not the level's underside.
    engine::Vector3 at = camera->transform().Position();
    // At size 8.85 over a framed 5 the camera rises 3.85, leaving the bottom edge at _framedY - 5.
    camera->transform().SetPosition({at.x, _framedY + size - _size, at.z});
}

}  // namespace game
