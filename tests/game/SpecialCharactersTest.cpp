/*
 * Plays short scenes in which struck characters meet a prude, a devil, a succubus or a zombie, and
 * checks who ends up in love, coupled, gone or dead. The fixture first writes templates for the
 * first three kinds; a test then joins placed characters into a scene with a floor and an archer,
 * loads it, and strikes characters by name. Two strikes in a row normally make a pair, because the
 * archer remembers the first one hit until the second. Results are read from the characters, from
 * the archer's waiting hit and from the level's couple count. The zombie comes from its shipped
 * prefab instead, as its test needs the real rag doll and sight.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/Arrow.h"
#include "game/level/CharacterBehaviourHomophobe.h"
#include "game/level/CharacterDevil.h"
#include "game/level/CharacterModelDevil.h"
#include "game/level/CharacterSuccube.h"
#include "game/level/CharacterZombie.h"
#include "game/level/Cupidon.h"
#include "game/level/Dummy.h"
#include "game/level/LevelMaster.h"
#include "game/level/RagDoll.h"
#include "tests/game/CharacterTestSupport.h"

namespace game {
namespace {

using testing::CharacterScene;

// The special characters on a long floor with test walkers around them and an archer whose strikes are
// played as its tip entering a trigger.
class SpecialCharactersTest : public CharacterScene {
protected:
    // The templates must be on disk before a test loads a level, since the scenes refer to them by
    // path. Doing it in the constructor gives each test the same set.
    SpecialCharactersTest() {
        // Walkers of the special kinds: the test walker's body with the special component instead.
        Special("Test/Prude", R"("type": "Character")", R"(, {"type": "CharacterBehaviourHomophobe",
            "_poster": "Poster"})",
                R"(, {"name": "Poster", "children": [{"name": "Pole", "children": [
            {"name": "Sign"}]}]})",
                "CharacterModelHomophobe", R"(, "_walk": "Walk")");
        // Puff and Evil are added as children because the two fields refer to them by name. Both
        // start inactive, so a test that finds Evil active knows the devil switched it on.
        Special("Test/Devil", R"("type": "CharacterDevil", "_teleportParticle": "Puff")", "",
                R"(, {"name": "Puff", "active": false}, {"name": "Evil", "active": false})",
                "CharacterModelDevil", R"(, "_evil": "Evil")");
        Special("Test/Succubus", R"("type": "CharacterSuccube")", "",
                R"(, {"name": "Evil", "active": false})", "CharacterModelSuccube", R"(, "_evil": "Evil")");
    }

    // Builds the template by splicing text into JSON. The character text lands inside an object
    // that already has braces, so it is bare fields such as "type": "CharacterDevil". The extra
    // components, children and model fields follow existing entries, so each is either empty or
    // begins with its own comma; anything else makes the file invalid JSON.
    void Special(const std::string& path, const std::string& character, const std::string& extraComponents,
                 const std::string& extraChildren, const std::string& model,
                 const std::string& modelFields = "") {
        // The body has two capsules of the same size: a solid one to stand and collide with, and a
        // trigger that Strike looks for. Without the trigger a strike would do nothing. Half of
        // the 1.6 height is 0.8, the height at which the tests put spots and the dummy.
        testing::WriteText(
            content.Path() + "/Resources/" + path + ".json", R"({"name": "Character", "layer": 9,
            "components": [
                {"type": "Rigidbody2D", "_constraints": 4},
                {"type": "CapsuleCollider2D", "_size": [0.8, 1.6], "_material": {"Friction": 0}},
                {"type": "CapsuleCollider2D", "_isTrigger": true, "_size": [0.8, 1.6]},
                {"type": "CharacterMovementGround", "_char": ".", "_moveAcceleration": 150, "_jumpPower": 300},
                {)" + character + R"(, "_movement": ".", "_lowerPoint": "Lower", "_model": "Model",
                 "_rigid": ".", "_steps": "Steps", "_sexMarker": "Sex"})" +
                                                                 extraComponents + R"(],
            "children": [{"name": "Lower", "position": [0, -0.7]},
                         {"name": "Model", "components": [{"type": ")" +
                                                                 model + R"(")" + modelFields +
                                                                 R"(}]},
                         {"name": "Walk", "active": false},
                         {"name": "Steps"}, {"name": "Sex"})" + extraChildren +
                                                                 "]}");
    }

    // The objects are appended after a comma, so the list must hold at least one object and must
    // not begin with a comma itself. The archer's object has to be called Cupidon, the name Archer
    // looks up.
    std::string Scene(const std::string& objects) {
        return Box("Floor", 0, -0.5f, 60, 1) +
               R"(, {"name": "Cupidon", "components": [{"type": "Cupidon", "_bow": "Cupidon/Bow"}], "children": [{"name": "Bow", "components": [{"type": "Bow"}]}]}, )" +
               objects;
    }
    Cupidon& Archer() { return *Get<Cupidon>("Cupidon"); }
    // No arrow flies: the archer's handler is called directly, so its effects can be checked as
    // soon as this returns, without running a frame. The named object must exist, and solid
    // colliders are passed over.
    void Strike(const std::string& name) {
        for (auto* col : Object(name)->GetComponents<engine::Collider2D>())
            if (col->IsTrigger()) Archer().OnHitTrigger(*col);
    }
    // Runs frames until the condition holds, at most the given seconds.
    template <class F>
    bool RunUntil(F done, float seconds) {
        // Time is counted as 60 frames a second, so 4 seconds allow 240 frames. The condition is
        // tested before each frame, so one that already holds costs no frame at all.
        for (int i = 0; i < int(seconds * 60.f); ++i) {
            if (done()) return true;
            world.RunFrames(1);
        }
        // The loop ends after running a frame, so the outcome of that last frame still has to be
        // tested here.
        return done();
    }
};

// The three cases share one layout and differ in what is struck and when: the lovers alone, the
// lovers followed by a second pair, or the prude itself before the lovers.
TEST_F(SpecialCharactersTest, ThePrudeBreaksUpTheNearerLoverAndIsDisarmedWhenPaired) {
    struct Case {
        const char* name;
        bool disarmFirst;  // the prude is paired before the lovers are
        bool secondPair;   // another pair is made while it walks
    };
    for (const Case c :
         {Case{"it breaks them up", false, false}, Case{"a second pair is ignored", false, true},
          Case{"paired, it gives up", true, false}}) {
        SCOPED_TRACE(c.name);
        // The prude at -5 is 1.5 from A and 15 from B, so A is clearly the nearer lover. C and D
        // serve the second pair, and Q is the partner that disarms the prude.
        Level(Scene(Placed("P", "Test/Prude", -5, 0) + "," + Placed("A", "Test/Walker", -3.5f, 0) + "," +
                    Placed("B", "Test/Walker", 10, 0) + "," + Placed("C", "Test/Walker", 12, 0) + "," +
                    Placed("D", "Test/Walker", 16, 0) + "," + Placed("Q", "Test/Walker", -9, 0)));
        // Fetched again in each case, after the level is set up, because the component belongs to
        // the prude of this scene.
        auto* prude = Object("P")->GetComponent<CharacterBehaviourHomophobe>();
        if (c.disarmFirst) {
            Strike("P");
            Strike("Q");
            world.RunFrames(2);
            EXPECT_EQ(Object("P")->GetComponent<CharacterBehaviourHomophobe>(), nullptr)
                << "the behaviour is gone";
            ASSERT_NE(world.Find("Sign"), nullptr);
            EXPECT_EQ(world.Find("Sign")->transform().Parent(), nullptr) << "its sign flies off";
        }
        Strike("A");
        Strike("B");
        ASSERT_EQ(Get("A")->LoveSubject(), Get("B"));
        if (c.disarmFirst) {
            // Two seconds give a prude that was still active time to set out. The case ends here
            // also because the pointer taken above refers to a behaviour that no longer exists.
            world.RunSeconds(2.f);
            EXPECT_TRUE(Get("A")->InLove()) << "nobody comes to break them up";
            continue;
        }
        EXPECT_EQ(prude->Target(), Get("A")) << "the nearer lover";
        if (c.secondPair) {
            Strike("C");
            Strike("D");
            EXPECT_EQ(prude->Target(), Get("A")) << "still after the first pair";
        }
        // A missing A ends the wait too, which keeps the condition from reading through a null
        // pointer. The assertion after it then tells a vanished A from one that merely fell out of
        // love.
        ASSERT_TRUE(RunUntil([&] { return !Get("A") || !Get("A")->InLove(); }, 4.f));
        ASSERT_NE(Get("A"), nullptr);
        EXPECT_FALSE(Get("A")->InLove()) << "the prude broke them up";
        EXPECT_FALSE(Get("B")->InLove()) << "both ways";
        // The pair was parted before it met, so it must not have been counted.
        EXPECT_EQ(LevelMaster::Instance()->CurrentCouple, 0);
    }
}

// The prude's blow lands a moment after its swing: a lover that met its partner meanwhile is left alone.
TEST_F(SpecialCharactersTest, ThePrudesLateBlowSparesALoverCoupledMeanwhile) {
    // A starts 1.5 from the prude and 1.2 from B, close enough for the lovers to meet while the
    // prude is busy with its blow.
    Level(Scene(Placed("P", "Test/Prude", -3, 0) + "," + Placed("A", "Test/Walker", -1.5f, 0) + "," +
                Placed("B", "Test/Walker", -0.3f, 0)));
    Strike("A");
    Strike("B");
    // The missing object is tested first, so that Get is not used on a lover that has already
    // gone.
    ASSERT_TRUE(RunUntil([&] { return !Object("A") || Get("A")->IsCoupled(); }, 1.f));
    // The blow is still pending when the couple forms, so the scene runs on long enough for it to
    // land before the count is checked.
    world.RunSeconds(3.f);
    EXPECT_EQ(LevelMaster::Instance()->CurrentCouple, 1);
}

// Both runs share the trick up to the open window; they part on whether the devil is struck before
// the window closes.
TEST_F(SpecialCharactersTest, TheDevilTricksAStruckCharacterAndCanBePairedInItsWindow) {
    for (bool pairIt : {false, true}) {
        SCOPED_TRACE(pairIt ? "paired in its window" : "left alone");
        // A at 4 is 1 away from Spot1 and 8 away from Spot2. The devil at -8 is itself nearer to
        // Spot2, so arriving at 5 shows that the distance is measured from the victim.
        Level(
            Scene(Placed("Devil", "Test/Devil", -8, 0) + "," + Placed("A", "Test/Walker", 4, 0) + "," +
                  Placed("B", "Test/Walker", 9, 0) + "," +
                  R"({"name": "Spot1", "position": [5, 0.8], "components": [{"type": "CharacterDevilPoint"}]},
                       {"name": "Spot2", "position": [-4, 0.8], "components": [{"type": "CharacterDevilPoint"}]})"));
        auto* devil = Get<CharacterDevil>("Devil");
        Strike("A");
        // No frame has run since the strike, so these checks cover what the strike does within its
        // own call.
        EXPECT_TRUE(devil->IsBusy);
        EXPECT_FALSE(Get("A")->InLove()) << "its love is broken at once";
        EXPECT_EQ(Archer().Hit(), nullptr) << "so nobody waits";
        EXPECT_TRUE(devil->NotLoveAble()) << "vanished";
        // The times add up from the strike: at 0.6 s the devil has moved and shows its evil form,
        // at 0.8 s it can be struck, and by 3.3 s an unpaired devil is home again.
        world.RunSeconds(0.6f);
        EXPECT_NEAR(Object("Devil")->transform().Position().x, 5.f, 0.01f) << "at the spot nearest to A";
        EXPECT_TRUE(Object("Devil")->transform().Find("Evil")->gameObject().ActiveSelf());
        world.RunSeconds(0.2f);
        EXPECT_FALSE(devil->NotLoveAble()) << "its window is open";
        if (!pairIt) {
            world.RunSeconds(2.5f);
            EXPECT_FALSE(devil->IsBusy);
            EXPECT_NEAR(Object("Devil")->transform().Position().x, -8.f, 0.5f) << "back home";
            continue;
        }
        // With the window open the devil is struck like a walker, becomes the waiting hit, and B
        // completes the pair.
        Strike("Devil");
        Strike("B");
        EXPECT_FALSE(devil->IsBusy) << "the trick stops";
        EXPECT_EQ(devil->LoveSubject(), Get("B"));
        world.RunSeconds(0.2f);
        // Its home is at -8 and the spot at 5, so a position beyond 4.5 rules out that stopping
        // the trick sent it back.
        EXPECT_GT(Object("Devil")->transform().Position().x, 4.5f)
            << "it stays by its victim and walks from there";
        ASSERT_TRUE(RunUntil([&] { return LevelMaster::Instance()->CurrentCouple == 1; }, 6.f));
    }
}

TEST_F(SpecialCharactersTest, TheSuccubusLuresStruckCharactersAndEachArrivalCounts) {
    Level(Scene(Placed("S", "Test/Succubus", 0, 0) + "," + Placed("A", "Test/Walker", -3, 0) + "," +
                Placed("B", "Test/Walker", 3, 0) + "," + Placed("C", "Test/Walker", 5, 0)));
    // One strike is enough here: the succubus takes the partner's place, so the archer is left
    // with nobody waiting.
    Strike("A");
    EXPECT_EQ(Get("A")->LoveSubject(), Get("S")) << "A walks to her instead of waiting";
    EXPECT_EQ(Archer().Hit(), nullptr);
    EXPECT_TRUE(Object("S")->transform().Find("Evil")->gameObject().ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return LevelMaster::Instance()->CurrentCouple == 1; }, 5.f));
    // The arrival is counted before the lured character is removed, so the removal needs this
    // extra time.
    world.RunSeconds(2.f);
    EXPECT_EQ(Object("A"), nullptr) << "the lured one goes";
    ASSERT_NE(Object("S"), nullptr) << "she stays";
    // A character struck while another waits: the waiting one is let go, not left in love with nobody.
    Get("B")->Love(nullptr);
    // The waiting state is set by hand, because striking B would send it straight to the succubus
    // as it did A.
    Archer().SetHit(Get("B"));
    Strike("C");
    EXPECT_EQ(Get("C")->LoveSubject(), Get("S"));
    EXPECT_FALSE(Get("B")->InLove()) << "B is free to be struck again";
    EXPECT_EQ(Archer().Hit(), nullptr);
    // The count moves from 1 to 2, which shows that she goes on luring after her first arrival.
    ASSERT_TRUE(RunUntil([&] { return LevelMaster::Instance()->CurrentCouple == 2; }, 5.f));
}

// The zombie's tests use the shipped zombie, with its rag doll and its sight.
TEST_F(SpecialCharactersTest, TheZombieEatsWhatItSeesInOrderSkipsTheGoneAndDiesByALimbHit) {
    // Four objects stand within 3.5 of the zombie, and Far at 25 is out of its sight. The dummy is
    // seen as well, but it is no character and must not hold up the meal.
    Level(Scene(R"({"template": "Game/Prefabs/Special/Zombie", "name": "Z", "position": [0, 0.9]}, )" +
                Placed("A", "Test/Walker", 2, 0) + "," + Placed("B", "Test/Walker", 3.5f, 0) + "," +
                Placed("C", "Test/Walker", -2.5f, 0) + "," +
                R"({"template": "Game/Prefabs/Level/Dummy", "name": "D", "position": [-1.5, 0.8]})" + "," +
                Placed("Far", "Test/Walker", 25, 0)));
    auto* zombie = Get<CharacterZombie>("Z");
    world.RunFrames(3);
    ASSERT_EQ(zombie->Targets().size(), 4u) << "it sees the three characters and the dummy around it";
    // The characters in the order seen, B left out: it goes before its turn comes.
    std::vector<Character*> order;
    // The order is copied from the zombie's own list, so the test does not assume whether A or C
    // is seen first. The dummy has no Character and drops out. This must happen before B is
    // destroyed, since the filter compares with it.
    for (const auto& t : zombie->Targets())
        if (auto* c = t->Object()->GetComponent<Character>(); c && c != Get("B")) order.push_back(c);
    engine::Destroy(Object("B"));
    std::vector<Character*> eaten;
    std::vector<engine::Subscription> subs;
    // The handler records addresses, and the later comparison does not read through them, so it
    // holds even for characters already destroyed. The list is declared before the subscriptions
    // and therefore outlives them.
    for (Character* c : order)
        subs.push_back(c->OnDeadEvent().Subscribe([&eaten](Character* d) { eaten.push_back(d); }));
    ASSERT_TRUE(RunUntil([&] { return eaten.size() == order.size(); }, 15.f))
        << "all eaten, the dummy skipped";
    EXPECT_EQ(eaten, order) << "in the order seen";
    EXPECT_FALSE(Get("Far")->IsFailed());
    // An arrow in a limb kills it; one in its body root does not.
    auto* doll = Object("Z")->GetComponentInChildren<RagDoll>();
    ASSERT_NE(doll, nullptr);
    // Receives the limb that was hit. The same call is made twice, first with the doll's root
    // object and then with the first part's body, so the object struck is what decides the result.
    engine::GameObject* limb = nullptr;
    EXPECT_FALSE(doll->Hit({}, {1, 0, 0}, doll->gameObject(), nullptr, &limb));
    EXPECT_FALSE(zombie->IsDead);
    ASSERT_FALSE(doll->Parts().empty());
    EXPECT_TRUE(doll->Hit({}, {1, 0, 0}, doll->Parts()[0].Rig->gameObject(), nullptr, &limb));
    EXPECT_TRUE(zombie->IsDead);
    world.RunSeconds(3.2f);
    EXPECT_EQ(Object("Z"), nullptr) << "gone three seconds later";
}

}  // namespace
}  // namespace game
