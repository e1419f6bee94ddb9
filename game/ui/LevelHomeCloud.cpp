/*
 * Remembers the start position, then chains random round trips, each started by the completion of
 * the one before.
 */
#include "game/ui/LevelHomeCloud.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelHomeCloud);

void LevelHomeCloud::Start() {
    originPosition = transform().LocalPosition();
    // Drift divides by a random speed, so a speed of 0 must not reach it.
    if (_range > 0.f && _speed > 0.f) Drift();
}

void LevelHomeCloud::Drift() {
    float angle = engine::Random::Range(0.f, 2.f * float(M_PI));
    engine::Vector3 target = originPosition + engine::Vector3{std::cos(angle), std::sin(angle), 0.f} * _range;
    // The pace lies between half and full _speed: range 20 and speed 1 give legs of 20 to 40 s.
    float leg = _range / engine::Random::Range(_speed * 0.5f, _speed);
    engine::DOSequence()
        .Append(engine::DOLocalMove(transform(), target, leg).SetEase(engine::Ease::InOutSine))
        .Append(engine::DOLocalMove(transform(), originPosition, leg).SetEase(engine::Ease::InOutSine))
        .SetLink(*this)
        .OnComplete([this] { Drift(); });
}

}  // namespace game
