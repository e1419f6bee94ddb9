/*
 * Checks how the archer answers drags: when it only turns, when it shoots, how fast the arrow
 * leaves and which way the archer faces afterwards. The scene fixture keeps a running count of
 * shots and the last launch speed, so tests that loop over cases compare the count before and
 * after a drag. A second fixture hands colliders straight to the archer's hit handler and records
 * its love events, to check how two struck subjects become a couple. Arming matters throughout: a
 * release uses up the click, and the next drag needs another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/data/Cupidon.h"
#include "game/core/data/Settings.h"
#include "game/level/CupidonBase.h"
#include "tests/game/ArcherTestSupport.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

class ArcherTest : public testing::ArcherScene {
protected:
    void SetReverseControl(bool reverse) {
        GameMaster::Instance()->Data()->LoadData<data::Settings>()->SetControlType(reverse, true);
    }
    float ArcherAngle() const { return cupidon->transform().EulerAngles().z; }
    // Read from the model's own rotation, not from the archer's angle: when the model is flipped,
    // its local up axis points down.
    bool Mirrored() const {
        return (cupidon->transform().Find("Model")->LocalRotation() * Vector3::Up()).y < 0.f;
    }
};

TEST_F(ArcherTest, DragLengthDecidesTurnShotAndLaunchSpeed) {
    constexpr float Full = 3.333f;  // the archer's full draw on a view of the framed height
    // Launch speed is (minPower + (maxPower - minPower) * drawn share) / weight, with the share
    // capped at 1. Half a draw gives (1 + 2 * 0.5) / 0.1 = 20, and a full draw or a drag of 8
    // gives (1 + 2) / 0.1 = 30.
    struct Case {
        const char* name;
        float length;
        bool onlyOnFull;
        bool shoots;
        float speed;  // maxPower 3, minPower 1, weight 0.1
    } cases[] = {
        {"tap", 0.3f, false, false, 0.f},
        {"just over the turning distance", 0.6f, false, true, (1.f + 2.f * 0.6f / Full) / 0.1f},
        {"half draw", Full / 2.f, false, true, 20.f},
        {"exactly a full draw", Full, false, true, 30.f},
        {"longer than a full draw", 8.f, false, true, 30.f},
        {"90 % with full draws only", Full * 0.9f, true, false, 0.f},
        {"full draw with full draws only", Full * 1.01f, true, true, 30.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::SetFields(
            *cupidon, std::string(R"({"_releaseOnlyOnFull": )") + (c.onlyOnFull ? "true" : "false") + "}");
        // Turns the archer back to the right, so that the tap is checked against angle 0 and not
        // against the aim left by an earlier case.
        cupidon->RotateToInDepend(cupidon->transform().Position() + Vector3{1.f, 0.f});
        int before = shots;
        // Pulling down-left aims up-right.
        Vector2 from{-1.f, 0.f};
        // The direction (0.6, 0.8) has length 1, so the drag is exactly as long as the case says.
        Vector2 pull = Vector2{0.6f, 0.8f} * c.length;
        Drag(from, from - pull);
        EXPECT_EQ(shots - before, c.shoots ? 1 : 0);
        if (c.shoots) {
            EXPECT_NEAR(launchSpeed, c.speed, 2e-3f);
        }
        // Turning and shooting are decided separately. The 0.3 tap stays below the turning
        // distance and leaves the angle at 0, while the 90 % draw turns to about 53.13 degrees
        // without shooting.
        float turned = c.length > 0.5f ? std::atan2(0.8f, 0.6f) * 180.f / 3.14159265f : 0.f;
        EXPECT_NEAR(ArcherAngle(), turned, 0.05f);
        EXPECT_EQ(bow->LoadPercent, 0.f);
        EXPECT_NE(bow->CurrentArrow(), nullptr) << "a new arrow is loaded";
    }
}

// A shot leaves the archer lying in its aim only for a moment: it turns back upright, still facing the side
// it shot at, and a new drag aims from there.
TEST_F(ArcherTest, AfterAShotTheArcherStandsUpFacingItsSide) {
    struct Case {
        const char* name;
        Vector2 dir;
        bool mirrored;
    } cases[] = {{"up right", {0.6f, 0.8f}, false},
                 {"down right", {1.f, -0.5f}, false},
                 {"up left", {-0.6f, 0.8f}, true},
                 {"steep down left", {-0.2f, -1.f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shoot(c.dir);
        // Upright means 0 degrees facing right and 180 facing left, so the tilt is measured from
        // the side's own rest angle. The shot down left aims at about 258.7 degrees, 78.7 away
        // from 180. DeltaAngle takes care of the wrap at 360.
        ASSERT_GT(std::fabs(engine::mathf::DeltaAngle(ArcherAngle(), c.mirrored ? 180.f : 0.f)), 10.f)
            << "aimed at the release";
        Step(60);
        EXPECT_NEAR(engine::mathf::DeltaAngle(ArcherAngle(), c.mirrored ? 180.f : 0.f), 0.f, 0.05f);
        EXPECT_EQ(Mirrored(), c.mirrored);
        // Arms the archer again, since the release of the shot above used up its click.
        cupidon->Click();
        Down({-2.f, -2.f});
        // Pulls 2 units down left, which aims up right at about 53.13 degrees, also for an archer
        // that was left facing the other way.
        Move(Vector2{-2.f, -2.f} - Vector2{0.6f, 0.8f} * 2.f);
        // The pointer stays down for these frames, so the turn back to upright must not set in.
        Step(30);
        EXPECT_NEAR(ArcherAngle(), std::atan2(0.8f, 0.6f) * engine::mathf::Rad2Deg, 0.05f)
            << "a held aim stays";
        // Ends the held drag where it stands, so the next case starts with the pointer up.
        Up(Vector2{-2.f, -2.f} - Vector2{0.6f, 0.8f} * 2.f);
    }
}

TEST_F(ArcherTest, AfterAReleaseTheNextDragNeedsANewClick) {
    // A release uses up the click even when the drag was too short to shoot.
    Drag({-1.f, 0.f}, {-1.2f, 0.1f});  // a tap: no shot
    // The last argument leaves out the arming click, so this long drag must do nothing.
    Drag({-1.f, 0.f}, {-6.f, 0.f}, false);
    EXPECT_EQ(shots, 0) << "not armed again";
    Drag({-1.f, 0.f}, {-6.f, 0.f}, true);
    EXPECT_EQ(shots, 1);
    Drag({-1.f, 0.f}, {-6.f, 0.f}, false);
    EXPECT_EQ(shots, 1);
}

TEST_F(ArcherTest, ATouchCarriedIntoTheSceneDoesNotShoot) {
    // Pressed in the old scene and released in the new one, so the new archer sees a move and a
    // release without a press of its own.
    Down({-1.f, 0.f});
    ASSERT_TRUE(world.LoadSceneNow("ArcherTest"));
    // The reload replaces the archer and its bow, so both pointers are fetched again and the shots
    // of the new bow get their own counter.
    cupidon = world.FindObjectOfType<Cupidon>();
    bow = cupidon->GetBow();
    int fired = 0;
    auto counting = bow->OnFireEvent.Subscribe([&fired] { ++fired; });
    Step();
    Move({-6.f, -1.f});
    Up({-6.f, -1.f});
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(cupidon->transform().EulerAngles().z, 0.f, 1e-3f) << "the stale touch did not aim either";
    Drag({-1.f, 0.f}, {-6.f, 0.f}, false);
    EXPECT_EQ(fired, 1) << "the archer was armed by its first frame";
}

TEST_F(ArcherTest, ReverseControlTurnsTheArcherAgainstOrAlongTheDrag) {
    struct Case {
        bool reverse;
        Vector2 dragTo;  // from (0, 0)
        float angle;
        bool mirrored;
    } cases[] = {
        {true, {3.f, 0.f}, 180.f, true},    // slingshot: pull right, shoot left
        {true, {-3.f, 0.f}, 0.f, false},    // pull left, shoot right
        {false, {3.f, 0.f}, 0.f, false},    // the shot follows the finger to the right
        {false, {-3.f, 0.f}, 180.f, true},  // and to the left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reverse ? "reverse " : "direct ") + std::to_string(c.dragTo.x));
        SetReverseControl(c.reverse);
        int before = shots;
        Drag({0.f, 0.f}, c.dragTo);
        EXPECT_NEAR(ArcherAngle(), c.angle, 0.05f);
        EXPECT_EQ(Mirrored(), c.mirrored);
        ASSERT_EQ(shots, before + 1);
        // Compares two conditions: the arrow moves left exactly when the expected angle is 180.
        EXPECT_EQ(lastShot->Rigid()->Velocity().x < 0.f, c.angle == 180.f)
            << "the arrow flies where it faces";
        // This flag follows the direction of the drag and not the setting: it is true for both
        // drags to the left, with reverse control on or off.
        EXPECT_EQ(cupidon->IsControlReverse, c.dragTo.x < 0.f);
    }
}

TEST_F(ArcherTest, DrawingPlaysTheStretchAndTheShotPlaysTheBowSound) {
    auto& audio = engine::Audio::System();
    // Drops what was played before, because the list below is compared as a whole, order included.
    audio.ClearPlayed();
    Shoot({1.f, 0.f});
    std::vector<std::string> played;
    for (const auto& s : audio.Played())
        played.push_back(s.name);
    EXPECT_EQ(played, (std::vector<std::string>{"Game/Audio/BowStretching", "Game/Audio/BowShot"}));
}

TEST_F(ArcherTest, DisabledArcherIgnoresDragsAndKeepsTheLoadedArrowUndrawn) {
    // Disabled before the drag, which is long enough to shoot otherwise; the arrow must stay
    // loaded with no draw on it.
    cupidon->Disable(true);
    Drag({-1.f, 0.f}, {-6.f, 0.f});
    EXPECT_EQ(shots, 0);
    EXPECT_NE(bow->CurrentArrow(), nullptr);
    EXPECT_EQ(bow->LoadPercent, 0.f);
}

TEST_F(ArcherTest, WornSkinsDressTheArcherAndTheBow) {
    Profile& profile = GameMaster::Instance()->GetProfile();
    profile.Set(ProfileVariableType::CupidonSkin, std::string("CupidonSkin5"));
    profile.Set(ProfileVariableType::BowSkin, std::string("CupidonBowSkin1"));
    auto* base = cupidon->gameObject().GetComponent<CupidonBase>();
    base->UpdateSkin();
    base->UpdateBow();
    Step();
    ASSERT_NE(base->Skin(), nullptr);
    EXPECT_EQ(base->Skin()->Id(), "CupidonSkin5");
    for (const auto& part : base->Parts()) {
        SCOPED_TRACE(part.Type);
        ASSERT_TRUE(part.SkinObj) << "skin 5 dresses every slot";
        EXPECT_TRUE(part.SkinObj->transform().IsChildOf(&part.Obj->transform()));
        EXPECT_EQ(part.SkinObj->Layer(), cupidon->gameObject().Layer());
        // A slot may have no renderer of its own; where there is one, it is hidden while the
        // skin's object stands in for it.
        if (part.RenderOriginal) {
            EXPECT_FALSE(part.RenderOriginal->Enabled());
        }
    }
    auto* container = cupidon->transform().Find("Bow/Skin");
    // Exactly one child, so a newly worn bow skin does not pile up on another.
    ASSERT_EQ(container->ChildCount(), 1);
    EXPECT_NE(container->GetChild(0)->Find("Ornament"), nullptr) << "the golden bow has a heart";
    // Going back to this skin must remove the added objects and show the slots' own renderers
    // again.
    profile.Set(ProfileVariableType::CupidonSkin, std::string("CupidonSkin0"));
    base->UpdateSkin();
    Step();
    for (const auto& part : base->Parts()) {
        EXPECT_FALSE(part.SkinObj);
        if (part.RenderOriginal) {
            EXPECT_TRUE(part.RenderOriginal->Enabled());
        }
    }
}

// The pairing protocol, struck directly with test subjects.
class PairingTest : public testing::ArcherScene {
protected:
    // Makes a subject with the trigger collider that Strike looks up and passes on.
    testing::FakeSubject* Subject(const std::string& name, float x) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetPosition({x, 2.f});
        go->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
        return go->AddComponent<testing::FakeSubject>();
    }
    // Calls the hit handler directly, so no arrow has to fly and the shot count stays as it is.
    void Strike(testing::FakeSubject* s) {
        cupidon->OnHitTrigger(*s->gameObject().GetComponent<engine::Collider2D>());
    }
    void SetUp() override {
        // Has to run first, because the subscriptions below need the archer it sets up.
        ArcherScene::SetUp();
        loves = cupidon->OnLoveEvent.Subscribe([this](ILoveSubject* s) { loved.push_back(s); });
        // The event names the subject struck last first, so striking a and then b is recorded as
        // {b, a}.
        couples = cupidon->OnLoveCoupleEvent.Subscribe([this](ILoveSubject* second, ILoveSubject* first) {
            paired.push_back({second, first});
        });
    }
    std::vector<ILoveSubject*> loved;
    std::vector<std::pair<ILoveSubject*, ILoveSubject*>> paired;
    // Declared after the two lists, so the handlers are gone before the lists they write to.
    engine::Subscription loves, couples;
};

TEST_F(PairingTest, FirstStrikeWaitsAndAStrikeOnALaterShotPairsTheTwo) {
    auto* a = Subject("A", 0.f);
    auto* b = Subject("B", 3.f);
    Strike(a);
    EXPECT_EQ(cupidon->Hit(), a);
    EXPECT_TRUE(a->InLove());
    EXPECT_EQ(a->Partner, nullptr);
    Shoot({1.f, 0.f});
    ASSERT_EQ(shots, 1);
    // The place is kept across shots, so the two halves of a couple may be struck by different
    // arrows.
    EXPECT_EQ(cupidon->Hit(), a) << "the waiting subject outlives the shot";
    Strike(b);
    EXPECT_EQ(b->Partner, a);
    EXPECT_EQ(a->Partner, b);
    EXPECT_EQ(cupidon->Hit(), nullptr);
    EXPECT_EQ(loved, (std::vector<ILoveSubject*>{a, b}));
    ASSERT_EQ(paired.size(), 1u);
    EXPECT_EQ(paired[0], (std::pair<ILoveSubject*, ILoveSubject*>{b, a}));
}

TEST_F(PairingTest, StrikingTheWaitingSubjectAgainDoesNothing) {
    auto* a = Subject("A", 0.f);
    Strike(a);
    Strike(a);
    // The second strike neither makes the subject fall in love again nor pairs it with itself.
    EXPECT_EQ(a->Loves, 1);
    EXPECT_EQ(loved.size(), 1u);
    EXPECT_EQ(cupidon->Hit(), a);
}

TEST_F(PairingTest, TheWaitingSubjectDyingFreesThePlace) {
    auto* a = Subject("A", 0.f);
    auto* b = Subject("B", 3.f);
    Strike(a);
    // Dies while waiting, so the archer must let go of it; otherwise b would be paired with a dead
    // subject.
    a->Death(false);
    EXPECT_EQ(cupidon->Hit(), nullptr);
    Strike(b);
    EXPECT_EQ(cupidon->Hit(), b);
    EXPECT_EQ(b->Partner, nullptr) << "b waits; nobody is paired with the dead one";
    EXPECT_TRUE(paired.empty());
}

TEST_F(PairingTest, AnAdSubjectThatRefusesIsPairedByTheRetry) {
    auto* a = Subject("A", 0.f);
    auto* ad = Subject("Ad", 3.f);
    Strike(a);
    ad->CanLove = false;
    // The refusal leaves a waiting and stores a callback on the refusing subject.
    Strike(ad);
    EXPECT_FALSE(ad->InLove());
    EXPECT_EQ(a->Partner, nullptr);
    EXPECT_EQ(cupidon->Hit(), a);
    ASSERT_TRUE(ad->PendingRetry);
    ad->CanLove = true;
    // Running the callback completes the pairing without another strike, and the couple is
    // reported once.
    ad->PendingRetry();
    EXPECT_EQ(ad->Partner, a);
    EXPECT_EQ(a->Partner, ad);
    EXPECT_EQ(paired.size(), 1u);
}

}  // namespace
}  // namespace game
