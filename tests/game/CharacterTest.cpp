/*
 * Follows a character's love from the first strike to a couple, a refusal, a broken love or death.
 * Each test loads its scene with Level, fetches the characters by name, strikes them either by
 * calling Love directly or through the archer's trigger handler, and runs frames so that walking,
 * meeting, destruction and videos can take effect. Characters flagged for ads add a step in
 * between: their strike counts only after a rewarded video from the fixture's local ad SDK has
 * been watched.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/CharacterModel.h"
#include "game/level/CheckingCharactersJamming.h"
#include "game/level/Cupidon.h"
#include "game/level/Dummy.h"
#include "game/level/LevelMaster.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowNoInternet.h"
#include "game/ui/WindowWaitAds.h"
#include "tests/game/CharacterTestSupport.h"

namespace game {
namespace {

using engine::Vector3;
using testing::CharacterScene;

class CharacterTest : public CharacterScene {
protected:
    // Two walkers on a long floor, A left of B, and a dummy high above out of reach.
    void TwoWalkers() {
        Level(Box("Floor", 0, -0.5f, 40, 1) + "," + Placed("A", "Test/Walker", -4, 0) + "," +
              Placed("B", "Test/Walker", 4, 0) + "," + Dummy("D", 0, 30));
    }
    // The arrow's tip entering a subject's trigger, as the archer hears it.
    void Strike(Cupidon& archer, const std::string& name) {
        // A walker carries a solid capsule and a trigger of the same size. Only the trigger is
        // passed on, so one call makes one strike.
        for (auto* col : Object(name)->GetComponents<engine::Collider2D>())
            if (col->IsTrigger()) archer.OnHitTrigger(*col);
    }
    // Reads the child's own active flag. The path must exist under A, since the result of Find is
    // used unchecked.
    bool Shown(const std::string& path) {
        return Object("A")->transform().Find(path)->gameObject().ActiveSelf();
    }
};

TEST_F(CharacterTest, StrikesMoveACharacterThroughWaitingInLoveAndBackToFree) {
    TwoWalkers();
    Character* a = Get("A");
    Character* b = Get("B");
    int loves = 0, deaths = 0;
    auto onLove = a->OnLoveEvent.Subscribe([&] { ++loves; });
    auto onDead = a->OnDeadEvent().Subscribe([&](Character* c) {
        EXPECT_EQ(c, a);
        ++deaths;
    });
    EXPECT_TRUE(a->IsActive());
    EXPECT_FALSE(Shown("Steps")) << "steps only show while walking to a partner";

    // A strike without a partner already counts as love, so InLove alone does not mean there is
    // someone to walk to; LoveSubject tells the two states apart.
    a->Love(nullptr);
    EXPECT_TRUE(a->InLove());
    EXPECT_EQ(a->LoveSubject(), nullptr) << "waiting for a partner";
    EXPECT_FALSE(Shown("Sex"));
    EXPECT_FALSE(Shown("Steps"));
    EXPECT_TRUE(a->Model()->IsLove());
    EXPECT_EQ(loves, 1);

    // A is turned left first. B stands on its right, so without this A would face B already and
    // the check below would pass with no turn made.
    Object("A")->transform().SetEulerAngles({0.f, 180.f, 0.f});
    a->Love(b);
    EXPECT_EQ(a->LoveSubject(), b);
    EXPECT_TRUE(Shown("Steps"));
    EXPECT_TRUE(a->Model()->IsMove());
    EXPECT_GT(Object("A")->transform().Right().x, 0.f) << "turned to face its partner on the right";
    EXPECT_EQ(loves, 2);
    world.RunSeconds(0.5f);
    // A started at x -4, so it has covered at least half a unit.
    EXPECT_GT(Object("A")->transform().Position().x, -3.5f) << "walking towards B";

    // The hearts hang under A as a child, which lets Find show whether they outlive each way of
    // ending a love.
    auto* hearts = engine::GameObject::Create("Hearts", &Object("A")->transform());
    a->SetLoveHearts(&hearts->transform());
    a->BrokeHeart();
    EXPECT_FALSE(a->InLove());
    EXPECT_EQ(a->LoveSubject(), nullptr);
    EXPECT_FALSE(Shown("Steps"));
    EXPECT_FALSE(a->Model()->IsLove());
    // Destroyed objects go away as frames run, so the hearts are looked for only after one;
    // looking at once could miss their removal.
    world.RunFrames(1);
    EXPECT_TRUE(Object("A")->transform().Find("Hearts")) << "a broken heart keeps its hearts";

    a->Love(b);
    a->BreakLove();
    world.RunFrames(1);
    EXPECT_FALSE(a->InLove());
    EXPECT_EQ(Object("A")->transform().Find("Hearts"), nullptr) << "a broken love loses them";

    a->Love(b);
    b->Love(a);
    // Both are in love with each other here, so A's death has to reach B as well and free it.
    a->Death(false);
    EXPECT_TRUE(a->IsFailed());
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(b->InLove()) << "the partner loses its love";
    EXPECT_EQ(deaths, 1);
}

TEST_F(CharacterTest, AFallBelowTheLevelKillsOnceButNotACoupledCharacter) {
    // There is no floor, so A starts to fall at once.
    Level(Placed("A", "Test/Walker", -4, 0) + "," + Placed("B", "Test/Walker", 4, 0));
    Character* a = Get("A");
    Character* b = Get("B");
    int deaths = 0;
    auto onDead = a->OnDeadEvent().Subscribe([&](Character*) { ++deaths; });
    // Coupling takes B out of the physics. It is then put at y -20 by hand, below the depth A must
    // reach, to show that the fall check passes over a coupled character.
    b->MakeCouple(3.f);
    EXPECT_TRUE(b->IsCoupled());
    EXPECT_EQ(b->Rigid()->BodyType(), engine::RigidbodyType2D::Static);
    EXPECT_FALSE(b->Rigid()->Simulated());
    Object("B")->transform().SetPosition({4.f, -20.f, 0.f});
    world.RunSeconds(2.5f);
    EXPECT_LT(Object("A")->transform().Position().y, -15.f);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(a->IsFailed());
    // B is looked up again by name, because a coupled character is removed after its time and the
    // old pointer would then dangle.
    ASSERT_NE(Get("B"), nullptr);
    EXPECT_FALSE(Get("B")->IsFailed());
    // This brings the total to 3.1 s, just past the 3 s given to MakeCouple; at 2.5 s B still had
    // to be there.
    world.RunSeconds(0.6f);
    EXPECT_EQ(Object("B"), nullptr) << "a couple vanishes after its time";
    EXPECT_EQ(deaths, 1);
}

TEST_F(CharacterTest, LoversWithinReachAskTheControllerAfterATenthOfASecond) {
    // A still character (frozen) and a dummy, which the controller refuses: A's heart breaks when asked.
    // A's size is 0.8 x 0.5 x |(1, 1, 1)|, the dummy's 0.5: they meet within 0.346 + 1 + 0.25.
    const float reach = 0.4f * std::sqrt(3.f) * 0.5f + 1.f + 0.25f;
    struct Case {
        float gap;
        bool asked;
    };
    for (Case c : {Case{reach - 0.01f, true}, Case{reach + 0.01f, false}}) {
        SCOPED_TRACE(c.gap);
        Level(Box("Floor", 0, -0.5f, 40, 1) + "," + Placed("A", "Test/Walker", -10, 0) + "," +
              Dummy("D", 0, 0.8f));
        Character* a = Get("A");
        // A frozen A stays where the test puts it, so the gap does not change by walking.
        a->Freeze();
        a->Love(Get<game::Dummy>("D"));
        world.RunSeconds(1.f);
        EXPECT_TRUE(a->InLove()) << "far away";
        // Both are at y 0.8, which makes the gap purely horizontal.
        Object("A")->transform().SetPosition({-c.gap, 0.8f, 0.f});
        // Five frames are still short of 0.1 s; the three after them pass it.
        world.RunFrames(5);
        EXPECT_TRUE(a->InLove()) << "not before 0.1 s";
        world.RunFrames(3);
        EXPECT_EQ(a->InLove(), !c.asked);
    }
}

TEST_F(CharacterTest, AWalkerSentToADummyReachesItAndIsRefused) {
    Level(Box("Floor", 0, -0.5f, 40, 1) + "," + Placed("A", "Test/Walker", -4, 0) + "," +
          Dummy("D", 2, 0.8f));
    Character* a = Get("A");
    auto* dummy = Get<game::Dummy>("D");
    // The dummy accepts the strike itself. The refusal comes later from the controller, when A
    // gets there.
    EXPECT_TRUE(dummy->IsCanLove(a, nullptr));
    dummy->Love(a);
    EXPECT_FALSE(dummy->InLove()) << "a dummy stays passive";
    a->Love(dummy);
    for (int i = 0; i < 180 && a->InLove(); ++i)
        world.RunFrames(1);
    EXPECT_FALSE(a->InLove());
    // The 1.7 leaves a little room over the reach of about 1.6 at which a walker and a dummy meet.
    EXPECT_NEAR(Object("A")->transform().Position().x, 2.f, 1.7f) << "refused when it got there";
    EXPECT_TRUE(Object("D"));
}

TEST_F(CharacterTest, ARefusedLoverLeavesAnotherWaitingCharacterWaiting) {
    // A walks to the dummy while C, struck meanwhile, waits for its partner.
    Level(
        Box("Floor", 0, -0.5f, 40, 1) +
        R"(, {"name": "Cupidon", "components": [{"type": "Cupidon", "_bow": "Cupidon/Bow"}], "children": [{"name": "Bow", "components": [{"type": "Bow"}]}]}, )" +
        Placed("A", "Test/Walker", -4, 0) + "," + Placed("C", "Test/Walker", 8, 0) + "," +
        Dummy("D", 2, 0.8f));
    auto* archer = Get<Cupidon>("Cupidon");
    Character* a = Get("A");
    Character* c = Get("C");
    a->Love(Get<game::Dummy>("D"));
    c->Love(nullptr);
    // C was struck by a direct call, which bypasses the archer, so the archer is told about it by
    // hand. A's refusal must not clear this entry, as it belongs to another character.
    archer->SetHit(c);
    for (int i = 0; i < 180 && a->InLove(); ++i)
        world.RunFrames(1);
    ASSERT_FALSE(a->InLove()) << "the dummy refused A";
    EXPECT_EQ(archer->Hit(), c) << "C still waits and can be paired by the next strike";
}

TEST_F(CharacterTest, ALoverWhosePartnerVanishedUncoupledIsFreeToBeStruckAgain) {
    TwoWalkers();
    Character* a = Get("A");
    a->Love(Get("B"));
    // B is destroyed while A is still walking to it and no couple was made. A has to notice that
    // its partner is gone and drop the love, or it could not be struck again.
    engine::Destroy(Object("B"));
    world.RunFrames(2);
    EXPECT_FALSE(a->InLove());
    EXPECT_TRUE(a->IsCanLove(nullptr, nullptr));
    a->Love(nullptr);
    EXPECT_TRUE(a->InLove());
}

TEST_F(CharacterTest, AnAdCharacterFallsInLoveOnlyAfterItsRewardedVideo) {
    // Only a hermaphrodite flagged for ads needs the video.
    Level(Box("Floor", 0, -0.5f, 40, 1) +
          R"(, {"template": "Test/Walker", "name": "A", "position": [-4, 0.8], "components": [
              {"type": "Character", "_sex": 2, "_isADSCharacter": true}]}, )" +
          Placed("B", "Test/Walker", 4, 0));
    Character* a = Get("A");
    Character* b = Get("B");
    ASSERT_TRUE(a->IsADSCharacter());
    WindowManager* windows = WindowManager::Instance();

    // The three obstacles come in turn: no connection, no loaded video, then a video that must be
    // watched to its end.
    Net().SetReachable(false);
    int retries = 0;
    EXPECT_FALSE(a->IsCanLove(b, [&] { ++retries; }));
    EXPECT_TRUE(windows->IsOpen<WindowNoInternet>());
    // The connection is back before the second try, so that refusal comes from the missing video
    // alone.
    Net().SetReachable(true);
    world.RunFrames(2);

    EXPECT_FALSE(a->IsCanLove(b, [&] { ++retries; })) << "no video loaded yet";
    ASSERT_TRUE(windows->IsOpen<WindowWaitAds>());
    // Closing the window cancels the wait together with its callback, which is why retries is
    // still 0 after the video has loaded.
    windows->Get<WindowWaitAds>()->StopWaitAndClose();
    // This strike opens a wait of its own. Once a video is loaded the strike is repeated without
    // another call from the test, and this time the video starts.
    a->Love(b);
    EXPECT_FALSE(a->InLove());
    EXPECT_TRUE(windows->IsOpen<WindowWaitAds>()) << "the strike waits for a video";
    RunToFirstLoad();
    EXPECT_EQ(retries, 0) << "the cancelled wait runs nothing";
    EXPECT_FALSE(windows->IsOpen<WindowWaitAds>());
    ASSERT_TRUE(sdk->IsShowing()) << "the retried strike asked for the video";
    EXPECT_FALSE(a->InLove());
    WatchAd();
    // Only the watched video brings the love about, and it also clears the ad flag.
    EXPECT_TRUE(a->InLove());
    EXPECT_EQ(a->LoveSubject(), b);
    EXPECT_FALSE(a->IsADSCharacter()) << "paid once";
}

TEST_F(CharacterTest, AnAdCharacterStruckSecondPairsWithTheWaitingOneOnceItsVideoPaid) {
    Level(
        Box("Floor", 0, -0.5f, 40, 1) +
        R"(, {"name": "Cupidon", "components": [{"type": "Cupidon", "_bow": "Cupidon/Bow"}], "children": [{"name": "Bow", "components": [{"type": "Bow"}]}]},
          {"template": "Test/Walker", "name": "A", "position": [-4, 0.8], "components": [
              {"type": "Character", "_sex": 2, "_isADSCharacter": true}]}, )" +
        Placed("B", "Test/Walker", 4, 0));
    auto* archer = Get<Cupidon>("Cupidon");
    Character* a = Get("A");
    Character* b = Get("B");
    int couples = 0;
    auto counting = archer->OnLoveCoupleEvent.Subscribe([&](ILoveSubject*, ILoveSubject*) { ++couples; });
    // The video is loaded before the strikes, so the one on A shows it straight away instead of
    // opening the waiting window.
    RunToFirstLoad();
    Strike(*archer, "B");
    ASSERT_EQ(archer->Hit(), b) << "the first one struck waits";
    Strike(*archer, "A");
    ASSERT_TRUE(sdk->IsShowing());
    EXPECT_FALSE(a->InLove());
    EXPECT_EQ(b->LoveSubject(), nullptr) << "nobody walks to an unpaid ad character";
    // Until the video is paid, B keeps its place as the waiting one and neither character has a
    // partner. Payment then sets both partners, empties the place and reports one couple.
    EXPECT_EQ(archer->Hit(), b);
    WatchAd();
    EXPECT_EQ(a->LoveSubject(), b);
    EXPECT_EQ(b->LoveSubject(), a) << "the waiting one answers once the video paid";
    EXPECT_EQ(archer->Hit(), nullptr);
    EXPECT_EQ(couples, 1);
}

TEST_F(CharacterTest, AnAdCharacterStruckFirstWaitsOnlyOnceItsVideoPaid) {
    Level(
        Box("Floor", 0, -0.5f, 40, 1) +
        R"(, {"name": "Cupidon", "components": [{"type": "Cupidon", "_bow": "Cupidon/Bow"}], "children": [{"name": "Bow", "components": [{"type": "Bow"}]}]},
          {"template": "Test/Walker", "name": "A", "position": [-4, 0.8], "components": [
              {"type": "Character", "_sex": 2, "_isADSCharacter": true}]})");
    auto* archer = Get<Cupidon>("Cupidon");
    Character* a = Get("A");
    RunToFirstLoad();
    Strike(*archer, "A");
    ASSERT_TRUE(sdk->IsShowing());
    EXPECT_EQ(archer->Hit(), nullptr) << "an unpaid strike does not wait";
    // The archer takes A as its waiting character only now, after the payment; the strike itself
    // left the place empty.
    WatchAd();
    EXPECT_TRUE(a->InLove());
    EXPECT_EQ(archer->Hit(), a) << "paid, it waits for its partner";
}

TEST_F(CharacterTest, ADummyStruckFirstOrSecondDrawsTheCharacterWhichIsRefusedThere) {
    // Written out here because the Dummy helper makes no collider, and Strike needs a trigger to
    // pass to the archer.
    const std::string dummy = R"(, {"name": "D", "layer": 9, "position": [0, 0.8], "components": [
        {"type": "BoxCollider2D", "_isTrigger": true, "_size": [0.9, 1.6]}, {"type": "Dummy"}]})";
    for (bool dummyFirst : {true, false}) {
        SCOPED_TRACE(dummyFirst ? "dummy struck first" : "dummy struck second");
        Level(
            Box("Floor", 0, -0.5f, 40, 1) +
            R"(, {"name": "Cupidon", "components": [{"type": "Cupidon", "_bow": "Cupidon/Bow"}], "children": [{"name": "Bow", "components": [{"type": "Bow"}]}]}, )" +
            Placed("A", "Test/Walker", -4, 0) + dummy);
        auto* archer = Get<Cupidon>("Cupidon");
        Character* a = Get("A");
        Strike(*archer, dummyFirst ? "D" : "A");
        // In either order the second strike makes the pair, and the character is the one that
        // walks, since a dummy stays passive.
        Strike(*archer, dummyFirst ? "A" : "D");
        EXPECT_EQ(archer->Hit(), nullptr) << "the two were paired";
        EXPECT_EQ(a->LoveSubject(), Get<game::Dummy>("D")) << "the character walks to the dummy";
        for (int i = 0; i < 240 && a->InLove(); ++i)
            world.RunFrames(1);
        EXPECT_FALSE(a->InLove()) << "refused there, its heart broken";
        // A refused pair does not count as a couple of the level.
        EXPECT_EQ(LevelMaster::Instance()->CurrentCouple, 0);
    }
}

TEST_F(CharacterTest, AnAdCharacterWhoseVideoIsClosedEarlyStaysFree) {
    Level(R"({"template": "Test/Walker", "name": "A", "components": [
              {"type": "Character", "_sex": 2, "_isADSCharacter": true}]})");
    Character* a = Get("A");
    RunToFirstLoad();
    EXPECT_TRUE(a->IsCanLove(nullptr, nullptr)) << "a video is ready";
    a->Love(nullptr);
    world.RunFrames(2);
    ASSERT_TRUE(sdk->IsShowing());
    // Closing the video before its end pays nothing: A stays out of love and keeps its ad flag,
    // unlike after a watched one.
    sdk->CloseAd();
    world.RunFrames(3);
    EXPECT_FALSE(a->InLove());
    EXPECT_TRUE(a->IsADSCharacter());
}

TEST_F(CharacterTest, LoversStillApartAfterTwentySecondsAreReported) {
    struct Case {
        const char* name;
        bool useChecker;
        bool coupled;
        int reports;
    };
    for (Case c :
         {Case{"apart", true, false, 1}, Case{"coupled", true, true, 0}, Case{"off", false, false, 0}}) {
        SCOPED_TRACE(c.name);
        Level(
            Placed("A", "Test/Walker", -4, 0) + "," + Placed("B", "Test/Walker", 4, 0) +
            R"(, {"name": "Checker", "components": [{"type": "CheckingCharactersJamming", "_useChecker": )" +
            (c.useChecker ? "true" : "false") + "}]}");
        // The journal is compared with its count before the case, so reports from earlier cases do
        // not matter.
        int before = journal.Count("characters_jamming");
        Get<CheckingCharactersJamming>("Checker")->StartCheckCouple(Get("A"), Get("B"));
        // B is coupled after the check has begun, so a couple made during the wait must silence
        // the report.
        if (c.coupled) Get("B")->MakeCouple(1.5f);
        // 19.5 s is just short of the limit and the further 1 s takes it to 20.5 s, so the report
        // must fall between the two counts.
        world.RunSeconds(19.5f, 10.f);
        EXPECT_EQ(journal.Count("characters_jamming"), before);
        world.RunSeconds(1.f, 10.f);
        EXPECT_EQ(journal.Count("characters_jamming") - before, c.reports);
        if (c.reports) {
            // The values are read by position: the scene name that Level loads, then the two
            // characters in the order they were given to StartCheckCouple.
            EventParams params = journal.Last("characters_jamming");
            ASSERT_EQ(params.size(), 3u);
            EXPECT_EQ(std::get<std::string>(params[0].second), "Level");
            EXPECT_EQ(std::get<std::string>(params[1].second), "A");
            EXPECT_EQ(std::get<std::string>(params[2].second), "B");
        }
    }
}

}  // namespace
}  // namespace game
