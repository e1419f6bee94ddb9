/*
 * Drives two nested transforms separately, the pivot in world space and the camera in local space,
 * so a pan leaves the zoom offset alone.
 */
#include "game/city/CityCamera.h"

#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CityCamera);

void CityCamera::MoveOuter(engine::Vector3 p) {
    transform().SetPosition(p);
}

void CityCamera::MoveInner(engine::Vector3 p) {
    if (_camera) _camera->transform().SetLocalPosition(p);
}

engine::Vector3 CityCamera::Outer() const {
    return transform().Position();
}

engine::Vector3 CityCamera::Inner() const {
    // Without a camera this yields a default vector.
    return _camera ? _camera->transform().LocalPosition() : engine::Vector3{};
}

}  // namespace game
