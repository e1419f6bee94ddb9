/*
 * Turns requests such as move, fade, rotate or shake into tween cores and registers them with the
 * TweenSystem, which owns them; the caller gets a handle built on a weak pointer. Most cores hold
 * a getter and a setter made from lambdas over the target. The getter is read when the delay ends,
 * or earlier by From, and Render then writes a value between start and end through the setter.
 * Rotations adjust their end value once the start is known, and shakes follow a path of random
 * points instead.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

float Plus(float a, float b) {
    return a + b;
}
Vector2 Plus(Vector2 a, Vector2 b) {
    return a + b;
}
Vector3 Plus(Vector3 a, Vector3 b) {
    return a + b;
}
Color Plus(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// Unclamped, so Back and Elastic overshoot and incremental loops carry on past the end.
float Mix(float a, float b, float t) {
    return mathf::LerpUnclamped(a, b, t);
}
Vector2 Mix(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
Vector3 Mix(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// A tween of one value between its start and end, read and written through the target's accessors.
template <class T>
class ValueTween : public detail::TweenCore {
public:
    // Until the start is captured, the end holds what the caller passed, which is an offset when
    // the tween is relative.
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end)
        : _get(std::move(get)), _set(std::move(set)), _end(end) {}

    // Swaps the direction: with a current value of 3 and an end of 10 the tween runs from 10 to 3,
    // or from 13 to 3 when relative. It does nothing after the start, on a second call or when a
    // target has died.
    void From(bool isRelative) override {
        if (started || _captured || !TargetsAlive()) return;
        T current = _get();
        _start = isRelative ? Plus(current, _end) : _end;
        _end = current;
        _captured = true;
        // Written at once, so the target already shows the start value while the delay runs.
        _set(_start);
    }

protected:
    void Capture() override {
        // From has already fixed both ends, and reading again would take the value it wrote for
        // the original one.
        if (_captured) return;
        _captured = true;
        _start = _get();
        // A start of 3 and a relative end of 5 give 8. This comes before Shape, which expects an
        // absolute end.
        if (relative) _end = Plus(_start, _end);
        Shape(_start, _end);
    }
    virtual void Shape(T, T&) {}  // adjusts the end once the start is known

    void Render(int loopIndex, double local, bool) override {
        // A zero duration goes straight to the end value and avoids dividing by zero.
        float e = duration > 0.f ? EvaluateEase(ease, float(local / duration)) : 1.f;
        // Incremental loops go on from where the last one stopped: in loop 2 at half way k is 2.5,
        // so a tween from 0 to 10 shows 25.
        float k = loopType == LoopType::Incremental ? float(loopIndex) + e : e;
        _set(Mix(_start, _end, k));
    }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
    T _start{};
    T _end;
    bool _captured = false;
};

// Euler angles the short way round each axis, unless told to turn exactly as far as asked.
class RotateTween final : public ValueTween<Vector3> {
public:
    RotateTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, RotateMode mode)
        : ValueTween(std::move(get), std::move(set), end), _mode(mode) {}

protected:
    void Shape(Vector3 start, Vector3& end) override {
        // A relative turn keeps its full amount; shortening it would turn 270 degrees into -90.
        if (_mode != RotateMode::Fast || relative) return;
        // From 350 to 10 the difference is +20, so the end becomes 370 and the mix passes through
        // 360 instead of turning back 340 degrees.
        end = {start.x + mathf::DeltaAngle(start.x, end.x), start.y + mathf::DeltaAngle(start.y, end.y),
               start.z + mathf::DeltaAngle(start.z, end.z)};
    }

private:
    RotateMode _mode;
};

// A shake: a path of jolts around the start value, drawn once when the shake starts, ending at the start.
class ShakeTween final : public detail::TweenCore {
public:
    ShakeTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 strength, int vibrato,
               float randomness, bool fadeOut)
        : _get(std::move(get)),
          _set(std::move(set)),
          _strength(strength),
          _vibrato(std::max(1, vibrato)),
          _randomness(std::clamp(randomness, 0.f, 180.f)),
          _fadeOut(fadeOut) {
        ease = Ease::Linear;
    }

protected:
    void Capture() override {
        if (_captured) return;
        _captured = true;
        _start = _get();
        // A vibrato of 10 over 0.5 seconds gives 5 jolts; very short shakes still get 2.
        int jolts = std::max(2, int(std::lround(float(_vibrato) * duration)));
        // One point more than there are jolts, for the final return to the start.
        _points.assign(size_t(jolts) + 1, Vector3{});
        // Each jolt goes roughly the other way from the last, turned by up to randomness degrees.
        float angle = Random::Range(0.f, 360.f);
        for (int i = 0; i < jolts; ++i) {
            // With 5 jolts the strength falls as 1, 0.8, 0.6, 0.4, 0.2, and the extra point brings
            // it to zero.
            float k = _fadeOut ? 1.f - float(i) / float(jolts) : 1.f;
            float rad = angle * mathf::Deg2Rad;
            // Turns z away from the angle that x and y share by at most half the randomness: 90
            // allows 45 degrees either way.
            float tilt = Random::Range(-1.f, 1.f) * _randomness * mathf::Deg2Rad * 0.5f;
            _points[size_t(i)] = {std::cos(rad) * _strength.x * k, std::sin(rad) * _strength.y * k,
                                  std::sin(rad + tilt) * _strength.z * k};
            // With a randomness of 90 the next jolt points 90 to 270 degrees on from this one;
            // with 0 it is exactly opposite.
            angle += 180.f + Random::Range(-_randomness, _randomness);
        }
        _points.back() = {};  // the shake ends where it began
    }

    void Render(int, double local, bool) override {
        if (_points.empty()) return;
        float e = duration > 0.f ? EvaluateEase(ease, float(local / duration)) : 1.f;
        // Maps progress to a place on the path: with 6 points, 0.5 gives 2.5, half way between
        // points 2 and 3. The clamp is needed because an overshooting ease would index outside the
        // path.
        float at = std::clamp(e, 0.f, 1.f) * float(_points.size() - 1);
        // At full progress the index would be the last point, which has no successor; holding it
        // one lower makes f equal 1 and lands exactly on that last point.
        size_t i = std::min(size_t(at), _points.size() - 2);
        float f = at - float(i);
        Vector3 offset = _points[i] + (_points[i + 1] - _points[i]) * f;
        // The offset is added to the captured start, not to the current value, so jolts do not
        // pile up and the target cannot drift.
        _set(_start + offset);
    }

private:
    std::function<Vector3()> _get;
    std::function<void(Vector3)> _set;
    Vector3 _strength;
    int _vibrato;
    float _randomness;
    bool _fadeOut;
    Vector3 _start{};
    std::vector<Vector3> _points;
    bool _captured = false;
};

Tween Start(std::shared_ptr<detail::TweenCore> core, float duration) {
    // Negative durations become zero, which completes on the first step after the delay.
    core->duration = std::max(0.f, duration);
    return Tween(TweenSystem::Get().Add(std::move(core)));
}

// Callers name T explicitly, since a lambda converts to std::function only when the type is
// already known.
template <class T, class Target>
Tween StartOn(Target& target, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    Tween tween = Start(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to), duration);
    tween.SetTarget(target);
    return tween;
}

// A transform property as a getter and setter pair.
struct Channel {
    // Pointers to member functions, called as (tr->*c.get)(), so the helpers below need no copy
    // for each property.
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};
constexpr Channel WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Channel WorldEuler{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Channel LocalEuler{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};

Tween Whole(Transform& t, Channel c, Vector3 to, float duration) {
    // The lambdas outlive this call, so they hold the pointer and the channel by value; the
    // pointer does not keep the transform alive.
    Transform* tr = &t;
    return StartOn<Vector3>(
        t, [tr, c] { return (tr->*c.get)(); }, [tr, c](Vector3 v) { (tr->*c.set)(v); }, to, duration);
}

// One axis; the others are read again at every step, so tweens of different axes combine.
Tween Axis(Transform& t, Channel c, float Vector3::*axis, float to, float duration) {
    Transform* tr = &t;
    return StartOn<float>(
        t, [tr, c, axis] { return (tr->*c.get)().*axis; },
        [tr, c, axis](float v) {
            // With an x and a y tween on one transform, each replaces its own component and keeps
            // what the other wrote this frame.
            Vector3 p = (tr->*c.get)();
            p.*axis = v;
            (tr->*c.set)(p);
        },
        to, duration);
}

// Needs its own core for the angle handling, so it sets the target itself instead of going through
// StartOn.
Tween Rotation(Transform& t, Channel c, Vector3 to, float duration, RotateMode mode) {
    Transform* tr = &t;
    Tween tween = Start(std::make_shared<RotateTween>([tr, c] { return (tr->*c.get)(); },
                                                      [tr, c](Vector3 v) { (tr->*c.set)(v); }, to, mode),
                        duration);
    tween.SetTarget(t);
    return tween;
}

Tween AnchorAxis(AnchoredPositionTarget& t, float Vector2::*axis, float to, float duration) {
    AnchoredPositionTarget* target = &t;
    return StartOn<float>(
        t, [target, axis] { return target->GetTweenAnchoredPosition().*axis; },
        [target, axis](float v) {
            // Read afresh for the same reason as in Axis, so x and y tweens can run together.
            Vector2 p = target->GetTweenAnchoredPosition();
            p.*axis = v;
            target->SetTweenAnchoredPosition(p);
        },
        to, duration);
}

}  // namespace

Tween DOMove(Transform& t, Vector3 to, float duration) {
    return Whole(t, WorldPosition, to, duration);
}
Tween DOMoveX(Transform& t, float to, float duration) {
    return Axis(t, WorldPosition, &Vector3::x, to, duration);
}
Tween DOMoveY(Transform& t, float to, float duration) {
    return Axis(t, WorldPosition, &Vector3::y, to, duration);
}
Tween DOMoveZ(Transform& t, float to, float duration) {
    return Axis(t, WorldPosition, &Vector3::z, to, duration);
}
Tween DOLocalMove(Transform& t, Vector3 to, float duration) {
    return Whole(t, LocalPosition, to, duration);
}
Tween DOLocalMoveX(Transform& t, float to, float duration) {
    return Axis(t, LocalPosition, &Vector3::x, to, duration);
}
Tween DOLocalMoveY(Transform& t, float to, float duration) {
    return Axis(t, LocalPosition, &Vector3::y, to, duration);
}
Tween DOLocalMoveZ(Transform& t, float to, float duration) {
    return Axis(t, LocalPosition, &Vector3::z, to, duration);
}

Tween DOAnchorPos(AnchoredPositionTarget& t, Vector2 to, float duration) {
    AnchoredPositionTarget* target = &t;
    return StartOn<Vector2>(
        t, [target] { return target->GetTweenAnchoredPosition(); },
        [target](Vector2 v) { target->SetTweenAnchoredPosition(v); }, to, duration);
}
Tween DOAnchorPosX(AnchoredPositionTarget& t, float to, float duration) {
    return AnchorAxis(t, &Vector2::x, to, duration);
}
Tween DOAnchorPosY(AnchoredPositionTarget& t, float to, float duration) {
    return AnchorAxis(t, &Vector2::y, to, duration);
}

Tween DOScale(Transform& t, Vector3 to, float duration) {
    return Whole(t, LocalScale, to, duration);
}
Tween DOScale(Transform& t, float to, float duration) {
    // The end is uniform, but each axis starts from its own current scale: {1, 2, 1} to 3 grows y
    // more slowly.
    return Whole(t, LocalScale, {to, to, to}, duration);
}
Tween DOScaleX(Transform& t, float to, float duration) {
    return Axis(t, LocalScale, &Vector3::x, to, duration);
}
Tween DOScaleY(Transform& t, float to, float duration) {
    return Axis(t, LocalScale, &Vector3::y, to, duration);
}
Tween DOScaleZ(Transform& t, float to, float duration) {
    return Axis(t, LocalScale, &Vector3::z, to, duration);
}

Tween DORotate(Transform& t, Vector3 eulerDegrees, float duration, RotateMode mode) {
    return Rotation(t, WorldEuler, eulerDegrees, duration, mode);
}
Tween DOLocalRotate(Transform& t, Vector3 eulerDegrees, float duration, RotateMode mode) {
    return Rotation(t, LocalEuler, eulerDegrees, duration, mode);
}

Tween DOColor(ColorTarget& t, Color to, float duration) {
    ColorTarget* target = &t;
    return StartOn<Color>(
        t, [target] { return target->GetTweenColor(); }, [target](Color c) { target->SetTweenColor(c); }, to,
        duration);
}

Tween DOFade(AlphaTarget& t, float to, float duration) {
    AlphaTarget* target = &t;
    return StartOn<float>(
        t, [target] { return target->GetTweenAlpha(); }, [target](float a) { target->SetTweenAlpha(a); }, to,
        duration);
}

Tween DOFillAmount(FillTarget& t, float to, float duration) {
    FillTarget* target = &t;
    return StartOn<float>(
        t, [target] { return target->GetTweenFill(); }, [target](float f) { target->SetTweenFill(f); }, to,
        duration);
}

// type_identity_t keeps the getter and setter out of deduction, so T comes from the end value
// alone and plain lambdas can be passed. An int end would therefore pick int, which is not among
// the types instantiated below.
template <class T>
Tween DOTo(std::function<std::type_identity_t<T>()> getter,
           std::function<void(std::type_identity_t<T>)> setter, T to, float duration) {
    return Start(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to), duration);
}
// The header only declares the template, so other source files can link to these four types and no
// more. A further type needs a line here as well as Plus and Mix overloads.
template Tween DOTo<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween DOTo<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween DOTo<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween DOTo<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

Tween DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    Transform* tr = &t;
    // Works on the local position, so the shake stays relative to a moving parent.
    Tween tween = Start(std::make_shared<ShakeTween>([tr] { return tr->LocalPosition(); },
                                                     [tr](Vector3 v) { tr->SetLocalPosition(v); }, strength,
                                                     vibrato, randomness, fadeOut),
                        duration);
    tween.SetTarget(t);
    return tween;
}
Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return DOShakePosition(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}
Sequence DOSequence() {
    // Skips Start because the length of a sequence comes from its entries; it is zero until
    // something is added.
    return Sequence(TweenSystem::Get().Add(std::make_shared<detail::SequenceCore>()));
}

Tween DODelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale) {
    // With no duration, reaching the delay completes the tween in the same step: a delay of 2 runs
    // the callback on the first frame whose added time is at least 2.
    Tween tween = Start(std::make_shared<detail::WaitCore>(), 0.f);
    return tween.SetDelay(delay).SetUpdate(ignoreTimeScale).OnComplete(std::move(call));
}

}  // namespace engine
