/*
 * Runs the local Euler angles through _offset each frame and writes the result back.
 */
#include "game/level/AnimationSinRotate.h"

#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AnimationSinRotate);

void AnimationSinRotate::Update() {
    transform().SetLocalEulerAngles(_offset.Step(transform().LocalEulerAngles(), _axis, _maxAngle, _speed));
}

}  // namespace game
