/*
 * Runs a look with up to two eyes, which Stop hides and each LookAt shows again through BeginLook.
 * StopLook also forgets the point and switches off the whole object.
 */
#include "game/level/CharacterLookAt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterLookAt);

std::vector<engine::Transform*> CharacterLookAt::Eyes() const {
    std::vector<engine::Transform*> eyes;
    // An unset eye is left out, so callers can use each pointer without a check.
    for (const auto& eye : {_eye1, _eye2})
        if (eye) eyes.push_back(eye.Get());
    return eyes;
}

void CharacterLookAt::LookAt(engine::Vector3 point, float time, bool scaleUp) {
    _lookAtPlace = point;
    BeginLook(time, scaleUp);
}

void CharacterLookAt::LookAt(engine::Transform& target, float time) {
    _lookAt = &target;
    BeginLook(time, true);
}

void CharacterLookAt::Stop() {
    _lookAt = nullptr;
    ShowEyes(false);
}

void CharacterLookAt::StopLook() {
    _lookAt = nullptr;
    _lookAtPlace = {};
    gameObject().SetActive(false);
}

}  // namespace game
