#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// A visual stand-in that lives on an object, so its death can end a fade.
class FadeProbe : public Component {
public:
    const char* TypeName() const override { return "FadeProbe"; }
    float GetTweenAlpha() const { return Alpha; }
    float Alpha = 1.f;
};
class FadingProbe : public FadeProbe, public AlphaTarget {
public:
    float GetTweenAlpha() const override { return Alpha; }
    void SetTweenAlpha(float a) override { Alpha = a; }
};

class TweenTest : public ::testing::Test {
protected:
    World world;
    GameObject* go = GameObject::Create("mover");
    Transform& tr = go->transform();
    float X() const { return tr.LocalPosition().x; }
    // Frames at 60 per second; 60 frames are one second.
    void Frames(int n) { world.RunFrames(n); }
};

TEST_F(TweenTest, MovesWithTheDefaultEaseAndCompletesOnce) {
    int completed = 0;
    Tween t = DOLocalMove(tr, {10.f, 0.f, 0.f}, 1.f).OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_NEAR(X(), 7.5f, 0.01f);  // OutQuad at half time
    EXPECT_TRUE(t.IsPlaying());
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 10.f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenSystem::Get().Count(), 0);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsTakenWhenItEnds) {
    bool started = false;
    DOLocalMoveX(tr, 10.f, 1.f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { started = true; });
    Frames(20);
    EXPECT_FALSE(started);
    tr.SetLocalPosition({2.f, 0.f, 0.f});  // moved during the delay: the tween starts from here
    Frames(10 + 30);
    EXPECT_TRUE(started);
    EXPECT_NEAR(X(), 6.f, 0.05f);
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 10.f);
}

TEST_F(TweenTest, LoopsLandWhereTheirKindSays) {
    struct Case {
        LoopType type;
        int loops;
        float at1_25, end;
    } cases[] = {
        {LoopType::Restart, 3, 2.5f, 10.f},
        {LoopType::Yoyo, 2, 7.5f, 0.f},
        {LoopType::Yoyo, 3, 7.5f, 10.f},
        {LoopType::Incremental, 3, 12.5f, 30.f},
    };
    for (const Case& c : cases) {
        tr.SetLocalPosition({});
        int steps = 0, completed = 0;
        DOLocalMoveX(tr, 10.f, 1.f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completed; });
        Frames(75);
        EXPECT_NEAR(X(), c.at1_25, 0.05f) << int(c.type) << " x" << c.loops;
        Frames(60 * c.loops);
        EXPECT_NEAR(X(), c.end, 1e-4f) << int(c.type) << " x" << c.loops;
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenTest, EndlessLoopKeepsRunningUntilKilled) {
    int steps = 0;
    bool completed = false;
    Tween t = DOLocalMoveX(tr, 1.f, 0.5f)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { completed = true; });
    EXPECT_EQ(t.Duration(), -1.f);
    Frames(600);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(steps, 20);
    EXPECT_FALSE(completed);
    Frames(15);
    t.Kill();
    float x = X();
    Frames(30);
    EXPECT_EQ(X(), x);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RelativeAndFrom) {
    tr.SetLocalPosition({2.f, 0.f, 0.f});
    DOLocalMoveX(tr, 3.f, 0.5f).SetRelative();
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 5.f);

    DOLocalMoveX(tr, -4.f, 0.5f).From();  // jumps now, comes back to 5
    EXPECT_FLOAT_EQ(X(), -4.f);
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 5.f);

    DOLocalMoveX(tr, 1.f, 0.5f).From(true);
    EXPECT_FLOAT_EQ(X(), 6.f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    GameObject* other = GameObject::Create("other");
    Time::SetTimeScale(0.f);
    DOLocalMoveX(tr, 1.f, 0.5f).SetUpdate(true);
    DOLocalMoveX(other->transform(), 1.f, 0.5f);
    bool realCall = false, scaledCall = false;
    DODelayedCall(
        0.2f, [&] { realCall = true; }, true);
    DODelayedCall(0.2f, [&] { scaledCall = true; });
    Frames(60);
    EXPECT_FLOAT_EQ(X(), 1.f);
    EXPECT_TRUE(realCall);
    EXPECT_EQ(other->transform().LocalPosition().x, 0.f);
    EXPECT_FALSE(scaledCall);
    Time::SetTimeScale(1.f);
    Frames(30);
    EXPECT_FLOAT_EQ(other->transform().LocalPosition().x, 1.f);
    EXPECT_TRUE(scaledCall);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    GameObject* other = GameObject::Create("other");
    bool completed = false;
    DOLocalMoveX(tr, 10.f, 1.f).OnComplete([&] { completed = true; });
    DOScale(tr, 2.f, 1.f);
    Tween kept = DOLocalMoveX(other->transform(), 10.f, 1.f);
    Frames(10);
    EXPECT_TRUE(Tween::IsTweening(tr));
    EXPECT_EQ(Tween::Kill(tr), 2);
    float x = X();
    Frames(60);
    EXPECT_EQ(X(), x);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(Tween::IsTweening(tr));
    EXPECT_FALSE(kept.IsActive());  // it finished on its own
    EXPECT_FLOAT_EQ(other->transform().LocalPosition().x, 10.f);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCallsBack) {
    bool completed = false;
    DOLocalMoveX(tr, 10.f, 1.f).SetDelay(1.f).SetId("hop").OnComplete([&] { completed = true; });
    Frames(5);
    EXPECT_EQ(Tween::KillById("hop", true), 1);
    EXPECT_FLOAT_EQ(X(), 10.f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Tween::KillById("hop"), 0);
}

