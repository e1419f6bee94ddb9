/*
 * Forwards reads and settings to the Clock of the current world, so a world must be running.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

namespace {
Clock& C() {
    return World::Get().GetClock();
}
}  // namespace

float Time::DeltaTime() {
    return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return C().unscaledDeltaTime;
}
float Time::GameTime() {
    return float(C().time);
}
double Time::GameTimePrecise() {
    return C().time;
}
float Time::UnscaledTime() {
    return float(C().unscaledTime);
}
double Time::UnscaledTimePrecise() {
    return C().unscaledTime;
}
float Time::TimeScale() {
    return C().timeScale;
}
void Time::SetTimeScale(float scale) {
    // World::Step reads the scale when it computes the frame's delta, so a change made during
    // Update shows from the next frame.
    C().timeScale = scale < 0.f ? 0.f : scale;
}
float Time::FixedDeltaTime() {
    return C().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    // Steps of zero or less are ignored, because RunFixedSteps subtracts the step to drain its
    // accumulator.
    if (step > 0.f) C().fixedDeltaTime = step;
}
long Time::FrameCount() {
    return C().frameCount;
}
int Time::TargetFrameRate() {
    return C().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    C().targetFrameRate = fps;
}
bool Time::InFixedStep() {
    return C().inFixedStep;
}

}  // namespace engine
