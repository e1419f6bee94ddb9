/*
 * Each LateUpdate gives the object the main camera's rotation, or just its heading when upright.
 */
#include "engine/render/Billboard.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Billboard);

void Billboard::LateUpdate() {
    Camera* camera = Camera::Main();
    if (!camera) return;
    const Transform& eye = camera->transform();
    if (!_upright) {
        transform().SetRotation(eye.Rotation());
        return;
    }
    Vector3 forward = eye.Forward();
    forward.y = 0.f;
    // A camera looking straight down, (0, -1, 0), flattens to zero and has no heading, so world
    // forward is used.
    transform().SetRotation(Quaternion::LookRotation(forward == Vector3{} ? Vector3::Forward() : forward));
}

}  // namespace engine
