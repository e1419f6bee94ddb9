/*
 * Runs one look over a list of eyes of any length: Eyes collects those that are set, and the base
 * class shows, pulses and turns them together. Stop hides the eyes, while StopLook also forgets
 * the point and switches off the whole object.
 */
#include "game/level/CharacterLookAtMultiply.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterLookAtMultiply);

std::vector<engine::Transform*> CharacterLookAtMultiply::Eyes() const {
    std::vector<engine::Transform*> eyes;
    for (const auto& eye : _eyes)
        if (eye) eyes.push_back(eye.Get());
    return eyes;
}

void CharacterLookAtMultiply::LookAt(engine::Vector3 point, float time, bool) {
    _lookAtPlace = point;
    BeginLook(time, true);
}

void CharacterLookAtMultiply::LookAt(engine::Transform& target, float time) {
    _lookAt = &target;
    BeginLook(time, true);
}

void CharacterLookAtMultiply::Stop() {
    _lookAt = nullptr;
    ShowEyes(false);
}

void CharacterLookAtMultiply::StopLook() {
    _lookAt = nullptr;
    _lookAtPlace = {};
    gameObject().SetActive(false);
}

}  // namespace game
