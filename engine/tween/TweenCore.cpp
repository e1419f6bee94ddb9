/*
 * Carries tweens along their timelines. Goto turns a position in seconds into a loop number and a
 * time inside that loop, lets the subclass show it through Render, and runs the callbacks due on
 * the way. A sequence is itself such a tween: its Render eases its own time and passes the result
 * to the Goto of its children, so nesting recurses along the same path. Children have to be
 * inserted before the sequence starts, and Stopped is asked again after a callback, because user
 * code can kill the tween or its targets.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {
// Frame times add up in floats; a tween this close to its end has reached it.
constexpr double EndSnap = 1e-5;
}  // namespace

double TweenCore::FullDuration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return double(delay) + double(duration) * loops;
}

bool TweenCore::TargetsAlive() const {
    return (!targetLife || targetLife->alive) && (!linkLife || linkLife->alive);
}

bool TweenCore::Active() const {
    return !killed && TargetsAlive() && (!parent || parent->Active());
}

bool TweenCore::Playing() const {
    return Active() && !completed && (parent ? parent->Playing() : playing);
}

bool TweenCore::Stopped() {
    if (!killed && !TargetsAlive()) killed = true;
    return killed;
}

// Odd yoyo loops run backwards: with duration 2, t = 0.5 in loop 1 gives 1.5, and t = 2 gives 0.
double TweenCore::LocalTime(int loopIndex, double t) const {
    return loopType == LoopType::Yoyo && loopIndex % 2 == 1 ? duration - t : t;
}

bool TweenCore::Call(const std::function<void()>& f) {
    if (f) {
        auto call = f;  // the callback may replace itself
        call();
    }
    return !Stopped();
}

void TweenCore::Goto(double to, bool fire) {
    if (Stopped()) return;
    to = std::max(0.0, to);
    if (!Endless()) to = std::min(to, FullDuration());
    // Stored before the delay check, so waiting time builds up from frame to frame while nothing
    // is rendered.
    position = to;
    if (!started) {
        if (to < delay) return;
        started = true;
        Capture();
        if (fire && !Call(onStart)) return;
    }
    double active = std::max(0.0, to - delay);
    int target = 0;
    double t = duration;
    bool ended = true;
    // A zero duration must not reach the division below; it completes as soon as the delay has
    // passed, even when endless.
    if (duration <= 0.f) {
        target = Endless() ? 0 : loops - 1;
    } else if (!Endless() && active >= double(duration) * loops - EndSnap) {
        // At the exact end the division would name one loop too many: duration 2, loops 3 and
        // active 6 give 3, but the last index is 2.
        target = loops - 1;
    } else {
        target = int(active / duration);
        t = active - double(target) * duration;
        ended = false;
    }
    // Played forward, every loop passed on the way ends and the next begins; a jump goes straight there.
    while (fire && loop < target) {
        Render(loop, LocalTime(loop, duration), true);
        if (Stopped() || !Call(onStepComplete)) return;
        ++loop;
        // A yoyo leg begins where the last one ended, so rewinding it would make it jump.
        if (loopType != LoopType::Yoyo) Rewind();
    }
    loop = target;
    Render(loop, LocalTime(loop, t), fire);
    if (Stopped()) return;
    if (fire && !Call(onUpdate)) return;
    if (!ended) {
        completed = false;
        return;
    }
    // Reaching the end again must not repeat the completion callbacks; moving back before the end
    // clears the flag above.
    if (completed) return;
    completed = true;
    if (fire && Call(onStepComplete)) Call(onComplete);
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (complete && !Stopped()) {
        // An endless tween has no end to jump to, so the current loop becomes the last: loop 3
        // gives loops = 4.
        if (Endless()) loops = loop + 1;
        Goto(FullDuration(), true);
    }
    killed = true;
}

SequenceCore::~SequenceCore() {
    // A child may outlive the sequence through another shared_ptr, and its raw parent pointer
    // would dangle.
    for (auto& e : _entries)
        if (e.tween) e.tween->parent = nullptr;
}

void SequenceCore::Add(Entry entry) {
    assert(!started && "a sequence is built before it starts");
    _lastStart = entry.start;
    // upper_bound places an entry after those with an equal start, which keeps insertion order
    // among them.
    auto at = std::upper_bound(_entries.begin(), _entries.end(), entry.start,
                               [](float start, const Entry& e) { return start < e.start; });
    _entries.insert(at, std::move(entry));
    Recompute();
}

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> child) {
    assert(child && child.get() != this && !child->parent && !child->started &&
           "a tween joins one sequence, before it starts");
    assert(!child->Endless() && "an endless tween cannot be nested");
    // Where asserts are compiled out, one loop keeps the duration of the sequence finite.
    if (child->Endless()) child->loops = 1;
    child->parent = this;
    float start = std::max(0.f, at);
    Add({start, std::move(child), {}});
}

void SequenceCore::InsertCallback(float at, std::function<void()> call) {
    float start = std::max(0.f, at);
    Add({start, nullptr, std::move(call)});
}

void SequenceCore::Recompute() {
    float end = _minDuration;
    for (auto& e : _entries)
        end = std::max(end, e.start + (e.tween ? float(e.tween->FullDuration()) : 0.f));
    duration = end;
}

void SequenceCore::ForEachChild(const std::function<void(TweenCore&)>& f) {
    for (auto& e : _entries)
        if (e.tween) f(*e.tween);
}

void SequenceCore::Render(int, double local, bool fire) {
    double to = duration > 0.f ? double(EvaluateEase(ease, float(local / duration))) * duration : 0.0;
    // Pins the last moment to the exact end, whatever the ease returned.
    if (local >= duration) to = duration;
    DriveTo(to, fire);
}

void SequenceCore::Rewind() {
    DriveTo(0.0, false);
    // Below zero, so that callbacks placed at 0 count as passed again in the next loop.
    _local = -1.0;
}

// Forward, entries run in time order and a callback fires when its time is passed; backward (the return
// leg of a yoyo, a rewind) they run in reverse order, so the earliest tween leaves the final state.
void SequenceCore::DriveTo(double to, bool fire) {
    bool forward = to >= _local;
    size_t n = _entries.size();
    for (size_t k = 0; k < n; ++k) {
        Entry& e = _entries[forward ? k : n - 1 - k];
        if (!DriveEntry(e, to, fire, forward)) return;
    }
    _local = to;
}

bool SequenceCore::DriveEntry(Entry& e, double to, bool fire, bool forward) {
    double from = _local;
    if (!e.tween) {
        // The old position is excluded and the new one included, so a callback at 2 fires on the
        // step 1 to 2 but not on 2 to 3.
        bool passed = forward ? e.start > from && e.start <= to : e.start >= to && e.start < from;
        if (passed && fire && e.call) {
            auto call = e.call;
            call();
        }
        return !Stopped();
    }
    TweenCore& child = *e.tween;
    if (child.killed) return true;
    double end = e.start + child.FullDuration();
    // Going forward from 1 to 3, a completed child that ended at 0.5 is skipped, while one
    // starting at 2 is sent to its own time 1.
    bool touched = forward ? e.start <= to && (end > from || !child.completed)
                           : e.start <= from && end >= to && child.started;
    if (!touched) return true;
    child.Goto(std::clamp(to - e.start, 0.0, child.FullDuration()), fire);
    return !Stopped();
}

}  // namespace engine::detail
