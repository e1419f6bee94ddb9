/*
 * Keeps the time scale, wall clock and frame rate current through Step, which runs once in
 * OnAwaken and then on every Update. The two pause flags are combined in ApplyPause, and its
 * result is kept in _currentTimeScale, which Step writes again each frame unless another owner has
 * taken the scale over.
 */
#include "game/services/TimeManager.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TimeManager);

using engine::Time;

void TimeManager::OnAwaken() {
    _currentTimeScale = 1.f;
    // Step applies the scale of 1 and fills the clock before the next line records the scale that
    // a resume restores.
    Step();
    _startTimeScale = Time::TimeScale();
    _physicDelta = Time::FixedDeltaTime();
}

void TimeManager::SetPause(bool pause) {
    _windowPause = pause;
    ApplyPause();
}

void TimeManager::SetApplicationPause(bool paused) {
    // The clock is refreshed at once on return, since the time away is not counted by the
    // one-second timer.
    if (!paused) _now = std::chrono::system_clock::now();
    _appPause = paused;
    ApplyPause();
}

void TimeManager::ApplyPause() {
    // Either pause flag alone keeps the scale at 0, so closing a window does not resume an app in
    // the background.
    Time::SetTimeScale(IsPaused() ? 0.f : _startTimeScale);
    Time::SetFixedDeltaTime(_physicDelta);
    _currentTimeScale = Time::TimeScale();
    _slowMoTimer = 0.f;
}

void TimeManager::ScaledTweenDelay(float time, std::function<void()> action) {
    engine::DODelayedCall(time, std::move(action)).SetLink(gameObject());
}

void TimeManager::OnApplicationPause(bool paused) {
    SetApplicationPause(paused);
}

void TimeManager::HandOver(bool handOver) {
    _handedOver = handOver;
    if (handOver) return;
    Time::SetTimeScale(_currentTimeScale);
    Time::SetFixedDeltaTime(_physicDelta);
}

void TimeManager::Step() {
    if (!_handedOver) Time::SetTimeScale(_currentTimeScale);
    float unscaled = Time::UnscaledDeltaTime();
    float scaled = Time::DeltaTime();

    // The refresh falls on the frame after the timer runs out: with 0.4 s frames it goes 1, 0.6,
    // 0.2, -0.2, then refreshes.
    if (_unscaledSecondsTimerValue <= 0.f) {
        _now = std::chrono::system_clock::now();
        _nowUnixSeconds = std::chrono::duration_cast<std::chrono::seconds>(_now.time_since_epoch()).count();
        _unscaledSecondsTimerValue = 1.f;
    } else {
        _unscaledSecondsTimerValue -= unscaled;
    }

    if (_secondsTimerValue <= 0.f)
        _secondsTimerValue = 1.f;
    else
        _secondsTimerValue -= scaled;

    if (_slowMoTimer > 0.f) {
        _slowMoTimer -= unscaled;
        if (_slowMoTimer <= 0.f) {
            Time::SetTimeScale(1.f);
            Time::SetFixedDeltaTime(_physicDelta);
        }
    }

    // Scaled frame time is zero while paused; the rate is then measured on the real clock instead.
    float frameTime = scaled > 0.f ? scaled : unscaled;
    // A frame without any length is left out, which also keeps the division below from dividing by
    // zero.
    if (frameTime <= 0.f) return;
    _timeleft -= frameTime;
    // Dividing the scale by the scaled time gives the real rate: scale 0.5 and 0.01 s make 50
    // frames per second.
    _accum += scaled > 0.f ? Time::TimeScale() / scaled : 1.f / unscaled;
    ++_frames;
    if (_timeleft <= 0.f) {
        _currentFps = _accum / float(_frames);
        _timeleft = _updateInterval;
        _accum = 0.f;
        _frames = 0;
    }
}

}  // namespace game
