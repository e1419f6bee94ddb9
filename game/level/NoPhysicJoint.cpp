/*
 * Fakes a pendulum by easing two values each late update: a velocity opposite to the object's own
 * movement, with gravity added, and a spin taken from how fast the Connected axis turns. The Max
 * fields are the targets, the Current fields follow them, and together they set the object's z
 * angle. Start has to record the first position and axis, since each frame is measured against the
 * last.
 */
#include "game/level/NoPhysicJoint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NoPhysicJoint);

namespace {

float Approach(float from, float to, float k) {
    return from + (to - from) * k;
}

engine::Vector3 Approach(engine::Vector3 from, engine::Vector3 to, float k) {
    return from + (to - from) * k;
}

float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
    // The lower bound keeps a zero-length vector from dividing by zero, and the clamp below keeps
    // rounding from pushing acos out of its range.
    float d = engine::Vector3::Dot(a, b) / std::max(a.Magnitude() * b.Magnitude(), 1e-6f);
    return std::acos(std::clamp(d, -1.f, 1.f)) * engine::mathf::Rad2Deg;
}

}  // namespace

void NoPhysicJoint::Start() {
    _lastPos = transform().Position();
    _lastRotate = transform().Rotation();
    // This holds a world point the decoration aims at, not an angle, so it begins at the object's
    // own position.
    _currentRotation = _lastPos;
    if (Connected) _lastAngle = Connected->Right();
}

// Nothing swings while the game is paused: a zero step would divide by zero.
void NoPhysicJoint::LateUpdate() {
    float dt = engine::Time::DeltaTime();
    if (dt <= 0.f) return;
    // Capped at 1 so that a very long frame reaches the target without overshooting it.
    float k = std::clamp(dt, 0.f, 1.f);
    engine::Vector3 axis = Connected ? Connected->Right() : engine::Vector3::Right();
    if (axis == _lastAngle) {
        MaxRotateVelocity = Approach(MaxRotateVelocity, 0.f, k);
    } else {
        // Degrees per second: a turn of 3 degrees in 0.02 seconds gives 150.
        MaxRotateVelocity = AngleBetween(_lastAngle, axis) / dt;
        _lastAngle = axis;
    }
    MaxRotateVelocity -= MaxRotateVelocity * dt;
    CurrentRotateVelocity = Approach(CurrentRotateVelocity, MaxRotateVelocity, k);

    engine::Vector3 pos = transform().Position();
    if (pos == _lastPos) {
        MaxVelocity.x = Approach(MaxVelocity.x, 0.f, k);
        MaxVelocity.z = Approach(MaxVelocity.z, 0.f, k);
    } else {
        transform().SetRotation(_lastRotate);
        // Points against the movement so the decoration trails behind: 0.1 to the right in 0.02
        // seconds gives an x of -5.
        MaxVelocity = (_lastPos - pos) / dt;
        _lastRotate = transform().Rotation();
        _lastPos = pos;
    }
    MaxVelocity.y -= 9.8f * dt;
    CurrentVelocity = Approach(CurrentVelocity, MaxVelocity, k);

    _rotationTarget = pos + CurrentVelocity;
    _currentRotation = Approach(_currentRotation, _rotationTarget, std::clamp(15.f * dt, 0.f, 1.f));
    engine::Vector3 d = _currentRotation - pos;
    float angle = std::atan2(d.y, d.x) * engine::mathf::Rad2Deg;
    // Straight down is -90 degrees from atan2, so adding 90 makes a decoration at rest hang at
    // zero.
    transform().SetEulerAngles({0.f, 0.f, angle + CurrentRotateVelocity + 90.f});
}

}  // namespace game
