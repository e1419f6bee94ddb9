/*
 * Hands _speed to the animator once, or logs an error when there is none; the component goes away
 * in both cases.
 */
#include "game/level/AnimatorPlaySpeed.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Animator.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AnimatorPlaySpeed);

void AnimatorPlaySpeed::Start() {
    if (auto* animator = _animator.Get())
        animator->SetSpeed(_speed);
    else
        engine::Log::Error(engine::World::Get().ActiveSceneName() + "No animator on ");
    engine::Destroy(this);
}

}  // namespace game
