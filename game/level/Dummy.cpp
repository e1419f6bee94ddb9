/*
 * Switches the dummy on at creation and answers both position queries with its transform's
 * position, so Center and LowePosition coincide.
 */
#include "game/level/Dummy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Dummy);

void Dummy::Awake() {
    _object = &gameObject();
    _isActive = true;
}

engine::Vector3 Dummy::Center() const {
    return transform().Position();
}

engine::Vector3 Dummy::LowePosition() const {
    return transform().Position();
}

}  // namespace game
