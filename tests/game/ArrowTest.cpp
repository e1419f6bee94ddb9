/*
 * Follows single arrows through flight, impact and removal, stepping the physics at 60 frames a
 * second. Loose arrows are launched with a chosen velocity to isolate one kind of wall, while full
 * shots from the bow check that hits and deactivations are passed on through it. Watch counts an
 * arrow's events, which matters because an arrow can become inactive after a hit without raising
 * the deactivation event. The last test checks the path recorded by the ghost arrow.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "game/level/ArrowGhost.h"
#include "game/level/ArrowGhostEdgeCollision.h"
#include "tests/game/ArcherTestSupport.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

class ArrowTest : public testing::ArcherScene {
protected:
    // Counts an arrow's events.
    struct Watch {
        // The handlers capture this object's address, so a Watch has to stay where it was made and
        // must not be copied or moved.
        explicit Watch(Arrow& a)
            : hit(a.OnHitEvent.Subscribe([this](const engine::Collision2D&) { ++hits; })),
              deactivated(a.OnDeactivateEvent.Subscribe([this] { ++deactivations; })),
              destroyed(a.OnDestroyedInPlayEvent.Subscribe([this] { ++destroyedInPlay; })) {}
        int hits = 0, deactivations = 0, destroyedInPlay = 0;
        // Declared after the counters, so the subscriptions are destroyed first and no handler can
        // touch a counter that is gone.
        engine::Subscription hit, deactivated, destroyed;
    };
};

TEST(ArrowMirror, ReflectsWhicheverWayTheNormalPoints) {
    // Mirroring takes away twice the part along the normal: 0.6 - 2 * 0.6 = -0.6, with y
    // unchanged. The normal enters twice, so its sign cancels out.
    for (Vector2 n : {Vector2{1.f, 0.f}, Vector2{-1.f, 0.f}}) {
        Vector2 r = Arrow::Mirror({0.6f, 0.8f}, n);
        EXPECT_NEAR(r.x, -0.6f, 1e-6f);
        EXPECT_NEAR(r.y, 0.8f, 1e-6f);
    }
    // A zero vector has no direction and must come back as zero, not as the result of a division
    // by zero.
    EXPECT_EQ(Arrow::Unit({0.f, 0.f}), (Vector2{0.f, 0.f}));
}

TEST_F(ArrowTest, RicochetAtLowSpeedLeavesAtTheLeastSpeedAndStaysInPlay) {
    Arrow* arrow = LooseArrow({6.5f, 0.f}, {3.f, 0.f});
    Watch watch(*arrow);
    Step(60);
    EXPECT_EQ(watch.hits, 1);
    EXPECT_TRUE(arrow->IsActive);
    Vector2 v = arrow->Rigid()->Velocity();
    // The arrow arrives at 3 units a second, below the least speed, and is raised to 10 on
    // leaving.
    EXPECT_NEAR(v.Magnitude(), 10.f, 1e-3f);
    EXPECT_LT(v.x, 0.f) << "it came back off the wall";
    EXPECT_NEAR(std::fabs(arrow->transform().EulerAngles().z - 180.f), 0.f, 0.1f) << "facing its new flight";
}

TEST_F(ArrowTest, DeflectWallDropsTheArrowButStillReportsTheHit) {
    Arrow* arrow = LooseArrow({0.f, 3.f}, {12.f, 0.f});
    Watch watch(*arrow);
    Step(30);
    EXPECT_EQ(watch.hits, 1) << "the level looks again on the hit";
    EXPECT_FALSE(arrow->IsActive);
    // Ending by impact is reported through the hit event alone; raising the deactivation event too
    // would announce the same end twice.
    EXPECT_EQ(watch.deactivations, 0);
    EXPECT_EQ(arrow->Rigid()->Constraints(), engine::RigidbodyConstraints2D::None) << "free to tumble";
    EXPECT_LT(arrow->transform().Position().x, 2.f);
}

TEST_F(ArrowTest, StuckIntoAMovingHostFollowsItAndGoesWithIt) {
    auto* host = Wall("Platform mover", 13, {3.f, 0.f}, {0.5f, 2.f});
    auto* body = host->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetVelocity({0.f, 1.f});
    Arrow* arrow = LooseArrow({0.f, 0.f}, {15.f, 0.f});
    // A Ref turns false once its object is destroyed, which the plain pointer cannot show.
    engine::Ref<Arrow> ref = arrow;
    Watch watch(*arrow);
    Step(30);
    ASSERT_EQ(watch.hits, 1);
    EXPECT_FALSE(arrow->IsActive);
    EXPECT_EQ(watch.deactivations, 0);
    Vector3 offset = arrow->transform().Position() - host->transform().Position();
    // The host's left face is 0.25 from its centre and the arrow's origin lies 0.6 behind its tip,
    // so with the sink of 0.3 the offset is -0.25 - 0.6 + 0.3 = -0.55.
    EXPECT_NEAR(offset.x, -0.25f - 0.6f + 0.3f, 0.12f) << "the tip sank 0.3 past the face";
    Step(60);
    Vector3 later = arrow->transform().Position() - host->transform().Position();
    // Confirms that the host really moved, about 1.5 units in 90 frames; otherwise an unchanged
    // offset would prove nothing.
    EXPECT_GT(host->transform().Position().y, 0.9f);
    EXPECT_NEAR(later.x, offset.x, 1e-3f);
    EXPECT_NEAR(later.y, offset.y, 1e-3f);
    engine::Destroy(host);
    Step(2);
    EXPECT_FALSE(ref);
}

TEST_F(ArrowTest, TipAtTopSpeedReportsEveryThinTriggerItCrossesAndStopsAtAThinWall) {
    RemoveScenery();
    std::vector<testing::FakeSubject*> row;
    for (int i = 0; i < 8; ++i) {
        // At 30 units a second the arrow covers 0.5 in a frame, while the gates are 0.35 apart and
        // 0.03 thick. Testing only the position at the end of each frame would miss some of them.
        auto* go = Wall("Gate" + std::to_string(i), 9, {-3.5f + 0.35f * float(i), -1.8f}, {0.03f, 3.f});
        go->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        row.push_back(go->AddComponent<testing::FakeSubject>());
    }
    Wall("Thin wall", 13, {0.5f, -1.8f}, {0.03f, 3.f});
    std::vector<engine::Collider2D*> relayed;
    auto relay =
        bow->OnHitTriggerEvent.Subscribe([&relayed](engine::Collider2D& c) { relayed.push_back(&c); });
    Shoot({1.f, 0.f});
    ASSERT_NEAR(launchSpeed, 30.f, 1e-3f);
    Step(60);
    for (auto* gate : row)
        EXPECT_EQ(gate->Hits, 1) << gate->gameObject().Name;
    ASSERT_EQ(relayed.size(), row.size());
    for (size_t i = 0; i < row.size(); ++i)
        EXPECT_EQ(relayed[i]->gameObject().GetComponent<testing::FakeSubject>(), row[i]) << "in flight order";
    // Every other gate waited and the next one paired with it.
    EXPECT_EQ(row[1]->Partner, row[0]);
    EXPECT_EQ(row[7]->Partner, row[6]);
    EXPECT_LT(lastShot->transform().Position().x, 0.5f + 0.3f) << "stuck in the wall, not through it";
    EXPECT_FALSE(lastShot->IsActive);
}

TEST_F(ArrowTest, ArrowRemovedInFlightEndsItsPartThroughTheBow) {
    auto* respawn = Wall("Respawn", 0, {-2.f, -1.8f}, {0.2f, 3.f});
    respawn->Tag = "Respawn";
    respawn->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    int deactivations = 0;
    // Listens on the bow and not on the arrow, because the arrow is destroyed and its end has to
    // reach the level through the bow.
    auto counting = bow->OnDeactivateEvent.Subscribe([&deactivations] { ++deactivations; });
    Shoot({1.f, 0.f});
    Step(30);
    EXPECT_FALSE(lastShot);
    EXPECT_EQ(deactivations, 1);
}

TEST_F(ArrowTest, LifeEndsAfterFiveSecondsWithTheDeactivationEvent) {
    RemoveScenery();
    // At 1 unit a second the arrow gets only from -8 to about -3, and with the scenery gone
    // nothing but its age can end it.
    Arrow* arrow = LooseArrow({-8.f, 0.f}, {1.f, 0.f});
    Watch watch(*arrow);
    // 290 frames are about 4.83 seconds and the next 20 make 5.17, so the two checks lie on either
    // side of the limit.
    Step(290);
    EXPECT_TRUE(arrow->IsActive);
    Step(20);
    EXPECT_FALSE(arrow->IsActive);
    EXPECT_EQ(watch.deactivations, 1);
    // The extra frames prove that the event is not raised again for an arrow already inactive.
    Step(10);
    EXPECT_EQ(watch.deactivations, 1);
}

TEST_F(ArrowTest, GhostRecordsItsFlightFromLaunchToWhereItStops) {
    auto* go = engine::GameObject::Create("Ghost");
    go->SetLayer(8);
    go->transform().SetPosition({-2.f, 0.f});
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetMass(0.1f);
    body->SetGravityScale(0.f);
    auto* ghost = go->AddComponent<ArrowGhost>();
    auto* tip = engine::GameObject::Create("Tip", &go->transform());
    tip->SetLayer(8);
    tip->AddComponent<engine::CircleCollider2D>()->SetRadius(0.06f);
    tip->AddComponent<ArrowGhostEdgeCollision>();
    ghost->Push({1.f, 0.f});  // 10 units a second, into the layer-13 wall at x = 3
    Wall("Wall", 13, {3.f, 0.f}, {0.5f, 2.f});
    Step(60);
    EXPECT_FALSE(ghost->IsActive);
    // The ghost flies about 4.7 units at 0.167 a frame, roughly 28 frames, so more than 20 points
    // means nearly every frame was recorded.
    ASSERT_GT(ghost->Path.size(), 20u);
    EXPECT_EQ(ghost->Path.front(), (Vector3{-2.f, 0.f, 0.f}));
    // The flight ends when the tip's circle touches the wall: 3 less half the wall's width of 0.25
    // and the radius of 0.06 gives 2.69.
    EXPECT_NEAR(ghost->Path.back().x, 3.f - 0.25f - 0.06f, 0.05f);
    // The last point is left out, because it marks where the ghost stopped and may lie closer than
    // 0.1 to the one before.
    for (size_t i = 1; i + 1 < ghost->Path.size(); ++i)
        EXPECT_GT(Vector3::Distance(ghost->Path[i], ghost->Path[i - 1]), 0.1f);
}

}  // namespace
}  // namespace game
