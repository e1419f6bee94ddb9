/*
 * Plays the state once from _time; Destroy takes only this component, not its object.
 */
#include "game/level/AnimatorPlayPercent.h"

#include "engine/core/World.h"
#include "engine/tween/Animator.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AnimatorPlayPercent);

void AnimatorPlayPercent::Start() {
    if (auto* animator = _animator.Get()) animator->Play(_name, 0, _time);
    engine::Destroy(this);
}

}  // namespace game
