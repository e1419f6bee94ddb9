#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "game/level/SinOffset.h"

namespace game {

// A decoration motion: moves its object to and fro along an axis (local position) on a sine of the game
// clock.
class AnimationSinMove : public engine::Component {
public:
    ENGINE_COMPONENT(AnimationSinMove)

    void SetSpeed(float speed) { _speed = speed; }
    void SetMaxDistance(float value) { _maxDistance = value; }
    void SetAxis(engine::Vector3 axis) { _axis = axis; }

    void Update() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_speed", &AnimationSinMove::_speed);
        b.Field("_maxDistance", &AnimationSinMove::_maxDistance);
        b.Field("_axis", &AnimationSinMove::_axis);
    }

private:
    float _speed = 1.f;
    float _maxDistance = 1.f;
    engine::Vector3 _axis{0.f, 1.f, 0.f};
    SinOffset _offset;
};

}  // namespace game
