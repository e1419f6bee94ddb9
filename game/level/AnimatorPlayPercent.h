#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

// Starts an animator's state part way through on the first frame, so copies of one object do not move in
// step; then removes itself.
class AnimatorPlayPercent : public engine::Component {
public:
    ENGINE_COMPONENT(AnimatorPlayPercent)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_animator", &AnimatorPlayPercent::_animator)
            .Field("_name", &AnimatorPlayPercent::_name)
            .Field("_time", &AnimatorPlayPercent::_time);
    }

private:
    void Start() override;

    engine::Ref<engine::Animator> _animator;
    std::string _name;
    float _time = 0.f;
};

}  // namespace game
