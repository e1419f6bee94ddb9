/*
 * Each late update copies the main camera's rotation onto its own object; without a main camera
 * the rotation stays.
 */
#include "game/level/LookAtCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LookAtCamera);

void LookAtCamera::LateUpdate() {
    if (auto* camera = engine::Camera::Main()) transform().SetRotation(camera->transform().Rotation());
}

}  // namespace game
