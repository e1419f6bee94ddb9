#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

// Sets an animator's speed on the first frame, then removes itself.
class AnimatorPlaySpeed : public engine::Component {
public:
    ENGINE_COMPONENT(AnimatorPlaySpeed)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_animator", &AnimatorPlaySpeed::_animator).Field("_speed", &AnimatorPlaySpeed::_speed);
    }

private:
    void Start() override;

    engine::Ref<engine::Animator> _animator;
    float _speed = 1.f;
};

}  // namespace game
