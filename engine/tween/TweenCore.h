#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// The tween machinery behind the handles; only the tween library includes this header.
namespace engine::detail {

// What every tween and sequence shares: timing, loops, callbacks and the objects whose death ends it.
// Time is one position in seconds (delay included); Goto moves it and shows the state there.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    float delay = 0.f;
    float duration = 0.f;  // one loop
    int loops = 1;         // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool ignoreTimeScale = false;
    bool relative = false;
    std::string id;
    const void* targetKey = nullptr;
    std::shared_ptr<ObjectHandle> targetLife;  // the target, when it is an object
    std::shared_ptr<ObjectHandle> linkLife;    // an owner the tween dies with
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    double position = 0.0;
    int loop = 0;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool playing = true;
    TweenCore* parent = nullptr;  // the sequence that drives it; it owns this core

    bool Endless() const { return loops < 0; }
    double FullDuration() const;  // delay and every loop; infinite when endless
    bool TargetsAlive() const;
    bool Active() const;   // not killed, targets alive, and so is every enclosing sequence
    bool Playing() const;  // active, not complete and not paused
    // Kills the tween quietly once it was killed or a target died; true when it must not go on.
    bool Stopped();

    // Moves to a position; with fire, the callbacks passed on the way run.
    void Goto(double to, bool fire);
    void Kill(bool complete);

    // Value tweens start from the given value instead of going to it.
    virtual void From(bool isRelative) { (void)isRelative; }
    virtual void ForEachChild(const std::function<void(TweenCore&)>& f) { (void)f; }

protected:
    virtual void Capture() {}  // the first start: read start values
    // Shows one loop at local time 0..duration (already mirrored for the backward legs of a yoyo).
    virtual void Render(int loopIndex, double local, bool fire) = 0;
    virtual void Rewind() {}  // a restarting loop begins again

private:
    double LocalTime(int loopIndex, double t) const;
    bool Call(const std::function<void()>& f);  // false when the call stopped the tween
};

// A tween that only waits: delayed calls and the cores of empty sequences.
class WaitCore : public TweenCore {
protected:
    void Render(int, double, bool) override {}
};

// Tweens and callbacks placed on a timeline, driven in time order (backwards in reverse order).
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }
    ~SequenceCore() override;

    void Insert(float at, std::shared_ptr<TweenCore> child);
    void InsertCallback(float at, std::function<void()> call);
    void Extend(float end) {
        _minDuration = std::max(_minDuration, end);
        Recompute();
    }
    float LastStart() const { return _lastStart; }
    void ForEachChild(const std::function<void(TweenCore&)>& f) override;

protected:
    void Capture() override { Recompute(); }
    void Render(int loopIndex, double local, bool fire) override;
    void Rewind() override;

private:
    struct Entry {
        float start;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> call;
    };
    void Add(Entry entry);
    void Recompute();
    void DriveTo(double to, bool fire);
    bool DriveEntry(Entry& e, double to, bool fire, bool forward);

    std::vector<Entry> _entries;  // by start time, then insertion order
    float _minDuration = 0.f;
    float _lastStart = 0.f;
    double _local = -1.0;  // where the children were last driven; -1 before the start
};

}  // namespace engine::detail
