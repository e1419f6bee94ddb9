#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/level/SinOffset.h"

namespace game {

// A decoration motion: makes its object pulse, growing and shrinking its local scale on a sine of the game
// clock (the heart over a new couple).
class AnimationSinScale : public engine::Component {
public:
    ENGINE_COMPONENT(AnimationSinScale)

    void Update() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_speed", &AnimationSinScale::_speed);
        b.Field("_amount", &AnimationSinScale::_amount);
    }

private:
    float _speed = 8.f;
    float _amount = 0.1f;
    SinOffset _offset;
};

}  // namespace game
