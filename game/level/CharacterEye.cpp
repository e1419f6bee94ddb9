/*
 * Aims a single eye through the shared look code: each LookAt stores its target and calls
 * BeginLook, while StopLook forgets both the followed object and the point.
 */
#include "game/level/CharacterEye.h"

#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterEye);

std::vector<engine::Transform*> CharacterEye::Eyes() const {
    if (!_eye) return {};
    return {_eye.Get()};
}

void CharacterEye::LookAt(engine::Vector3 point, float time, bool scaleUp) {
    _lookAtPlace = point;
    BeginLook(time, scaleUp);
}

void CharacterEye::LookAt(engine::Transform& target, float time) {
    _lookAt = &target;
    BeginLook(time, true);
}

void CharacterEye::StopLook() {
    _lookAt = nullptr;
    _lookAtPlace = {};
}

}  // namespace game
