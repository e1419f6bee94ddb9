#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Coroutine.h"

namespace engine {

struct RoutineState;

// A coroutine a component runs over several frames. It starts suspended; StartRoutine runs it up to its
// first wait. Awaiting a Routine inside another runs it to completion as a step of the caller: the caller
// suspends and the scheduler resumes the step, then the caller again when the step ends, one after the
// other from its own loop (no coroutine resumes another, which would need tail calls to keep the stack
// flat, and the browser build has none).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(o._handle, nullptr);
        }
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    bool Done() const { return !_handle || _handle.done(); }
    Handle GetHandle() const { return _handle; }

    // Awaiting a routine runs it now as a nested step.
    bool await_ready() const noexcept { return Done(); }
    void await_suspend(std::coroutine_handle<> parent) noexcept;
    void await_resume() const {
        if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

private:
    explicit Routine(Handle h) : _handle(h) {}
    Handle _handle;
};

// Names a started routine: to stop it, ask whether it still runs, or wait for it from another routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : _state(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}

    const std::weak_ptr<RoutineState>& State() const { return _state; }

private:
    std::weak_ptr<RoutineState> _state;
};

// What a routine may wait on. Scaled waits freeze while the time scale is 0; real-time waits do not.
struct WaitAwaiter {
    enum class Kind { Scaled, Realtime, NextFrame, FixedStep, Until };
    Kind kind;
    double seconds = 0.0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(float seconds) {
    return {WaitAwaiter::Kind::Scaled, seconds, nullptr};
}
inline WaitAwaiter WaitRealtime(float seconds) {
    return {WaitAwaiter::Kind::Realtime, seconds, nullptr};
}
inline WaitAwaiter NextFrame() {
    return {WaitAwaiter::Kind::NextFrame, 0.0, nullptr};
}
// Resumes right after the next physics step.
inline WaitAwaiter WaitFixedStep() {
    return {WaitAwaiter::Kind::FixedStep, 0.0, nullptr};
}
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitAwaiter::Kind::Until, 0.0, std::move(condition)};
}
inline WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {WaitAwaiter::Kind::Until, 0.0, [c = std::move(condition)] { return !c(); }};
}

}  // namespace engine
