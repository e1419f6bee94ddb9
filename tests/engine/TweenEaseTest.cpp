/*
 * Checks the easing curves as plain functions from time to progress, and the lookup between curves
 * and their names. One test sweeps the whole enum for the shared end points, a table pins values
 * inside the curves, and the rest cover overshoot, times outside 0 to 1 and unknown names.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"

using engine::Ease;

TEST(TweenEase, EveryCurveStartsAtZeroEndsAtOneAndRoundTripsItsName) {
    // Relies on the enum running without gaps from zero with InOutBounce last; a curve added after
    // it would go unchecked.
    for (int i = 0; i <= int(Ease::InOutBounce); ++i) {
        Ease ease = Ease(i);
        std::string name(engine::EaseName(ease));
        EXPECT_NEAR(engine::EvaluateEase(ease, 0.f), 0.f, 1e-6f) << name;
        EXPECT_NEAR(engine::EvaluateEase(ease, 1.f), 1.f, 1e-6f) << name;
        EXPECT_EQ(engine::ParseEase(name), ease) << name;
    }
}

TEST(TweenEase, KnownMidpoints) {
    // The back curve is (c1 + 1) * t^3 - c1 * t^2. At 0.5 that is 0.3377 - 0.4254 = -0.0877, and
    // its mirrored Out form gives 1.0877.
    const float c1 = 1.70158f;
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1.f - std::sqrt(0.5f)) / 2.f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1.f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, (c1 + 1.f) * 0.125f - c1 * 0.25f},
        {Ease::OutBack, 0.5f, 1.f - ((c1 + 1.f) * 0.125f - c1 * 0.25f)},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    // In-out curves are sampled mostly at a quarter, because at one half they all pass through 0.5
    // and would look alike.
    for (const Case& c : cases)
        EXPECT_NEAR(engine::EvaluateEase(c.ease, c.t), c.expected, 1e-4f)
            << engine::EaseName(c.ease) << " at " << c.t;
}

TEST(TweenEase, BackOvershootsAndTimeOutsideTheRangeIsClamped) {
    // At 0.2 the curve gives 0.0216 - 0.0681, about -0.046; the Out form mirrors this above one.
    EXPECT_LT(engine::EvaluateEase(Ease::InBack, 0.2f), 0.f);
    EXPECT_GT(engine::EvaluateEase(Ease::OutBack, 0.8f), 1.f);
    // Without the clamp OutQuad would give -3 at time -1, and InQuad 4 at time 2.
    EXPECT_EQ(engine::EvaluateEase(Ease::OutQuad, -1.f), 0.f);
    EXPECT_EQ(engine::EvaluateEase(Ease::InQuad, 2.f), 1.f);
}

TEST(TweenEase, UnknownNameIsOneClearError) {
    engine::LogCapture log;
    EXPECT_FALSE(engine::ParseEase("OutBackk").has_value());
    // Names are matched by exact case, and each failed lookup logs one error of its own.
    EXPECT_FALSE(engine::ParseEase("outback").has_value());
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.Contains("Unknown ease \"OutBackk\""));
}
