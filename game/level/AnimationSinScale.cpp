/*
 * Runs the local scale through _offset each frame, with x and y as the axis.
 */
#include "game/level/AnimationSinScale.h"

#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AnimationSinScale);

void AnimationSinScale::Update() {
    transform().SetLocalScale(_offset.Step(transform().LocalScale(), {1.f, 1.f, 0.f}, _amount, _speed));
}

}  // namespace game