TEST_F(TweenTest, ATweenMayKillItselfOrEverythingFromItsOwnCallbacks) {
    int updates = 0;
    bool completed = false;
    Tween self;
    self = DOLocalMoveX(tr, 10.f, 1.f).OnUpdate([&] {
        if (++updates == 3) self.Kill();
    });
    self.OnComplete([&] { completed = true; });
    GameObject* other = GameObject::Create("other");
    int otherUpdates = 0;
    DOLocalMoveX(other->transform(), 1.f, 0.5f).OnComplete([&] {
        Tween::KillAll();
        DOLocalMoveY(other->transform(), 1.f, 0.5f);  // a new tween made in the middle of the pass lives on
    });
    DOScale(other->transform(), 3.f, 1.f).OnUpdate([&] { ++otherUpdates; });
    Frames(60);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(completed);
    EXPECT_EQ(otherUpdates, 29);  // frame 30 kills it before its step: tweens run in creation order
    EXPECT_FLOAT_EQ(other->transform().LocalPosition().y, 1.f);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenQuietly) {
    GameObject* doomed = GameObject::Create("doomed");
    auto* probe = doomed->AddComponent<FadingProbe>();
    bool called = false;
    Tween move = DOLocalMoveX(doomed->transform(), 5.f, 1.f).OnComplete([&] { called = true; });
    Tween fade = DOFade(*probe, 0.f, 1.f).OnUpdate([&] { called = probe->Alpha < 0.f; });
    Tween late = DOScale(doomed->transform(), 2.f, 1.f).SetDelay(2.f).OnStart([&] { called = true; });
    Frames(30);
    called = false;
    Destroy(doomed);
    Frames(120);  // ASan reports any write into the freed object
    EXPECT_FALSE(called);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(late.IsActive());
    EXPECT_EQ(TweenSystem::Get().Count(), 0);
}

TEST_F(TweenTest, ALinkedOwnerEndsTheTweenWithIt) {
    GameObject* owner = GameObject::Create("owner");
    float value = 0.f;
    bool completed = false;
    DOTo<float>([&] { return value; }, [&](float v) { value = v; }, 1.f, 1.f).SetLink(*owner).OnComplete([&] {
        completed = true;
    });
    Frames(30);
    DestroyImmediate(owner);
    float at = value;
    Frames(60);
    EXPECT_GT(at, 0.f);
    EXPECT_EQ(value, at);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, AFinishedHandleIsHarmless) {
    Tween empty;
    empty.SetEase(Ease::InBack).SetLoops(3).OnComplete([] {});
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());

    int completed = 0;
    Tween t = DOLocalMoveX(tr, 1.f, 0.1f).OnComplete([&] { ++completed; });
    Frames(10);
    t.SetLoops(5).SetDelay(1.f).OnComplete([&] { completed += 10; });
    t.Play();
    t.Complete();
    t.Goto(0.f, true);
    Frames(60);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(X(), 1.f);
    EXPECT_EQ(t.Elapsed(), 0.f);
}

TEST_F(TweenTest, PausePlayAndGoto) {
    Tween t = DOLocalMoveX(tr, 10.f, 1.f).SetEase(Ease::Linear);
    Frames(30);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    float x = X();
    Frames(30);
    EXPECT_EQ(X(), x);
    t.Goto(0.25f);
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(45);
    EXPECT_FLOAT_EQ(X(), 10.f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, AxisTweensCombineAndRotationTakesTheShortWay) {
    DOLocalMoveX(tr, 3.f, 0.5f);
    DOLocalMoveY(tr, 4.f, 1.f);
    Frames(60);
    EXPECT_FLOAT_EQ(X(), 3.f);
    EXPECT_FLOAT_EQ(tr.LocalPosition().y, 4.f);

    tr.SetLocalEulerAngles({0.f, 0.f, 350.f});
    DOLocalRotate(tr, {0.f, 0.f, 10.f}, 1.f).SetEase(Ease::Linear);
    Frames(30);
    float z = tr.LocalEulerAngles().z;
    EXPECT_TRUE(z < 0.5f || z > 359.5f) << z;  // through 0, not back through 180
    Frames(30);
    EXPECT_NEAR(tr.LocalEulerAngles().z, 10.f, 1e-3f);

    DOLocalRotate(tr, {0.f, 0.f, 370.f}, 1.f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(tr.LocalEulerAngles().z, 190.f, 0.5f);  // a full turn, half done
}

}  // namespace
