/*
 * Runs the local position through _offset each frame and writes the result back.
 */
#include "game/level/AnimationSinMove.h"

#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AnimationSinMove);

void AnimationSinMove::Update() {
    transform().SetLocalPosition(_offset.Step(transform().LocalPosition(), _axis, _maxDistance, _speed));
}

}  // namespace game
