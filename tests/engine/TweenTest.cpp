/*
 * Tests single tweens from creation to completion, kill or loss of their target. The fixture holds
 * a World and one object to move; a test starts tweens on it, advances frames and compares
 * positions, callback counts and handle states with the values that the easing and the elapsed
 * time give. Small visuals implementing the tween interfaces stand in where colour, fade, fill or
 * anchored position are driven. The tests reach the same tween system through the World, so
 * creation order and the time scale affect the results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// A visual that lives on an object, so its death must end a fade made through its interface.
class FadingProbe : public Component, public AlphaTarget {
public:
    const char* TypeName() const override { return "FadingProbe"; }
    float GetTweenAlpha() const override { return Alpha; }
    void SetTweenAlpha(float a) override { Alpha = a; }
    float Alpha = 1.f;
};

// Records where its object stands in Update and in LateUpdate.
class FrameProbe : public Component {
public:
    const char* TypeName() const override { return "FrameProbe"; }
    void Update() override { InUpdate = transform().LocalPosition().x; }
    void LateUpdate() override { InLateUpdate = transform().LocalPosition().x; }
    // Starts at a value no test position takes, so a hook that never ran cannot pass for one that
    // saw zero.
    float InUpdate = -1.f, InLateUpdate = -1.f;
};

class TweenTest : public ::testing::Test {
protected:
    // Must come before the object: members are built in this order, and creating an object needs a
    // world.
    World world;
    GameObject* go = GameObject::Create("mover");
    Transform& tr = go->transform();
    float X() const { return tr.LocalPosition().x; }
    // Frames at 60 per second; 60 frames are one second.
    void Frames(int n) { world.RunFrames(n); }
};

TEST_F(TweenTest, MovesWithTheDefaultEaseAndCompletesOnce) {
    int completed = 0;
    // No ease is set, so the default applies: 1 - (1 - 0.5)^2 = 0.75 of the way at half time.
    Tween t = DOLocalMove(tr, {10.f, 0.f, 0.f}, 1.f).OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_NEAR(X(), 7.5f, 0.01f);  // OutQuad at half time
    EXPECT_TRUE(t.IsPlaying());
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 10.f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    // Runs on past the end to show that completion is not reported again.
    Frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenSystem::Get().Count(), 0);
}

TEST_F(TweenTest, TweensMoveAfterUpdateAndBeforeLateUpdate) {
    auto* probe = go->AddComponent<FrameProbe>();
    world.RunFrames(1);
    // 60 units in 60 frames make one unit a frame. In the first of them Update still sees 0 and
    // LateUpdate already sees 1, so the tween wrote in between.
    DOLocalMoveX(tr, 60.f, 1.f).SetEase(Ease::Linear);
    world.RunFrames(1);
    EXPECT_EQ(probe->InUpdate, 0.f);
    EXPECT_NEAR(probe->InLateUpdate, 1.f, 1e-4f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsTakenWhenItEnds) {
    bool started = false;
    DOLocalMoveX(tr, 10.f, 1.f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { started = true; });
    // A third of a second, still within the delay.
    Frames(20);
    EXPECT_FALSE(started);
    tr.SetLocalPosition({2.f, 0.f, 0.f});  // moved during the delay: the tween starts from here
    // Ten frames finish the delay and thirty play half the tween: from 2 towards 10, x is then 6.
    // A start value taken at creation would have given 5.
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
    // At 1.25 s each case is a quarter into its second loop: Restart gives 2.5, Yoyo comes back to
    // 7.5 and Incremental adds 2.5 to the 10 already gained.
    for (const Case& c : cases) {
        // The previous case leaves the object at its own end value, and a tween starts from
        // wherever the object stands.
        tr.SetLocalPosition({});
        int steps = 0, completed = 0;
        DOLocalMoveX(tr, 10.f, 1.f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completed; });
        Frames(75);
        EXPECT_NEAR(X(), c.at1_25, 0.05f) << int(c.type) << " x" << c.loops;
        // Runs beyond the last loop, so an extra step or a second completion would show up in the
        // counts. It also ends the tween before the counters it refers to go out of scope.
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
    // An endless tween has no total length and answers -1.
    EXPECT_EQ(t.Duration(), -1.f);
    Frames(600);
    EXPECT_TRUE(t.IsPlaying());
    // 600 frames are 10 s, or 20 loops of half a second.
    EXPECT_EQ(steps, 20);
    EXPECT_FALSE(completed);
    // A further quarter second leaves the tween in the middle of a loop, so stopping there differs
    // from jumping to either end.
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
    // The target counts as an offset from the start: 2 + 3 = 5.
    DOLocalMoveX(tr, 3.f, 0.5f).SetRelative();
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 5.f);

    DOLocalMoveX(tr, -4.f, 0.5f).From();  // jumps now, comes back to 5
    EXPECT_FLOAT_EQ(X(), -4.f);
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 5.f);

    // With the flag the given value is an offset from the current one: the object jumps to 5 + 1 =
    // 6 at once and would travel back to 5.
    DOLocalMoveX(tr, 1.f, 0.5f).From(true);
    EXPECT_FLOAT_EQ(X(), 6.f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    GameObject* other = GameObject::Create("other");
    Time::SetTimeScale(0.f);
    // The flag puts this tween on real time, while the one on the other object follows the frozen
    // game clock.
    DOLocalMoveX(tr, 1.f, 0.5f).SetUpdate(true);
    DOLocalMoveX(other->transform(), 1.f, 0.5f);
    bool realCall = false, scaledCall = false;
    DODelayedCall(
        0.2f, [&] { realCall = true; }, true);
    DODelayedCall(0.2f, [&] { scaledCall = true; });
    // Frames keep passing at scale zero, so one real second goes by while the game clock stands
    // still.
    Frames(60);
    EXPECT_FLOAT_EQ(X(), 1.f);
    EXPECT_TRUE(realCall);
    EXPECT_EQ(other->transform().LocalPosition().x, 0.f);
    EXPECT_FALSE(scaledCall);
    Time::SetTimeScale(1.f);
    // Half a second of game time is just what the held-up tween needs, which shows that the pause
    // used up none of it.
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
    // The move and the scale both count. The tween on the other object is not included.
    EXPECT_EQ(Tween::Kill(&tr), 2);
    float x = X();
    // Together with the first ten this makes 70 frames, enough for the other object's one-second
    // tween to finish.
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
    // Five frames are far inside the one-second delay, so the kill below completes a tween that
    // has not begun to move.
    Frames(5);
    EXPECT_EQ(Tween::KillById("hop", true), 1);
    EXPECT_FLOAT_EQ(X(), 10.f);
    EXPECT_TRUE(completed);
    // The id no longer finds anything once its tween has been completed and removed.
    EXPECT_EQ(Tween::KillById("hop"), 0);
}

TEST_F(TweenTest, ATweenMayKillItselfOrEverythingFromItsOwnCallbacks) {
    int updates = 0;
    bool completed = false;
    // Declared on its own because the callback refers to this handle by reference, and the handle
    // is assigned only after the chain has built the tween.
    Tween self;
    self = DOLocalMoveX(tr, 10.f, 1.f).OnUpdate([&] {
        if (++updates == 3) self.Kill();
    });
    self.OnComplete([&] { completed = true; });
    GameObject* other = GameObject::Create("other");
    int otherUpdates = 0;
    // Completes in frame 30 and kills the others while the system is still stepping through its
    // tweens; the scale tween, created later, therefore misses its thirtieth update.
    DOLocalMoveX(other->transform(), 1.f, 0.5f).OnComplete([&] {
        Tween::KillAll();
        DOLocalMoveY(other->transform(), 1.f, 0.5f);  // a new tween made in the middle of the pass lives on
    });
    DOScale(other->transform(), 3.f, 1.f).OnUpdate([&] { ++otherUpdates; });
    Frames(60);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(completed);
    EXPECT_EQ(otherUpdates, 29);  // frame 30 kills it before its step: tweens run in creation order
    // The tween born in frame 30 lasts half a second and so ends within the 60 frames.
    EXPECT_FLOAT_EQ(other->transform().LocalPosition().y, 1.f);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenQuietly) {
    GameObject* doomed = GameObject::Create("doomed");
    auto* probe = doomed->AddComponent<FadingProbe>();
    bool called = false;
    Tween move = DOLocalMoveX(doomed->transform(), 5.f, 1.f).OnComplete([&] { called = true; });
    // Reads the probe on each update: while it lives alpha is never below zero and the flag stays
    // false, but an update after its death would touch freed memory.
    Tween fade = DOFade(*probe, 0.f, 1.f).OnUpdate([&] { called = probe->Alpha < 0.f; });
    // Still waiting out its delay when the target goes, which covers a tween that has not started.
    Tween late = DOScale(doomed->transform(), 2.f, 1.f).SetDelay(2.f).OnStart([&] { called = true; });
    Frames(30);
    called = false;
    Destroy(doomed);
    // 150 frames in all make 2.5 s, past the point where the delayed tween would have started.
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
    // Driven by two functions, this tween has no target object whose death could end it; the link
    // supplies one.
    DOTo<float>([&] { return value; }, [&](float v) { value = v; }, 1.f, 1.f).SetLink(*owner).OnComplete([&] {
        completed = true;
    });
    Frames(30);
    // Destroyed halfway through, so the value noted next lies strictly between start and end, and
    // any later write would change it.
    DestroyImmediate(owner);
    float at = value;
    Frames(60);
    EXPECT_GT(at, 0.f);
    EXPECT_EQ(value, at);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, AFinishedHandleIsHarmless) {
    // A handle that never had a tween: setters, kill and queries must all do nothing.
    Tween empty;
    empty.SetEase(Ease::InBack).SetLoops(3).OnComplete([] {});
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());

    int completed = 0;
    Tween t = DOLocalMoveX(tr, 1.f, 0.1f).OnComplete([&] { ++completed; });
    // The tween needs six frames; after ten it is finished and its handle is stale.
    Frames(10);
    // Adds ten so that a callback attached to the finished tween would stand out from an ordinary
    // second completion.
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
    // Seeking applies the value immediately and leaves the tween paused.
    t.Goto(0.25f);
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    // From 0.25 s there are 0.75 s left, exactly 45 frames. The time spent paused does not count.
    Frames(45);
    EXPECT_FLOAT_EQ(X(), 10.f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, AxisTweensCombineAndRotationTakesTheShortWay) {
    // Each tween writes one axis only. The second runs on for half a second after the first has
    // ended and must not disturb x.
    DOLocalMoveX(tr, 3.f, 0.5f);
    DOLocalMoveY(tr, 4.f, 1.f);
    Frames(60);
    EXPECT_FLOAT_EQ(X(), 3.f);
    EXPECT_FLOAT_EQ(tr.LocalPosition().y, 4.f);

    // From 350 to 10 the short way is 20 degrees upwards, so halfway lies at 360. Rounding may
    // show that as just under 360 or just over 0, hence the two-sided check.
    tr.SetLocalEulerAngles({0.f, 0.f, 350.f});
    DOLocalRotate(tr, {0.f, 0.f, 10.f}, 1.f).SetEase(Ease::Linear);
    Frames(30);
    float z = tr.LocalEulerAngles().z;
    EXPECT_TRUE(z < 0.5f || z > 359.5f) << z;  // through 0, not back through 180
    Frames(30);
    EXPECT_NEAR(tr.LocalEulerAngles().z, 10.f, 1e-3f);

    // Beyond360 takes the number as given: from 10 to 370 is 360 degrees, and half of that added
    // to 10 is 190. The short way would not move at all.
    DOLocalRotate(tr, {0.f, 0.f, 370.f}, 1.f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(tr.LocalEulerAngles().z, 190.f, 0.5f);  // a full turn, half done
}

TEST_F(TweenTest, EveryTransformShortcutDrivesItsOwnProperty) {
    // Under a moved, scaled parent world and local values differ, so a swapped channel shows.
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({100.f, 200.f, 300.f});
    parent->transform().SetLocalScale({2.f, 2.f, 2.f});
    // False keeps the local values, so the object at local zero stands at world (100, 200, 300).
    // The world cases expect those numbers on the axes they leave alone.
    tr.SetParent(&parent->transform(), false);
    // Each case pairs a shortcut with the property it should drive and the full vector expected,
    // so a change on a wrong axis fails as well.
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> start;
        std::function<Vector3(const Transform&)> read;
        Vector3 expected;
    } cases[] = {
        {"DOMove",
         [](Transform& t) {
             return DOMove(t, {1.f, 2.f, 3.f}, 0.5f);
         },
         [](const Transform& t) { return t.Position(); },
         {1.f, 2.f, 3.f}},
        {"DOMoveX",
         [](Transform& t) { return DOMoveX(t, 1.f, 0.5f); },
         [](const Transform& t) { return t.Position(); },
         {1.f, 200.f, 300.f}},
        {"DOMoveY",
         [](Transform& t) { return DOMoveY(t, 1.f, 0.5f); },
         [](const Transform& t) { return t.Position(); },
         {100.f, 1.f, 300.f}},
        {"DOMoveZ",
         [](Transform& t) { return DOMoveZ(t, 1.f, 0.5f); },
         [](const Transform& t) { return t.Position(); },
         {100.f, 200.f, 1.f}},
        {"DOLocalMove",
         [](Transform& t) {
             return DOLocalMove(t, {1.f, 2.f, 3.f}, 0.5f);
         },
         [](const Transform& t) { return t.LocalPosition(); },
         {1.f, 2.f, 3.f}},
        {"DOLocalMoveX",
         [](Transform& t) { return DOLocalMoveX(t, 1.f, 0.5f); },
         [](const Transform& t) { return t.LocalPosition(); },
         {1.f, 0.f, 0.f}},
        {"DOLocalMoveY",
         [](Transform& t) { return DOLocalMoveY(t, 1.f, 0.5f); },
         [](const Transform& t) { return t.LocalPosition(); },
         {0.f, 1.f, 0.f}},
        {"DOLocalMoveZ",
         [](Transform& t) { return DOLocalMoveZ(t, 1.f, 0.5f); },
         [](const Transform& t) { return t.LocalPosition(); },
         {0.f, 0.f, 1.f}},
        {"DOScale",
         [](Transform& t) { return DOScale(t, 3.f, 0.5f); },
         [](const Transform& t) { return t.LocalScale(); },
         {3.f, 3.f, 3.f}},
        {"DOScaleX",
         [](Transform& t) { return DOScaleX(t, 3.f, 0.5f); },
         [](const Transform& t) { return t.LocalScale(); },
         {3.f, 1.f, 1.f}},
        {"DOScaleY",
         [](Transform& t) { return DOScaleY(t, 3.f, 0.5f); },
         [](const Transform& t) { return t.LocalScale(); },
         {1.f, 3.f, 1.f}},
        {"DOScaleZ",
         [](Transform& t) { return DOScaleZ(t, 3.f, 0.5f); },
         [](const Transform& t) { return t.LocalScale(); },
         {1.f, 1.f, 3.f}},
        {"DOLocalRotate",
         [](Transform& t) {
             return DOLocalRotate(t, {0.f, 0.f, 90.f}, 0.5f);
         },
         [](const Transform& t) { return t.LocalEulerAngles(); },
         {0.f, 0.f, 90.f}},
    };
    for (const Case& c : cases) {
        // Position, scale and rotation all go back to neutral, because the previous case left its
        // end value behind.
        tr.SetLocalPosition({});
        tr.SetLocalScale({1.f, 1.f, 1.f});
        tr.SetLocalEulerAngles({});
        c.start(tr);
        // 30 frames are the half second that each case's tween lasts.
        Frames(30);
        Vector3 v = c.read(tr);
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f) << c.name;
        EXPECT_NEAR(v.z, c.expected.z, 1e-3f) << c.name;
    }
    // World rotation under a parent turned by 30 degrees.
    parent->transform().SetLocalEulerAngles({0.f, 0.f, 30.f});
    DORotate(tr, {0.f, 0.f, 100.f}, 0.5f);
    Frames(30);
    // The tween aims at world rotation: with the parent at 30 degrees the local angle has to end
    // at 100 - 30 = 70.
    EXPECT_NEAR(tr.EulerAngles().z, 100.f, 1e-2f);
    EXPECT_NEAR(tr.LocalEulerAngles().z, 70.f, 1e-2f);
}

// A visual with every tweenable face, outside any object.
struct Visual : ColorTarget, AlphaTarget, FillTarget, AnchoredPositionTarget {
    // The start values matter: tweens read them through the getters below, so colour starts from
    // white and fill from empty.
    Color color = Color::White();
    float alpha = 1.f, fill = 0.f;
    Vector2 anchored;
    Color GetTweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }
    float GetTweenAlpha() const override { return alpha; }
    void SetTweenAlpha(float a) override { alpha = a; }
    float GetTweenFill() const override { return fill; }
    void SetTweenFill(float f) override { fill = f; }
    Vector2 GetTweenAnchoredPosition() const override { return anchored; }
    void SetTweenAnchoredPosition(Vector2 p) override { anchored = p; }
};

TEST_F(TweenTest, VisualShortcutsDriveTheirInterfaces) {
    Visual v;
    // Halfway, green is between 1 and 0.5 at 0.75, and alpha between 1 and 0.25 at 0.625.
    DOColor(v, {0.f, 0.5f, 1.f, 0.25f}, 1.f).SetEase(Ease::Linear);
    // Starts only at 0.5 s, so the separate alpha is still 1 at the first check. It is not the
    // colour's alpha, which the tween above drives.
    DOFade(v, 0.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
    DOFillAmount(v, 1.f, 0.5f);
    DOAnchorPos(v, {10.f, 20.f}, 1.f);
    // Waits until the two-axis tween is over, since both write x. It then takes x from 10 to -5
    // and must leave y at 20.
    DOAnchorPosX(v, -5.f, 1.f).SetDelay(1.f);
    Frames(30);
    EXPECT_NEAR(v.color.g, 0.75f, 1e-3f);
    EXPECT_NEAR(v.color.a, 0.625f, 1e-3f);
    EXPECT_FLOAT_EQ(v.alpha, 1.f);
    EXPECT_FLOAT_EQ(v.fill, 1.f);
    Frames(90);
    EXPECT_EQ(v.color, (Color{0.f, 0.5f, 1.f, 0.25f}));
    EXPECT_FLOAT_EQ(v.alpha, 0.f);
    EXPECT_FLOAT_EQ(v.anchored.x, -5.f);
    EXPECT_FLOAT_EQ(v.anchored.y, 20.f);
    // After two seconds every tween has completed, so nothing is left to kill.
    EXPECT_EQ(Tween::Kill(v), 0);

    // Tweens made through different interfaces are still found by the visual itself.
    DOFade(v, 1.f, 1.f);
    DOAnchorPos(v, {}, 1.f);
    // The two tweens were started through different base classes of the visual, whose addresses
    // within the object may differ, yet one call finds both.
    EXPECT_EQ(Tween::Kill(v), 2);
}

}  // namespace

// Shakes: offsets stay within the strength, the jolts come vibrato times a second, fade out when asked, and
// the object ends where it stood.
TEST_F(TweenTest, ShakeStaysWithinStrengthJoltsAndEndsAtTheStart) {
    struct Case {
        float strength;
        int vibrato;
        float randomness;
        bool fadeOut;
    };
    // The three cases vary strength and vibrato, take both ends and the middle of the randomness
    // used here, and include one shake that does not fade.
    for (Case c : {Case{30.f, 10, 90.f, true}, Case{30.f, 10, 0.f, false}, Case{5.f, 20, 180.f, true}}) {
        SCOPED_TRACE(testing::Message() << "strength " << c.strength << " vibrato " << c.vibrato);
        tr.SetLocalPosition({100.f, 50.f, 0.f});
        DOShakePosition(tr, 1.f, Vector3{c.strength, c.strength, 0.f}, c.vibrato, c.randomness, c.fadeOut);
        float earlyPeak = 0.f, latePeak = 0.f, lastDx = 0.f;
        int turns = 0;
        float prevX = 100.f;
        // Stops one frame short of the full second, because the sixtieth puts the object back and
        // would count as part of the shake.
        for (int f = 0; f < 59; ++f) {
            Frames(1);
            Vector3 p = tr.LocalPosition();
            float dx = p.x - prevX;
            // Opposite signs make the product negative, which marks a change of direction along x.
            if (dx * lastDx < 0.f) ++turns;
            // Keeps the last real movement, so that a frame without motion does not hide a turn.
            if (dx != 0.f) lastDx = dx;
            prevX = p.x;
            float off = std::hypot(p.x - 100.f, p.y - 50.f);
            // The limit holds for each axis by itself; the combined distance measured above may
            // exceed the strength.
            EXPECT_LE(std::abs(p.x - 100.f), c.strength + 1e-3f);
            EXPECT_LE(std::abs(p.y - 50.f), c.strength + 1e-3f);
            EXPECT_FLOAT_EQ(p.z, 0.f);
            // The peaks come from the first 20 frames and from the last 14 watched. With fading
            // on, the late one must stay under 35 percent of the strength, 10.5 for a strength of
            // 30.
            if (f < 20) earlyPeak = std::max(earlyPeak, off);
            if (f >= 45) latePeak = std::max(latePeak, off);
        }
        EXPECT_GT(earlyPeak, c.strength * 0.4f);
        if (c.fadeOut) {
            EXPECT_LT(latePeak, c.strength * 0.35f);
        }
        // The path turns back at (nearly) every jolt, at least on one axis; x alone sees most of them.
        EXPECT_GE(turns, c.vibrato / 3);
        // Two frames carry the shake past its end, where the object must be back at exactly its
        // starting point.
        Frames(2);
        EXPECT_FLOAT_EQ(tr.LocalPosition().x, 100.f);
        EXPECT_FLOAT_EQ(tr.LocalPosition().y, 50.f);
    }
}

TEST_F(TweenTest, ShakeKilledStopsWhereItIsAndCompletedJumpsHome) {
    tr.SetLocalPosition({0.f, 0.f, 0.f});
    Tween a = DOShakePosition(tr, 1.f, 30.f);
    Frames(3);
    // Taken in the middle of the shake; the check below it makes sure that the object has really
    // left the origin.
    Vector3 there = tr.LocalPosition();
    EXPECT_GT(std::hypot(there.x, there.y), 0.f);
    EXPECT_EQ(Tween::Kill(tr), 1);
    Frames(5);
    EXPECT_FLOAT_EQ(tr.LocalPosition().x, there.x);
    // This shake starts from the displaced spot, not from the origin, so completing it early must
    // return there.
    DOShakePosition(tr, 1.f, 30.f);
    Frames(3);
    Tween::Kill(tr, true);
    EXPECT_FLOAT_EQ(tr.LocalPosition().x, there.x);
    EXPECT_FLOAT_EQ(tr.LocalPosition().y, there.y);
}
