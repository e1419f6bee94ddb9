#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "game/level/SinOffset.h"

namespace game {

// A decoration motion: rocks its object about an axis (local Euler angles, degrees) on a sine of the game
// clock.
class AnimationSinRotate : public engine::Component {
public:
    ENGINE_COMPONENT(AnimationSinRotate)

    void SetSpeed(float speed) { _speed = speed; }
    void SetMaxAngle(float value) { _maxAngle = value; }
    void SetAxis(engine::Vector3 axis) { _axis = axis; }

    void Update() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_speed", &AnimationSinRotate::_speed);
        b.Field("_maxAngle", &AnimationSinRotate::_maxAngle);
        b.Field("_axis", &AnimationSinRotate::_axis);
    }

private:
    float _speed = 1.f;
    float _maxAngle = 1.f;
    engine::Vector3 _axis{0.f, 1.f, 0.f};
    SinOffset _offset;
};

}  // namespace game
