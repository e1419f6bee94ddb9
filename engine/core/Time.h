#pragma once

namespace engine {

// The clocks of the running world. Scaled time follows the time scale; unscaled time does not.
class Time {
public:
    static float DeltaTime();  // scaled; the fixed step inside FixedUpdate
    static float UnscaledDeltaTime();
    static float GameTime();  // scaled seconds since the world started
    static double GameTimePrecise();
    static float UnscaledTime();
    static double UnscaledTimePrecise();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static long FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool InFixedStep();
};

// The world's clock values; the world advances them and Time reads them.
struct Clock {
    double time = 0.0;
    double unscaledTime = 0.0;
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float timeScale = 1.f;
    float fixedDeltaTime = 0.02f;
    double fixedAccumulator = 0.0;
    long frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
    int maxFixedStepsPerFrame = 8;
    float maxFrameDelta = 0.25f;
};

}  // namespace engine
