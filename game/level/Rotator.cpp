/*
 * Adds the axis times the frame time to the Euler angles: 90 degrees at 0.02 seconds adds 1.8.
 */
#include "game/level/Rotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Rotator);

void Rotator::Update() {
    float dt = _unscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    transform().SetEulerAngles(transform().EulerAngles() + _axis * dt);
}

}  // namespace game
