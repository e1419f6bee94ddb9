/*
 * Builds small physics scenes with mines, love bombs, lucky boxes, glass, portals and scenery
 * zones, and checks what each does to the characters, bodies and arrows that reach it. The helpers
 * return pieces of scene JSON, which a test joins with commas and loads through Level. A device is
 * then set off by a direct Hit or left to the simulation, and the world is run before the result
 * is read. Cases load their scene anew, so pointers taken from one case must not be carried into
 * the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/Arrow.h"
#include "game/level/Bow.h"
#include "game/level/CharacterZombie.h"
#include "game/level/Cupidon.h"
#include "game/level/Glass.h"
#include "game/level/GlassTrigger.h"
#include "game/level/LandMine.h"
#include "game/level/LevelMaster.h"
#include "game/level/LoveBomb.h"
#include "game/level/LuckyBox.h"
#include "game/level/Portal.h"
#include "game/level/TechnicalCollider.h"
#include "tests/game/CharacterTestSupport.h"

namespace game {
namespace {

using testing::CharacterScene;

// Small scenes of the level objects on a long floor, with the test walker for characters.
class LevelObjectsTest : public CharacterScene {
protected:
    // Centred at -0.5 and one unit thick, so its top lies at y = 0. The heights in the other
    // helpers are counted from there.
    std::string Floor() { return Box("Floor", 0, -0.5f, 40, 1); }
    // Gives only x and y, without brackets, to be set inside a position array.
    static std::string At(float x, float y) { return std::to_string(x) + "," + std::to_string(y); }
    std::string Archer() {
        return R"({"name": "Cupidon", "components": [{"type": "Cupidon", "_bow": "Cupidon/Bow"}], "children": [{"name": "Bow", "components": [{"type": "Bow"}]}]})";
    }
    // A loose box of the given mass resting (or held) at x, y.
    static std::string Crate(const std::string& name, float x, float y, float mass) {
        // Half a unit wide and high, so its lower side is 0.25 below the given y.
        return R"({"name": ")" + name + R"(", "layer": 13, "position": [)" + At(x, y) +
               R"(], "components": [{"type": "Rigidbody2D", "_mass": )" + std::to_string(mass) +
               R"(}, {"type": "BoxCollider2D", "_size": [0.5, 0.5]}]})";
    }
    // The body is 0.3 high and centred at 0.15, so it lies on the floor with its top at 0.3. The
    // sensor is a little larger and reaches 0.1 above that, so a character standing there touches
    // it. The blast is an inactive child that the mine finds by path.
    static std::string Mine(float x, float range) {
        return R"({"name": "Mine", "layer": 13, "position": [)" + At(x, 0.15f) + R"(], "components": [
            {"type": "Rigidbody2D", "_bodyType": "Static"}, {"type": "BoxCollider2D", "_size": [0.8, 0.3]},
            {"type": "LandMine", "_range": )" +
               std::to_string(range) + R"(, "_pushPower": [200, 400],
             "_rotatePower": 50, "_effect": "Mine/Boom"}],
            "children": [{"name": "Sensor", "components": [{"type": "BoxCollider2D", "_isTrigger": true,
                          "_size": [0.9, 0.5]}]},
                         {"name": "Boom", "active": false}]})";
    }
    // The capsule is 1.6 high and centred at 0.8, so it stands on the floor, and Feet lies 0.05
    // above it. The name is also part of the _lowerPoint path, so both must change together.
    static std::string Zombie(const std::string& name, float x) {
        return R"({"name": ")" + name + R"(", "layer": 9, "position": [)" + At(x, 0.8f) +
               R"(], "components": [
            {"type": "Rigidbody2D", "_constraints": 4}, {"type": "CapsuleCollider2D", "_size": [0.7, 1.6]},
            {"type": "CharacterZombie", "_lowerPoint": ")" +
               name + R"(/Feet", "_moveAcceleration": 100}],
            "children": [{"name": "Feet", "position": [0, -0.75]}]})";
    }
    // A bare arrow without the shipped template, enough to be passed to a Hit call.
    Arrow* MakeArrow() { return engine::GameObject::Create("Arrow")->AddComponent<Arrow>(); }
    // Counts exact matches by adding true as 1; the list goes back to its last clearing, so clear
    // it before the part to be measured.
    int PlayedCount(const std::string& sound) {
        int n = 0;
        for (const auto& s : engine::Audio::System().Played())
            n += s.name == "Game/Audio/" + sound;
        return n;
    }
};

// Each character or zombie in range dies and is thrown once, though it has two colliders there; one out of
// range is spared.
TEST_F(LevelObjectsTest, AMineGoesOffByTriggerImpactOrTipAndThrowsEachOneInRangeOnce) {
    // Three ways to set the mine off and one that must not. The light box shares the scene, so the
    // force of the contact is what decides.
    enum class How { Trigger, Impact, Tip, LightBox };
    for (How how : {How::Trigger, How::Impact, How::Tip, How::LightBox}) {
        SCOPED_TRACE(int(how));
        std::string extra;
        // The stepper stands right on the sensor. The heavy crate has mass 5 and falls about a
        // unit from 1.5, while the light one has mass 0.1 and starts with its lower side at 0.35,
        // just above the mine's top.
        if (how == How::Trigger) extra = "," + Placed("Stepper", "Test/Walker", 0, 0);
        if (how == How::Impact) extra = "," + Crate("Heavy", 0, 1.5f, 5);
        if (how == How::LightBox) extra = "," + Crate("Light", 0, 0.6f, 0.1f);
        // With a range of 2.5, A and B at 1.5 to either side and the zombie at 2 are caught, while
        // Far at 8 is not.
        Level(Floor() + "," + Mine(0, 2.5f) + "," + Placed("A", "Test/Walker", -1.5f, 0) + "," +
              Placed("B", "Test/Walker", 1.5f, 0) + "," + Placed("Far", "Test/Walker", 8, 0) + "," +
              Zombie("Z", 2) + extra);
        // Valid only until the mine goes off and is destroyed, so it is read again only in the
        // light box case.
        auto* mine = Get<LandMine>("Mine");
        // Counts deaths as they are announced, because a second one would not show in IsFailed.
        int deathsA = 0;
        auto sub = Get("A")->OnDeadEvent().Subscribe([&](Character*) { ++deathsA; });
        if (how == How::Tip) mine->Hit(*MakeArrow());
        world.RunFrames(30);
        if (how == How::LightBox) {
            EXPECT_FALSE(mine->IsActivated()) << "a light box settling on it is no blow";
            continue;
        }
        EXPECT_EQ(Object("Mine"), nullptr) << "the mine is gone";
        EXPECT_TRUE(Get("A")->IsFailed());
        EXPECT_TRUE(Get("B")->IsFailed());
        EXPECT_EQ(deathsA, 1) << "one death for a character with a capsule and a trigger in range";
        EXPECT_TRUE(Get<CharacterZombie>("Z")->IsDead);
        EXPECT_FALSE(Get("Far")->IsFailed());
        EXPECT_GT(Object("A")->transform().Position().y, 0.9f) << "thrown up and away";
        // A began at x = -1.5, left of the mine, so being thrown away from it means a smaller x.
        EXPECT_LT(Object("A")->transform().Position().x, -1.5f);
        // The blast was a child of the mine, and children go with their parent. Finding it after
        // the mine is gone shows that it was detached first.
        ASSERT_NE(Object("Boom"), nullptr);
        EXPECT_TRUE(Object("Boom")->ActiveSelf()) << "its blast stays behind";
    }
}

// A burst pairs the free characters around it in scene order, two by two; the odd one pairs with the
// waiting one, or waits itself; the dead, the coupled and the already waiting are left out.
TEST_F(LevelObjectsTest, ALoveBombPairsTheFreeTwoByTwoAndTheOddOneWithTheWaitingOne) {
    // The flags describe what came before the burst; with all of them false, A, B and C are simply
    // three free characters.
    struct Case {
        const char* name;
        bool waitingFar;   // W, out of the burst, was struck first
        bool waitingNear;  // W stands in the burst, already waiting
        bool corpse;       // A is dead
    };
    for (const Case c :
         {Case{"three free", false, false, false}, Case{"a waiting one far off", true, false, false},
          Case{"a waiting one inside", false, true, false}, Case{"a corpse", false, false, true}}) {
        SCOPED_TRACE(c.name);
        // W stands either in the middle of the burst or at x = 10, far beyond the radius of 3. Out
        // at 12 is never reached.
        float wx = c.waitingNear ? 0.5f : 10.f;
        Level(Floor() + "," + Archer() + R"(, {"name": "Bomb", "position": [0, 3], "components": [
                  {"type": "BoxCollider2D", "_size": [0.5, 0.5]}, {"type": "LoveBomb", "_explosionRadius": 3,
                   "_breakForce": 100}]}, )" +
              Placed("A", "Test/Walker", -2, 0) + "," + Placed("B", "Test/Walker", -1, 0) + "," +
              Placed("C", "Test/Walker", 1, 0) + "," + Placed("W", "Test/Walker", wx, 0) + "," +
              Placed("Out", "Test/Walker", 12, 0));
        auto* archer = Get<Cupidon>("Cupidon");
        Character *a = Get("A"), *b = Get("B"), *cc = Get("C"), *w = Get("W");
        bool waiting = c.waitingFar || c.waitingNear;
        // Both steps are needed to make a waiting character: Love with no partner puts it in love,
        // and SetHit gives it the archer's waiting place.
        if (waiting) {
            w->Love(nullptr);
            archer->SetHit(w);
        }
        if (c.corpse) a->Death(false);
        // No arrow is passed, so the burst must work without one. The cast gives the null pointer
        // the type of an arrow.
        Get<LoveBomb>("Bomb")->Hit(static_cast<Arrow*>(nullptr));
        // Love has to arrive between 0.1 and 0.15 seconds after the hit; the two runs check both
        // sides of that delay.
        world.RunSeconds(0.1f);
        EXPECT_FALSE(b->InLove()) << "nobody falls in love before the burst spreads";
        world.RunSeconds(0.05f);
        EXPECT_FALSE(Get("Out")->InLove());
        // With A dead, B and C are the only free ones and make an even pair, so nobody takes the
        // waiting place.
        if (c.corpse) {
            EXPECT_FALSE(a->InLove()) << "a corpse is not paired";
            EXPECT_EQ(b->LoveSubject(), cc);
            EXPECT_EQ(cc->LoveSubject(), b);
            EXPECT_EQ(archer->Hit(), nullptr);
            continue;
        }
        EXPECT_EQ(a->LoveSubject(), b);
        EXPECT_EQ(b->LoveSubject(), a);
        // A and B are paired first, which leaves C over. C takes W if W is waiting, whether W
        // stands near or far, and otherwise takes the waiting place itself.
        if (waiting) {
            EXPECT_EQ(cc->LoveSubject(), w) << "the odd one pairs with the waiting one";
            EXPECT_EQ(w->LoveSubject(), cc);
            EXPECT_EQ(archer->Hit(), nullptr) << "the waiting place is used up";
        } else {
            EXPECT_TRUE(cc->InLove());
            EXPECT_EQ(cc->LoveSubject(), nullptr) << "the odd one waits";
            EXPECT_EQ(archer->Hit(), cc);
        }
    }
}

// The hidden character belongs to the level before it is seen, so both the count and the loss
// check must include it while its box is shut.
TEST_F(LevelObjectsTest, ALuckyBoxHoldsACountedCharacterThatStepsOutWhenItOpens) {
    Level(Floor() + "," + Archer() + R"(, {"name": "Box", "position": [3, 0.3], "components": [
              {"type": "BoxCollider2D", "_size": [0.6, 0.6]},
              {"type": "LuckyBox", "_hiddenObjectPrefabs": ["Test/Walker"], "_hitSounds": ["ChestOpen"]}]},
              {"name": "Empty", "position": [6, 0.3], "components": [
              {"type": "BoxCollider2D", "_size": [0.6, 0.6]}, {"type": "LuckyBox"}]}, )" +
          Placed("A", "Test/Walker", -3, 0) + "," + Placed("B", "Test/Walker", -5, 0));
    LevelMaster* master = LevelMaster::Instance();
    auto* box = Get<LuckyBox>("Box");
    ASSERT_EQ(box->GetCharacters().size(), 1u);
    Character* hidden = box->GetCharacters()[0];
    ASSERT_EQ(master->Characters().size(), 3u) << "the hidden character counts from the start";
    EXPECT_FALSE(hidden->gameObject().ActiveInHierarchy()) << "unseen until the box opens";
    // With A dead, B and the hidden one are the last two, just enough for a couple.
    Get("A")->Death(false);
    world.RunFrames(2);
    EXPECT_FALSE(master->IsEnd) << "two alive, one of them in the box, may still make the couple";

    // An empty box is opened in the same scene, and without an arrow, to show that neither a
    // character nor an arrow is needed.
    Get<LuckyBox>("Empty")->Hit(static_cast<Arrow*>(nullptr));
    Arrow* arrow = MakeArrow();
    // The reference turns false once its object is destroyed, where a plain pointer would be left
    // dangling.
    engine::Ref<engine::GameObject> shot = &arrow->gameObject();
    box->Hit(*arrow);
    world.RunFrames(1);
    EXPECT_FALSE(shot) << "the arrow that opened it is gone";
    world.RunSeconds(0.2f);
    EXPECT_TRUE(box->IsOpened());
    EXPECT_TRUE(hidden->gameObject().ActiveInHierarchy()) << "it stepped out";
    EXPECT_NEAR(hidden->transform().Position().x, 3.f, 0.3f);
    // The same object and not a second copy: a new one would raise the count of three that is
    // checked below.
    EXPECT_EQ(master->Characters().back().Get(), hidden) << "the released character is the counted one";
    EXPECT_TRUE(Get<LuckyBox>("Empty")->IsOpened()) << "an empty box opens and lets out nothing";
    EXPECT_EQ(engine::FindObjectsOfType<Character>().size(), 3u);
    // Only B is left alive now, but the loss waits for a shot, so the bow's event is raised before
    // the frames run.
    hidden->Death(false);
    master->GetCupidon()->GetBow()->OnFireEvent.Invoke();  // lost at the earliest on a shot
    world.RunFrames(2);
    EXPECT_TRUE(master->IsEnd) << "with the released one dead as well the level is lost";
}

// The pane breaks by an arrow, by a blow from outside or by a body moving in its area. Whatever
// the cause, the sound is counted to show that it happened a single time.
TEST_F(LevelObjectsTest, GlassBreaksOnceByTipImpactOrAHeavyBodyInside) {
    enum class How { Tip, TwoTipsInOneStep, Impact, HeavyInside, LightInside };
    for (How how : {How::Tip, How::TwoTipsInOneStep, How::Impact, How::HeavyInside, How::LightInside}) {
        SCOPED_TRACE(int(how));
        std::string extra;
        if (how == How::Impact) extra = "," + Crate("Rock", 0, 4, 5);
        // The ball is a trigger without gravity, so it passes through the pane without striking it
        // and can be noticed only by the area. The two cases differ only in mass, 2 against 0.1.
        if (how == How::HeavyInside || how == How::LightInside)
            extra = R"(, {"name": "Ball", "position": [-3, 1.5], "components": [{"type": "Rigidbody2D",
                "_gravityScale": 0, "_mass": )" +
                    std::string(how == How::HeavyInside ? "2" : "0.1") +
                    R"(}, {"type": "CircleCollider2D", "_radius": 0.2, "_isTrigger": true}]})";
        Level(Floor() + R"(, {"name": "Glass", "layer": 13, "position": [0, 1.5], "components": [
                  {"type": "Rigidbody2D", "_bodyType": "Static"}, {"type": "BoxCollider2D", "_size": [3, 0.2]},
                  {"type": "Glass", "_glassTrigger": "Glass/Area", "_parts": ["Glass/Shard0", "Glass/Shard1"]}],
                  "children": [
                    {"name": "Area", "components": [{"type": "BoxCollider2D", "_isTrigger": true, "_size": [8, 0.6]},
                                                     {"type": "GlassTrigger"}]},
                    {"name": "Shard0", "position": [-0.5, 0], "components": [{"type": "Rigidbody2D"},
                      {"type": "BoxCollider2D", "_size": [0.4, 0.2]}]},
                    {"name": "Shard1", "position": [0.5, 0], "components": [{"type": "Rigidbody2D"},
                      {"type": "BoxCollider2D", "_size": [0.4, 0.2]}]}]})" +
              extra);
        // The list of sounds would otherwise still hold the breaking of the case before.
        engine::Audio::System().ClearPlayed();
        auto* glass = Get<Glass>("Glass");
        EXPECT_FALSE(Object("Glass")->transform().Find("Shard0")->gameObject().ActiveSelf())
            << "hidden shards";
        if (how == How::Tip || how == How::TwoTipsInOneStep) {
            auto* area = Object("Glass")->transform().Find("Area")->gameObject().GetComponent<GlassTrigger>();
            // The hit goes to the area's trigger and not to the pane, so the trigger has to pass
            // it on.
            area->Hit(*MakeArrow());
            // No frame runs between the two hits, so the second arrives before the first has been
            // played out in the world.
            if (how == How::TwoTipsInOneStep) area->Hit(*MakeArrow());
        }
        if (how == How::HeavyInside || how == How::LightInside)
            Get<engine::Rigidbody2D>("Ball")->SetVelocity({4, 0});
        // At speed 4 the ball goes from x = -3 to about x = 1 in this second. It starts inside the
        // area, which spans -4 to 4, and passes over the middle of the pane.
        world.RunSeconds(1.f);
        if (how == How::LightInside) {
            EXPECT_FALSE(glass->IsBroken()) << "a light body passing is too weak";
            continue;
        }
        EXPECT_EQ(Object("Glass"), nullptr) << "the pane is gone";
        EXPECT_EQ(PlayedCount("GlassBreaking"), 1) << "it breaks once";
        // Shards are children of the pane, so they must be let go before it is destroyed, or
        // nothing would be left to find.
        ASSERT_NE(Object("Shard0"), nullptr);
        EXPECT_TRUE(Object("Shard0")->ActiveSelf());
        // They begin at the pane's height of 1.5, so anything under 1.4 means that they are
        // falling.
        EXPECT_LT(Object("Shard0")->transform().Position().y, 1.4f) << "the shards fall free";
    }
}

// The arrow leaves the twin against the twin's x axis, turned as it entered; without a twin it flies on.
TEST_F(LevelObjectsTest, APortalTurnsTheArrowByItsEntryAngle) {
    // The angle has a sign: from the x axis to up is 90, to down is -90, and straight back is 180.
    EXPECT_NEAR(Portal::EntryAngle({1, 0, 0}, {0, 1, 0}), 90.f, 1e-3f);
    EXPECT_NEAR(Portal::EntryAngle({1, 0, 0}, {0, -1, 0}), -90.f, 1e-3f);
    EXPECT_NEAR(Portal::EntryAngle({1, 0, 0}, {-1, 0, 0}), 180.f, 1e-3f);
    struct Case {
        const char* name;
        float inDegrees;  // the arrow's flight into portal In (whose x axis points right)
        float outZ;       // the z turn of portal Out
        bool reverse;
        bool twin;
        float expectDegrees;
    };
    // The way out is 180 plus the twin's turn plus the slant, or minus the slant for a reversed
    // twin. A slant of 30 gives 210, reversed 150, and a twin turned by 90 with no slant gives
    // 270. Without a twin the arrow keeps its 0 degrees.
    for (const Case c :
         {Case{"straight in, twin facing the same way", 0, 0, false, true, 180},
          Case{"a slant is kept", 30, 0, false, true, 210},
          Case{"a reversed twin mirrors the slant", 30, 0, true, true, 150},
          Case{"twin turned up", 0, 90, false, true, 270}, Case{"no twin", 0, 0, false, false, 0}}) {
        SCOPED_TRACE(c.name);
        // With no twin the field is left out altogether.
        std::string twin = c.twin ? R"(, "_connectedPortal": "Out")" : "";
        Level(R"({"name": "In", "position": [0, 3], "components": [{"type": "Portal")" + twin + R"(}],
                  "children": [{"name": "Mouth", "components": [{"type": "BoxCollider2D", "_isTrigger": true,
                   "_size": [0.4, 1.5]}, {"type": "PortalTrigger"}]}]},
              {"name": "Out", "position": [8, 3], "rotation": [0, 0, )" +
              std::to_string(c.outZ) + R"(], "components": [{"type": "Portal", "_reverse": )" +
              (c.reverse ? "true" : "false") + R"(}], "children": [{"name": "Mouth", "components": [
                   {"type": "BoxCollider2D", "_isTrigger": true, "_size": [0.4, 1.5]}, {"type": "PortalTrigger"}]}]},
              {"template": "Game/Prefabs/Cupidon/Arrow", "name": "Arrow", "position": [-2, 3]})");
        auto* arrow = Get<Arrow>("Arrow");
        float a = c.inDegrees * engine::mathf::Deg2Rad;
        engine::Vector2 dir{std::cos(a), std::sin(a)};
        arrow->transform().SetEulerAngles({0, 0, c.inDegrees});
        // Two units back along its own line of flight, so the arrow passes through the middle of
        // portal In at (0, 3) whatever its slant.
        arrow->transform().SetPosition({-2.f * dir.x, 3.f - 2.f * dir.y, 0.f});
        // Gravity would bend the flight and change the speed, and both are compared with fixed
        // numbers below.
        arrow->Rigid()->SetGravityScale(0.f);
        // A push of length 2 becomes a speed of 20, the value checked after the passage.
        arrow->Push({dir.x * 2.f, dir.y * 2.f, 0.f});
        // At speed 20 this is three units of flight: about two to reach the portal and one beyond
        // it. The arrow therefore ends close to x = 8 if it was carried over and near x = 1 if
        // not.
        world.RunSeconds(0.15f);
        engine::Vector2 v = arrow->Rigid()->Velocity();
        float out = std::atan2(v.y, v.x) * engine::mathf::Rad2Deg;
        // atan2 answers between -180 and 180 while the table goes up to 270, so the difference is
        // taken around the circle: -150 against 210 gives 0.
        float diff = std::remainder(out - c.expectDegrees, 360.f);
        EXPECT_NEAR(diff, 0.f, 2.f) << "flying at " << out;
        EXPECT_NEAR(v.Magnitude(), 20.f, 0.5f) << "speed kept";
        if (c.twin) {
            EXPECT_NEAR(arrow->transform().Position().x, 8.f, 3.5f) << "it came out of the twin";
        }
    }
}

// The same scene is run twice and only the ignored layers differ, so the mask alone decides
// whether the swap takes place.
TEST_F(LevelObjectsTest, ATechnicalColliderSwapsSceneryForWhatEntersButNotIgnoredLayers) {
    for (bool ignored : {false, true}) {
        // _ignoreLayer is a bit mask and not a layer number: layer 9 is 1 << 9 = 512, and 0
        // ignores nothing. The character stands in the zone from the start, so it need not walk
        // in.
        Level(Floor() + R"(, {"name": "Zone", "position": [0, 0.8], "components": [{"type": "BoxCollider2D",
                  "_isTrigger": true, "_size": [2, 2]}, {"type": "TechnicalCollider", "_ignoreLayer": )" +
              std::to_string(ignored ? 1 << 9 : 0) + R"(, "_objectsForReplaces": [
                  {"Original": "Day", "Replacement": "Night"}]}]},
              {"name": "Day"}, {"name": "Night", "active": false}, )" +
              Placed("A", "Test/Walker", 0, 0));
        world.RunFrames(3);
        // Both objects are in the scene from the start and Night is inactive, so a null result for
        // it means that it is still hidden, not that it is absent. Either both halves of the swap
        // happen or neither does.
        EXPECT_EQ(world.Find("Day") == nullptr, !ignored);
        EXPECT_EQ(world.Find("Night") != nullptr, !ignored);
    }
}

}  // namespace
}  // namespace game
