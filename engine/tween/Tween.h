#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

namespace detail {
class TweenCore;
}

// How a looping tween starts its next loop: from the start again, back the way it came, or onwards from
// where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

// A weak handle to a tween or sequence. Setters chain (DOMove(...).SetEase(Ease::OutBack).OnComplete(...));
// every call on an empty, finished or killed handle does nothing, so a handle is safe to keep.
// Options are meant to be set before the tween's first frame.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetEase(std::string_view name);  // an unknown name logs an error and keeps the ease
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: for ever
    // The end value is an offset from the value at the start.
    Tween& SetRelative(bool relative = true);
    // Jumps to the given value now and tweens back to the current one (offset from it when isRelative).
    Tween& From(bool isRelative = false);
    // Runs on real time, unaffected by the time scale and pauses.
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetId(std::string id);
    // What Tween::Kill(target) finds it by; an object target also ends it quietly when destroyed.
    template <class T>
    Tween& SetTarget(const T& target) {
        return SetTargetKey(KeyOf(target), ObjectOf(target));
    }
    // Ends the tween quietly when the owner is destroyed (for callbacks into the owner).
    Tween& SetLink(const Object& owner);
    Tween& OnStart(std::function<void()> call);         // once, when the delay is over
    Tween& OnUpdate(std::function<void()> call);        // every time it moves
    Tween& OnStepComplete(std::function<void()> call);  // at the end of each loop
    Tween& OnComplete(std::function<void()> call);      // at the end of the last loop

    // Stops the tween; with complete, it first jumps to its end (an endless one finishes its loop).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    // Jumps to seconds after the delay (loops included) without running callbacks.
    void Goto(float seconds, bool andPlay = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;  // -1 when endless
    float Elapsed() const;                           // since the delay ended, loops included
    int CompletedLoops() const;

    // Kills every tween on a target (nested ones included); returns how many.
    template <class T>
    requires std::is_class_v<T>
    static int Kill(const T& target, bool complete = false) { return KillKey(KeyOf(target), complete); }
    template <class T>
    requires std::is_class_v<T>
    static int Kill(const T* target, bool complete = false) {
        return target ? KillKey(KeyOf(*target), complete) : 0;
    }
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    template <class T>
    static bool IsTweening(const T& target) {
        return IsTweeningKey(KeyOf(target));
    }

    // One identity for an object however it is referred to (a component or an interface it implements).
    template <class T>
    static const void* KeyOf(const T& target) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(&target);
        else
            return &target;
    }

protected:
    friend class Sequence;
    std::shared_ptr<detail::TweenCore> Lock() const { return _core.lock(); }
    std::weak_ptr<detail::TweenCore> _core;

private:
    template <class T>
    static const Object* ObjectOf(const T& target) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const Object*>(&target);
        else
            return nullptr;
    }
    Tween& SetTargetKey(const void* key, const Object* object);
    static int KillKey(const void* key, bool complete);
    static bool IsTweeningKey(const void* key);
};

// A timeline of tweens, intervals and callbacks that plays as one tween (it can loop, be delayed or be
// nested in another sequence). Build it before its first frame, from tweens whose options are already set;
// an added tween belongs to the sequence from then on (its own Pause and Goto do nothing). Endless loops
// cannot be nested.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    Sequence& Append(const Tween& tween);  // after everything so far
    Sequence& Join(const Tween& tween);    // with the tween appended, joined or inserted last
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(float at, std::function<void()> call);
};

}  // namespace engine
