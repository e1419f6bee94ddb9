/*
 * Plays tween sequences in a World at 60 frames a second and checks both positions and the order
 * of callbacks. A fixture supplies one moving object and an event log; helpers wrap tweens and
 * callbacks so that they write their names into it. The tests advance a known number of frames,
 * convert them to seconds on the sequence's timeline and compare, covering looping, seeking,
 * nesting, killing and destroyed targets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class TweenSequenceTest : public ::testing::Test {
protected:
    // Declared first so that it exists before the object below is created and outlives the members
    // that refer to it.
    World world;
    Transform& tr = GameObject::Create("mover")->transform();
    std::vector<std::string> events;
    Vector3 P() const { return tr.LocalPosition(); }
    // Logs the tween's start and end under its name.
    Tween Logged(Tween t, const std::string& name) {
        // Linear easing replaces the default so that positions follow directly from elapsed time.
        // The callbacks copy the name, since they run after this call has returned.
        return t.SetEase(Ease::Linear)
            .OnStart([this, name] { events.push_back(name + "+"); })
            .OnComplete([this, name] { events.push_back(name + "-"); });
    }
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { events.push_back(name); };
    }
};

TEST_F(TweenSequenceTest, AppendJoinInsertAndCallbacksKeepTheirTimes) {
    // Timeline in seconds: A runs 0 to 1, B 0 to 0.5 beside it, D 0.25 to 0.75, C 1 to 2, with
    // callbacks at 1 and 1.5.
    Sequence s = DOSequence();
    s.Append(Logged(DOLocalMoveX(tr, 1.f, 1.f), "A"))
        .Join(Logged(DOLocalMoveY(tr, 1.f, 0.5f), "B"))
        .AppendCallback(Mark("after A"))
        .Append(Logged(DOLocalMoveX(tr, 3.f, 1.f), "C"))
        .Insert(0.25f, Logged(DOLocalMoveZ(tr, 1.f, 0.5f), "D"))
        .InsertCallback(1.5f, Mark("at 1.5"));
    s.OnComplete(Mark("done"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.f);

    // At 0.5 s A is halfway, B has just ended and D has run 0.25 of its 0.5 s.
    world.RunFrames(30);
    EXPECT_NEAR(P().x, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(P().y, 1.f);
    EXPECT_NEAR(P().z, 0.5f, 1e-3f);
    world.RunFrames(60);
    EXPECT_NEAR(P().x, 2.f, 1e-3f);  // C started from where A left x
    world.RunFrames(30);
    EXPECT_FLOAT_EQ(P().x, 3.f);
    EXPECT_FALSE(s.IsActive());
    // Events at the same moment have a fixed order too: at 1 s A ends, then the appended callback
    // runs, then C starts.
    std::vector<std::string> expected{"A+",      "B+", "D+",     "B-", "D-",  "A-",
                                      "after A", "C+", "at 1.5", "C-", "done"};
    EXPECT_EQ(events, expected);
}

TEST_F(TweenSequenceTest, RestartLoopsReplayFromTheFirstState) {
    int firstDone = 0, starts = 0, calls = 0, loopsDone = 0;
    Sequence s = DOSequence();
    s.Append(DOLocalMoveX(tr, 1.f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++firstDone; }))
        .Append(DOLocalMoveX(tr, 2.f, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.f, [&] { ++starts; })
        .InsertCallback(0.75f, [&] { ++calls; });
    s.SetLoops(3).OnStepComplete([&] { ++loopsDone; });
    // 1.25 s is 0.25 s into the second loop, half of the first tween. Had the loop not put x back
    // to its first state, the tween could not be at 0.5.
    world.RunFrames(60 + 15);
    EXPECT_NEAR(P().x, 0.5f, 1e-3f);  // second loop, back on the first tween
    world.RunFrames(45 + 60);
    EXPECT_FLOAT_EQ(P().x, 2.f);
    // Callbacks of children run once per loop, so three loops give three of each.
    EXPECT_EQ(firstDone, 3);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(loopsDone, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayBackAndEndAtTheStart) {
    Sequence s = DOSequence();
    s.Append(DOLocalMoveX(tr, 1.f, 0.5f).SetEase(Ease::Linear))
        .Append(DOLocalMoveX(tr, 2.f, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.5f, Mark("middle"));
    s.SetLoops(2, LoopType::Yoyo);
    // 1.25 s lies 0.25 s into the way back, which is 0.75 s on the timeline: x = 1 + 0.5.
    world.RunFrames(75);  // a quarter of the way back
    EXPECT_NEAR(P().x, 1.5f, 1e-3f);
    world.RunFrames(45);
    EXPECT_FLOAT_EQ(P().x, 0.f);  // the first tween's start, not the second's
    // The callback at 0.5 s is passed once forwards and once backwards.
    EXPECT_EQ(events, (std::vector<std::string>{"middle", "middle"}));
}

TEST_F(TweenSequenceTest, GotoBackwardsLeavesTheEarliestTweensState) {
    Sequence s = DOSequence();
    s.Append(DOLocalMoveX(tr, 1.f, 0.5f).SetEase(Ease::Linear))
        .Append(DOLocalMoveX(tr, 2.f, 0.5f).SetEase(Ease::Linear));
    // 0.9 s is 0.4 s into the second tween: 1 + 0.8 = 1.8.
    world.RunFrames(54);
    EXPECT_NEAR(P().x, 1.8f, 1e-3f);
    // Both tweens write x, so going back must undo the second before the first sets 0.1 / 0.5 =
    // 0.2; the other order would leave x at 1.
    s.Goto(0.1f);
    EXPECT_NEAR(P().x, 0.2f, 1e-3f);
    // The flag leaves the sequence playing, and the 18 frames below cover the remaining 0.3 s.
    s.Goto(0.7f, true);
    EXPECT_NEAR(P().x, 1.4f, 1e-3f);
    world.RunFrames(18);
    EXPECT_FLOAT_EQ(P().x, 2.f);
}

TEST_F(TweenSequenceTest, NestedSequencesKeepTheirOwnTiming) {
    Sequence inner = DOSequence();
    inner.AppendInterval(0.25f).Append(Logged(DOLocalMoveY(tr, 1.f, 0.25f), "inner"));
    // One pass lasts 0.5 s including the interval, two last 1 s; with the 0.5 s tween before them
    // the outer sequence takes 1.5 s.
    inner.SetLoops(2);
    Sequence outer = DOSequence();
    outer.Append(Logged(DOLocalMoveX(tr, 1.f, 0.5f), "first")).Append(inner).AppendCallback(Mark("end"));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    world.RunFrames(45);  // 0.25 into the inner sequence: its interval just ended
    EXPECT_NEAR(P().y, 0.f, 1e-3f);
    world.RunFrames(60);
    EXPECT_FLOAT_EQ(P().y, 1.f);
    // The nested tween reports its start once although it plays twice, while its end is reported
    // for each loop.
    std::vector<std::string> expected{"first+", "first-", "inner+", "inner-", "inner-", "end"};
    EXPECT_EQ(events, expected);
}

TEST_F(TweenSequenceTest, KillingTheSequenceOrAChildTargetStopsWhatItShould) {
    Transform& other = GameObject::Create("other")->transform();
    Tween child = DOLocalMoveX(other, 1.f, 1.f).SetEase(Ease::Linear);
    Sequence s = DOSequence();
    s.Append(DOLocalMoveX(tr, 1.f, 1.f).SetEase(Ease::Linear)).Join(child).AppendCallback(Mark("end"));
    world.RunFrames(30);
    EXPECT_EQ(Tween::Kill(other), 1);  // the nested tween on it stops; the sequence goes on
    EXPECT_FALSE(child.IsActive());
    world.RunFrames(60);
    // The killed child keeps the halfway value it had after 30 frames.
    EXPECT_NEAR(other.LocalPosition().x, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(P().x, 1.f);
    EXPECT_EQ(events, (std::vector<std::string>{"end"}));

    Tween inside = DOLocalMoveY(tr, 1.f, 1.f);
    Sequence second = DOSequence();
    second.Append(inside).AppendCallback(Mark("second end"));
    world.RunFrames(30);
    // Killing works downwards: the nested tween dies with its sequence, and the closing callback
    // never comes.
    second.Kill();
    EXPECT_FALSE(inside.IsActive());
    world.RunFrames(60);
    EXPECT_LT(P().y, 1.f);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenSequenceTest, DestroyedChildTargetEndsOnlyThatChild) {
    GameObject* doomed = GameObject::Create("doomed");
    Sequence s = DOSequence();
    s.Append(DOLocalMoveX(doomed->transform(), 1.f, 1.f).OnComplete(Mark("doomed done")))
        .Join(DOLocalMoveX(tr, 1.f, 1.f))
        .AppendCallback(Mark("end"));
    world.RunFrames(20);
    Destroy(doomed);
    world.RunFrames(60);
    // The sequence still runs its full second; the lost child neither halts it nor reports
    // completion.
    EXPECT_FLOAT_EQ(P().x, 1.f);
    EXPECT_EQ(events, (std::vector<std::string>{"end"}));
}

TEST_F(TweenSequenceTest, ACallbackThatKillsTheSequenceStopsTheRest) {
    // The second callback holds this handle by reference, so the handle must stay alive while the
    // world runs.
    Sequence s = DOSequence();
    s.AppendCallback(Mark("first"))
        .AppendCallback([&] { s.Kill(); })
        .AppendCallback(Mark("never"))
        .Append(DOLocalMoveX(tr, 1.f, 0.5f));
    world.RunFrames(60);
    // Callbacks due in the same frame stop as soon as the kill happens, and the tween after them
    // never touches x.
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
    EXPECT_EQ(P().x, 0.f);
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
