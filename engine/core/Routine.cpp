/*
 * Runs coroutines and delayed calls from the world's clock. Awaiting stores what to wait for in
 * the current RoutineState and suspends; TickFrame and TickFixed later pick the states that are
 * due and pass them to Resume. Nested steps hand control over through the state's next field,
 * which the loop in Resume follows. Stopping or finishing only marks an entry, and Compact drops
 * it at the end of a frame tick.
 */
#include "engine/core/Routine.h"

#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// The state whose coroutine is executing now, null outside Resume; the awaiters find their state
// through it.
RoutineState* gCurrent = nullptr;
}

void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // A root routine has no continuation, so next stays null and the loop in Resume ends.
    if (auto c = h.promise().continuation) RoutineScheduler::Current()->next = c;
}

void Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
    _handle.promise().continuation = parent;
    RoutineScheduler::Current()->next = _handle;
}

bool RoutineHandle::IsRunning() const {
    auto s = _state.lock();
    return s && !s->finished;
}

void RoutineHandle::await_suspend(std::coroutine_handle<> h) const {
    RoutineState* cur = RoutineScheduler::Current();
    assert(cur && "a routine can only wait inside a started routine");
    // Keeps the innermost suspended coroutine, which may be a nested step; resuming the root
    // instead would skip into a caller that still waits for its step.
    cur->resumePoint = h;
    cur->waitFor = _state;
    cur->waitingForRoutine = true;
    cur->condition = nullptr;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    RoutineState* cur = RoutineScheduler::Current();
    assert(cur && "a routine can only wait inside a started routine");
    const Clock& clock = World::Get().GetClock();
    cur->resumePoint = h;
    cur->kind = kind;
    cur->waitingForRoutine = false;
    cur->frame = clock.frameCount;
    cur->condition = std::move(condition);
    // With time at 10 and a wait of 0.5, wakeAt is 10.5, and the first frame tick at or past that
    // time resumes the routine.
    if (kind == Kind::Scaled) cur->wakeAt = clock.time + seconds;
    if (kind == Kind::Realtime) cur->wakeAt = clock.unscaledTime + seconds;
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() {
    // Frames are destroyed without resuming them.
    _routines.clear();
}

RoutineState* RoutineScheduler::Current() {
    return gCurrent;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->resumePoint = routine.GetHandle();
    state->root = std::move(routine);
    // Listed before its first step runs, so a StopOwner call made within that step finds it.
    _routines.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    // Resume can nest, since a running routine may start another; the outer state is put back
    // afterwards.
    RoutineState* previous = gCurrent;
    gCurrent = state.get();
    state->running = true;
    // A step awaited, or one that ended, names the coroutine to run next.
    for (auto point = std::exchange(state->resumePoint, nullptr); point;
         point = std::exchange(state->next, nullptr))
        point.resume();
    state->running = false;
    gCurrent = previous;
    if (state->root.Done()) {
        state->finished = true;
        auto h = state->root.GetHandle();
        // Only an error that reached the root is logged here; one from a nested step is first
        // rethrown in its caller by await_resume, where it can be caught.
        if (h && h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& e) {
                Log::Error(
                    Str("routine of ", state->owner ? state->owner->TypeName() : "?", " failed: ", e.what()));
            } catch (...) {
                Log::Error("routine failed with an unknown error");
            }
        }
    }
    if (state->stopRequested) state->finished = true;
    // Destroys the coroutine frame now, along with the nested routines it holds, though the state
    // stays listed until Compact.
    if (state->finished) state->root = Routine();
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto s = handle.State().lock();
    if (!s || s->finished) return;
    s->finished = true;
    if (s->running)
        s->stopRequested = true;  // the frame is destroyed once it yields
    else
        s->root = Routine();
}

void RoutineScheduler::StopOwner(const Component* owner) {
    for (auto& s : _routines)
        if (s->owner == owner && !s->finished) Stop(RoutineHandle(s));
}

void RoutineScheduler::Invoke(Component* owner, const std::string& name, float delay, float interval,
                              std::function<void()> call) {
    double at = World::Get().GetClock().time + delay;
    _delayed.push_back(std::make_shared<Delayed>(Delayed{owner, name, at, interval, std::move(call)}));
}

void RoutineScheduler::CancelInvoke(const Component* owner, const std::string* name) {
    // Only marks the entries, so a delayed call can cancel itself or others while TickFrame walks
    // its list. A null name matches every call of the owner.
    for (auto& d : _delayed)
        if (d->owner == owner && (!name || d->name == *name)) d->cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Component* owner, const std::string& name) const {
    for (auto& d : _delayed)
        if (!d->cancelled && d->owner == owner && d->name == name) return true;
    return false;
}

bool RoutineScheduler::Due(const RoutineState& s) const {
    const Clock& clock = World::Get().GetClock();
    if (s.waitingForRoutine) {
        auto other = s.waitFor.lock();
        // An expired state counts as ended, because Compact may already have released the awaited
        // routine.
        return !other || other->finished;
    }
    switch (s.kind) {
        case WaitAwaiter::Kind::Scaled:
            return clock.time >= s.wakeAt;
        case WaitAwaiter::Kind::Realtime:
            return clock.unscaledTime >= s.wakeAt;
        case WaitAwaiter::Kind::NextFrame:
            // A wait begun in frame 7 is due from frame 8, so it cannot resume twice within one
            // frame.
            return clock.frameCount > s.frame;
        case WaitAwaiter::Kind::FixedStep:
            // Left to TickFixed, which resumes these waits without asking Due.
            return false;
        case WaitAwaiter::Kind::Until:
            return !s.condition || s.condition();
    }
    return false;
}

void RoutineScheduler::TickFrame() {
    // Walks a copy because a resumed routine may start others and grow the list. The finished test
    // comes first, since a routine stopped earlier in this pass has lost its frame and its
    // resumePoint no longer points to a live one.
    auto snapshot = _routines;
    for (auto& s : snapshot)
        if (!s->finished && s->resumePoint && Due(*s)) Resume(s);

    double now = World::Get().GetClock().time;
    auto delayed = _delayed;
    for (auto& d : delayed) {
        if (d->cancelled || now < d->at) continue;
        // Rescheduled from the due time, not from now, so late frames add no drift. It fires at
        // most once per tick: due at 1.0 with interval 0.5 and now 2.2, it runs once and moves to
        // 1.5. A single call is marked before it runs, so it may schedule itself again under the
        // same name.
        if (d->interval > 0.f)
            d->at += d->interval;
        else
            d->cancelled = true;
        if (d->owner && !d->owner->IsAlive()) continue;
        d->call();
    }
    Compact();
}

void RoutineScheduler::TickFixed() {
    auto snapshot = _routines;
    for (auto& s : snapshot)
        if (!s->finished && s->resumePoint && !s->waitingForRoutine &&
            s->kind == WaitAwaiter::Kind::FixedStep)
            Resume(s);
}

void RoutineScheduler::Compact() {
    // A routine still on the stack is kept until Resume is through with it.
    std::erase_if(_routines, [](const auto& s) { return s->finished && !s->running; });
    std::erase_if(_delayed, [](const auto& d) { return d->cancelled; });
}

}  // namespace engine
