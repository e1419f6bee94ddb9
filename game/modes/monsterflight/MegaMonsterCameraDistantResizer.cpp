/*
 * Rescales the object each frame from its distance to the main camera, which is looked up once in
 * Start.
 */
#include "game/modes/monsterflight/MegaMonsterCameraDistantResizer.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MegaMonsterCameraDistantResizer);

void MegaMonsterCameraDistantResizer::Start() {
    _camera = engine::Camera::Main();
    _originalScale = transform().LocalScale();
}

void MegaMonsterCameraDistantResizer::Update() {
    if (!_camera) return;
    float d = engine::Vector3::Distance(transform().Position(), _camera->transform().Position());
    float span = _maxDistance - _minDistance;
    // With the default fields, a distance of 550 gives 450 / 900 = 0.5, so 1.5 times the original
    // size; a zero span adds nothing.
    float s = _maxScale * engine::mathf::Clamp01(span != 0.f ? (d - _minDistance) / span : 0.f);
    transform().SetLocalScale(_originalScale * (1.f + s));
}

}  // namespace game
