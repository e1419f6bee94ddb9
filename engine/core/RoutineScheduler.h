#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

// One started routine: its owner, its root coroutine and what its innermost step waits for.
struct RoutineState {
    Component* owner = nullptr;
    Routine root;
    std::coroutine_handle<> resumePoint;
    std::coroutine_handle<> next;  // to resume at once: a step just awaited, or the caller of one just ended
    WaitAwaiter::Kind kind = WaitAwaiter::Kind::NextFrame;
    double wakeAt = 0.0;
    long frame = 0;
    std::function<bool()> condition;
    std::weak_ptr<RoutineState> waitFor;
    bool waitingForRoutine = false;
    bool finished = false;
    bool running = false;
    bool stopRequested = false;
};

// Resumes routines and fires delayed calls, once per frame with one clock for all of them.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopOwner(const Component* owner);

    void Invoke(Component* owner, const std::string& name, float delay, float interval,
                std::function<void()> call);
    void CancelInvoke(const Component* owner, const std::string* name);
    bool IsInvoking(const Component* owner, const std::string& name) const;

    // Resumes what waits on frames, time, conditions or other routines; fires due delayed calls.
    void TickFrame();
    // Resumes what waits on a physics step.
    void TickFixed();

    size_t RunningCount() const { return _routines.size(); }

    // The routine being resumed, for the awaiters to record their wait in.
    static RoutineState* Current();

private:
    struct Delayed {
        Component* owner;
        std::string name;
        double at;
        float interval;  // 0: once
        std::function<void()> call;
        bool cancelled = false;
    };
    void Resume(const std::shared_ptr<RoutineState>& state);
    bool Due(const RoutineState& s) const;
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> _routines;
    std::vector<std::shared_ptr<Delayed>> _delayed;
};

}  // namespace engine
