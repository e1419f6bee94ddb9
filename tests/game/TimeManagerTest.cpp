/*
 * Drives the time manager through whole world frames to check what runs on scaled time and what on
 * real time. The manager writes the time scale and the physics step itself, so values set from
 * outside are overwritten as frames pass. Its frame rate and wall clock go on during a pause,
 * while its scaled delays stand still. The last test turns to vibration, whose switch is read from
 * the profile handed over through ServiceProfile::Source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GameTestSupport.h"
#include "engine/core/Time.h"
#include "game/core/Profile.h"
#include "game/services/ServiceProfile.h"
#include "game/services/TimeManager.h"
#include "game/services/Vibration.h"

namespace game {
namespace {

using engine::Time;

class TimeManagerTest : public testing::GameTest {};

TEST_F(TimeManagerTest, PauseAndResumeOwnTheTimeScaleAndThePhysicsStep) {
    // The step is set before Instance() is first called here, because the manager keeps the step
    // it finds when it is created.
    Time::SetFixedDeltaTime(0.01f);
    TimeManager* time = TimeManager::Instance();
    Time::SetTimeScale(0.5f);
    world.Step(1.f / 60.f);
    EXPECT_EQ(Time::TimeScale(), 1.f) << "a change made outside the manager lasts one frame";

    Time::SetFixedDeltaTime(0.05f);
    time->SetPause(true);
    world.RunFrames(3);
    EXPECT_EQ(Time::TimeScale(), 0.f);
    EXPECT_EQ(Time::FixedDeltaTime(), 0.01f) << "the step found at creation comes back";
    time->SetPause(false);
    world.RunFrames(3);
    EXPECT_EQ(Time::TimeScale(), 1.f);
}

TEST_F(TimeManagerTest, TheFrameRateStaysMeasuredWhilePaused) {
    TimeManager* time = TimeManager::Instance();
    world.RunFrames(60, 30.f);
    EXPECT_NEAR(time->CurrentFps(), 30.f, 0.5f);
    EXPECT_FALSE(time->IsFpsCritical());
    time->SetPause(true);
    // Sixty frames at 8 a second last 7.5 s, enough for the figure to come down from 30. The scale
    // is 0 meanwhile, and a rate worked out from scaled time would divide by zero.
    world.RunFrames(60, 8.f);
    EXPECT_TRUE(std::isfinite(time->CurrentFps()));
    EXPECT_NEAR(time->CurrentFps(), 8.f, 0.5f);
    EXPECT_TRUE(time->IsFpsCritical());
}

TEST_F(TimeManagerTest, TheWallClockTicksOncePerRealSecondAndDelaysFollowScaledTime) {
    TimeManager* time = TimeManager::Instance();
    EXPECT_GT(time->NowUnixSeconds(), 1600000000);
    int calls = 0;
    time->ScaledTweenDelay(0.5f, [&] { ++calls; });
    time->SetPause(true);
    world.RunFrames(60);
    EXPECT_EQ(calls, 0) << "a scaled delay waits while paused";
    time->SetPause(false);
    world.RunFrames(40);
    EXPECT_EQ(calls, 1);

    // The clock refreshes on the first frame after each unscaled second: count refreshes over 3 s.
    int refreshes = 0;
    auto last = time->Now();
    for (int i = 0; i < 180; ++i) {
        world.Step(1.f / 60.f);
        if (time->Now() != last) ++refreshes;
        last = time->Now();
    }
    // The loop lasts 3 s, but the clock's current second may be partly over when it starts and
    // 1/60 is rounded, so one refresh can fall outside the loop.
    EXPECT_GE(refreshes, 2);
    EXPECT_LE(refreshes, 3);
}

TEST_F(TimeManagerTest, VibrationHonoursTheSwitch) {
    auto profile = std::make_shared<Profile>();  // kept by the world's source until the world ends
    ServiceProfile::Source() = [profile] { return profile.get(); };
    auto* vibration = engine::GameObject::Create("Bow")->AddComponent<Vibration>();
    engine::LogCapture log;
    vibration->Vibrate(30);
    profile->Set(ProfileVariableType::VibroOn, false);
    vibration->Vibrate(150);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Vibrate 30");
}

}  // namespace
}  // namespace game
