#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"

// The ways to start a tween. Each starts at once in the running world (its first step is the next
// Animate), takes the current value as its start when its delay ends, and is found by its target
// (the transform or the visual) for Tween::Kill(target). Durations are in seconds.
namespace engine {

// How Euler rotations travel: the short way round each axis, or exactly to the angles given (spins).
enum class RotateMode { Fast, FastBeyond360 };

Tween DOMove(Transform& t, Vector3 to, float duration);
Tween DOMoveX(Transform& t, float to, float duration);
Tween DOMoveY(Transform& t, float to, float duration);
Tween DOMoveZ(Transform& t, float to, float duration);
Tween DOLocalMove(Transform& t, Vector3 to, float duration);
Tween DOLocalMoveX(Transform& t, float to, float duration);
Tween DOLocalMoveY(Transform& t, float to, float duration);
Tween DOLocalMoveZ(Transform& t, float to, float duration);
Tween DOAnchorPos(AnchoredPositionTarget& t, Vector2 to, float duration);
Tween DOAnchorPosX(AnchoredPositionTarget& t, float to, float duration);
Tween DOAnchorPosY(AnchoredPositionTarget& t, float to, float duration);

Tween DOScale(Transform& t, Vector3 to, float duration);  // local scale
Tween DOScale(Transform& t, float to, float duration);    // the same on every axis
Tween DOScaleX(Transform& t, float to, float duration);
Tween DOScaleY(Transform& t, float to, float duration);
Tween DOScaleZ(Transform& t, float to, float duration);

Tween DORotate(Transform& t, Vector3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, Vector3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);

Tween DOColor(ColorTarget& t, Color to, float duration);
Tween DOFade(AlphaTarget& t, float to, float duration);
Tween DOFillAmount(FillTarget& t, float to, float duration);

// Any value through a getter and a setter: T is float, Vector2, Vector3 or Color. Call SetTarget or
// SetLink with the object the setter writes to, so the tween dies with it.
template <class T>
Tween DOTo(std::function<std::type_identity_t<T>()> getter,
           std::function<void(std::type_identity_t<T>)> setter, T to, float duration);

// Shakes the local position around where it stands when the shake starts and comes back there at the end.
// strength is the largest offset on each axis; vibrato the number of jolts per second; randomness (0 to
// 180 degrees) how far each jolt's direction may turn from the opposite of the last; with fadeOut the jolts
// shrink to nothing. The shake runs linearly in time unless given another ease. Draws use Random.
Tween DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90.f, bool fadeOut = true);
Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato = 10, float randomness = 90.f,
                      bool fadeOut = true);

Sequence DOSequence();
// Calls back after a delay (scaled time unless ignoreTimeScale); a tween, so Kill and SetLink apply.
Tween DODelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale = false);

}  // namespace engine
