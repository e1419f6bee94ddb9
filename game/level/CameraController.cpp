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
    return std::max(size, size * FramedAspect * screen.y / screen.x);
}

void CameraController::Awake() {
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
    camera->SetOrthographicSize(FittedSize(_size, camera->PixelSize()));
}

}  // namespace game
