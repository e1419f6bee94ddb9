#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "game/core/SingletonMono.h"

namespace game {

// Owns the game's time scale (pause and resume), keeps a once-a-second wall clock that level timing reads,
// measures the frame rate and offers delayed calls in scaled time.
class TimeManager : public SingletonMono<TimeManager> {
public:
    ENGINE_COMPONENT(TimeManager)
    static constexpr int CriticalFps = 10;
    using TimePoint = std::chrono::system_clock::time_point;

    // Time scale 0, or the one found at creation; the physics step goes back to the one found then.
    void SetPause(bool pause);
    // The app in the background or out of focus: the game stands still until it comes back, whatever the
    // pausing windows say meanwhile.
    void SetApplicationPause(bool paused);
    bool IsPaused() const { return _windowPause || _appPause; }
    // A scene that runs its own time scale (the monster flight) takes it over: until it hands it back the
    // per-frame step leaves the time scale alone; handed back, the manager's own scale and step return.
    void HandOver(bool handOver);
    bool HandedOver() const { return _handedOver; }
    // Calls action after time seconds of scaled time.
    void ScaledTweenDelay(float time, std::function<void()> action);

    TimePoint Now() const { return _now; }
    std::int64_t NowUnixSeconds() const { return _nowUnixSeconds; }
    float CurrentFps() const { return _currentFps; }
    bool IsFpsCritical() const { return _currentFps <= CriticalFps; }

protected:
    // Keeps its parent: the base's detaching is not wanted here.
    void OnAwaken() override;
    void Update() override { Step(); }
    void OnApplicationPause(bool paused) override;

private:
    void Step();
    void ApplyPause();

    TimePoint _now{};
    std::int64_t _nowUnixSeconds = 0;
    float _currentFps = 0.f;
    float _startTimeScale = 1.f;
    float _physicDelta = 0.02f;
    float _currentTimeScale = 1.f;
    bool _windowPause = false;
    bool _appPause = false;
    float _unscaledSecondsTimerValue = 0.f;
    float _secondsTimerValue = 0.f;
    float _slowMoTimer = 0.f;
    float _updateInterval = 0.5f;
    float _accum = 0.f;
    int _frames = 0;
    float _timeleft = 0.f;
    bool _handedOver = false;
};

}  // namespace game
