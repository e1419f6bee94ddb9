/*
 * Exercises the engine's 2D physics by building small scenes, stepping them at a fixed rate and
 * comparing poses, query results and contact hooks with worked-out values. Small helpers build
 * objects, bodies and colliders, and a recording component turns the hooks an object receives into
 * lines of text, so both their number and their order can be checked. Objects are created and
 * stepped through the current world, so a test that declares its own World relies on that one
 * being current from then on. Several tests run no step between a change and its check, which pins
 * down what must take effect at once.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Fifty steps make one second, so a body at 90 units/s covers 1.8 units in a step. The step counts
// and distances in the tests are worked out from this value.
constexpr float kStep = 0.02f;

// Writes every contact hook it receives as a line, and can act from inside one.
class Recorder : public Component {
    // The copy is taken first, because moving the line into the log may leave it empty.
    void Write(std::string line) {
        if (copy) copy->push_back(line);
        log.push_back(std::move(line));
    }

public:
    std::vector<std::string> log;
    std::vector<std::string>* copy = nullptr;  // outlives the recorder
    std::vector<Collision2D> collisions;
    std::function<void(const Collision2D&)> onCollisionEnter;
    std::function<void(Collider2D&)> onTriggerEnter;

    void OnTriggerEnter2D(Collider2D& other) override {
        Write("trigger enter " + other.gameObject().Name);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override { Write("trigger exit " + other.gameObject().Name); }
    // The line and the collision are stored before the callback runs, since a callback may destroy
    // the object this recorder sits on. Nothing here touches a member once the callback returns.
    void OnCollisionEnter2D(const Collision2D& c) override {
        Write("collision enter " + c.gameObject()->Name);
        collisions.push_back(c);
        if (onCollisionEnter) onCollisionEnter(c);
    }
    // The other collider may be gone by the time the exit arrives. Its name can't be read then, so
    // a null Collider is written as "(destroyed)".
    void OnCollisionExit2D(const Collision2D& c) override {
        Write("collision exit " + (c.Collider ? c.gameObject()->Name : std::string("(destroyed)")));
    }
};

// The position and layer are set before the caller adds a body or collider, so these are created
// on an object that is already in place.
GameObject* Make(const char* name, Vector2 position, int layer = 0) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->SetLayer(layer);
    return go;
}

Rigidbody2D* Body(GameObject* go, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    return rb;
}

BoxCollider2D* Box(GameObject* go, Vector2 size, bool trigger = false) {
    auto* c = go->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return c;
}

CircleCollider2D* Circle(GameObject* go, float radius, bool trigger = false) {
    auto* c = go->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    return c;
}

// A static floor whose top is at y = 0.
GameObject* Ground(int layer = 0, bool trigger = false) {
    // The box is 1 high and centred at -0.5, so it fills y from -1 to 0, and x from -20 to 20. It
    // has no Rigidbody2D, so collisions with it report a null body.
    auto* go = Make("ground", {0.f, -0.5f}, layer);
    Box(go, {40.f, 1.f}, trigger);
    return go;
}

// The world is looked up on each pass rather than held, so the steps go to whichever world is
// current, including one declared inside a test.
void Steps(int n) {
    for (int i = 0; i < n; ++i)
        World::Get().Step(kStep);
}

// Counts whole lines that are equal, not substrings, so the line must carry the full hook text and
// object name.
int Count(const std::vector<std::string>& log, const std::string& line) {
    return int(std::count(log.begin(), log.end(), line));
}

class PhysicsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a test starts with a world of its own and
    // no objects from the one before.
    World world;
};

TEST_F(PhysicsTest, LayerMatrixDecidesWhatMeets) {
    struct Case {
        bool ignore;
        bool trigger;
        bool meets;
    };
    // Covers both settings of the ignore flag with a solid and a trigger floor. An ignored layer
    // pair must silence trigger hooks as well as collisions.
    for (Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, true},
                   Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "ignore " << c.ignore << " trigger " << c.trigger);
        World w;
        Physics2D::IgnoreLayerCollision(8, 9, c.ignore);
        Ground(9, c.trigger);
        auto* ball = Make("ball", {0.f, 2.f}, 8);
        Body(ball);
        Circle(ball, 0.25f);
        auto* rec = ball->AddComponent<Recorder>();
        // Sixty steps are 1.2 s, in which a free ball falls about 7.2 units, from y = 2 to about
        // -5.2. A ball that is not held therefore ends far below the floor.
        Steps(60);
        std::string enter = (c.trigger ? "trigger enter " : "collision enter ") + std::string("ground");
        EXPECT_EQ(Count(rec->log, enter), c.meets ? 1 : 0);
        // A trigger floor lets the ball through even when the layers meet, so the height says
        // something only for a solid floor.
        if (!c.trigger) {
            EXPECT_EQ(ball->transform().Position().y > 0.f, c.meets);
        }
    }
}

TEST_F(PhysicsTest, MatrixAndLayerChangesTakeEffectWhileResting) {
    Ground(9);
    auto* ball = Make("ball", {0.f, 0.5f}, 8);
    Body(ball);
    Circle(ball, 0.25f);
    auto* rec = ball->AddComponent<Recorder>();
    Steps(30);
    ASSERT_GT(ball->transform().Position().y, 0.f);
    // The ball is already resting on the floor here, so the change has to end a live contact. In
    // 30 more steps it falls about 1.8 units, from 0.25 to about -1.6, well past the -0.5 checked
    // below.
    Physics2D::IgnoreLayerCollision(8, 9);
    Steps(30);
    EXPECT_LT(ball->transform().Position().y, -0.5f);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"collision enter ground", "collision exit ground"}));

    // Moving the ball to a layer that still meets the floor catches it again.
    Physics2D::ResetLayerCollisionMatrix();
    // The pair is ignored again after the reset, so a ball left on layer 8 would still fall
    // through. Only the move to layer 10 can make it land.
    Physics2D::IgnoreLayerCollision(8, 9);
    ball->transform().SetPosition({0.f, 0.5f});
    ball->SetLayer(10);
    Steps(30);
    EXPECT_GT(ball->transform().Position().y, 0.f);
}

TEST_F(PhysicsTest, TriggerEnterAndExitOnceEachOnBothSidesAndOnTheBodyObject) {
    Physics2D::SetGravity({0.f, -20.f});
    auto* zone = Make("zone", {0.f, 0.f});
    Box(zone, {2.f, 1.f}, true);
    auto* zoneRec = zone->AddComponent<Recorder>();
    // A capsule is several Box2D shapes; the pair must still enter and exit once. Its collider sits on a
    // child, so the body's own object hears the hooks too.
    auto* faller = Make("faller", {0.f, 3.f});
    Body(faller);
    auto* bodyRec = faller->AddComponent<Recorder>();
    auto* shape = GameObject::Create("shape", &faller->transform());
    shape->AddComponent<CapsuleCollider2D>()->SetSize({0.5f, 1.2f});
    auto* shapeRec = shape->AddComponent<Recorder>();
    // At this gravity 80 steps carry the body about 26 units down, so the capsule has gone right
    // through the zone and the exit is due before the logs are read.
    Steps(80);
    ASSERT_LT(faller->transform().Position().y, -3.f);
    auto both = std::vector<std::string>{"trigger enter zone", "trigger exit zone"};
    EXPECT_EQ(shapeRec->log, both);
    EXPECT_EQ(bodyRec->log, both);
    // The zone is told the object that carries the collider, "shape", and not the body's object,
    // "faller".
    EXPECT_EQ(zoneRec->log, (std::vector<std::string>{"trigger enter shape", "trigger exit shape"}));
}

TEST_F(PhysicsTest, BodyObjectHearsTheExitWhenItsChildColliderIsDisabled) {
    Physics2D::SetGravity({0.f, 0.f});
    Box(Make("zone", {0.f, 0.f}), {2.f, 2.f}, true);
    auto* holder = Make("holder", {0.f, 0.f});
    Body(holder);
    auto* rec = holder->AddComponent<Recorder>();
    auto* shape = GameObject::Create("shape", &holder->transform());
    auto* circle = Circle(shape, 0.25f);
    Steps(2);
    // No step follows before the log is read, so the exit has to be sent from within this call.
    circle->SetEnabled(false);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"trigger enter zone", "trigger exit zone"}));
}

TEST_F(PhysicsTest, CollisionNormalsPointFromTheOtherIntoThisOne) {
    Physics2D::SetGravity({0.f, 0.f});
    for (Vector2 dir : {Vector2{1.f, 0.f}, Vector2{-1.f, 0.f}, Vector2{0.f, 1.f}, Vector2{0.f, -1.f}}) {
        SCOPED_TRACE(testing::Message() << "moving " << dir.x << "," << dir.y);
        World w;
        // Gravity is set again after the inner world is made, so the ball flies straight whatever
        // that world starts with.
        Physics2D::SetGravity({0.f, 0.f});
        auto* wall = Make("wall", dir * 3.f);
        Box(wall, {1.f, 1.f});
        auto* wallRec = wall->AddComponent<Recorder>();
        auto* ball = Make("ball", {0.f, 0.f});
        Body(ball)->SetVelocity(dir * 10.f);
        Circle(ball, 0.25f);
        auto* ballRec = ball->AddComponent<Recorder>();
        // The wall's near face is 2.5 units out and the ball's edge starts at 0.25, leaving 2.25
        // to cross. Twenty steps at 10 units/s would cover 4, so the hit falls inside them.
        Steps(20);
        ASSERT_EQ(ballRec->collisions.size(), 1u);
        ASSERT_EQ(wallRec->collisions.size(), 1u);
        const Collision2D& mine = ballRec->collisions[0];
        ASSERT_GE(mine.ContactCount(), 1);
        // Both sides describe the same contact with opposite normals. The ball's points back
        // against its flight, giving -1, and the wall's points along it, giving 1.
        EXPECT_NEAR(Vector2::Dot(mine.GetContact(0).Normal, dir), -1.f, 1e-4f);
        EXPECT_NEAR(Vector2::Dot(wallRec->collisions[0].GetContact(0).Normal, dir), 1.f, 1e-4f);
        // Captured before the solver stopped the ball: this body's velocity minus the wall's.
        EXPECT_NEAR(Vector2::Dot(mine.RelativeVelocity, dir), 10.f, 0.5f);
        // In a Collision2D, Rigidbody belongs to the other side and OtherRigidbody to the
        // receiver. The ball sees null for the wall, which has no body, while the wall's record
        // names the ball's body.
        EXPECT_EQ(mine.Rigidbody.Get(), nullptr);
        EXPECT_EQ(mine.OtherRigidbody.Get(), ball->GetComponent<Rigidbody2D>());
        EXPECT_EQ(wallRec->collisions[0].Rigidbody.Get(), ball->GetComponent<Rigidbody2D>());
        EXPECT_NEAR(Vector2::Dot(mine.GetContact(0).Point, dir), 2.5f, 0.05f);
    }
}

TEST_F(PhysicsTest, HooksMayDestroyCreateAndSwitchBodies) {
    Ground();
    // One ball destroys itself, one destroys the floor piece it lands on, one turns static and spawns a body.
    auto* pad = Make("pad", {5.f, 0.25f});
    Box(pad, {1.f, 0.5f});
    std::vector<std::string> padLog;
    // The pad is destroyed during the run and its recorder goes with it, so its lines are kept in
    // a vector owned by the test.
    pad->AddComponent<Recorder>()->copy = &padLog;

    auto* selfish = Make("selfish", {0.f, 1.f});
    // The raw pointer dangles once the ball destroys itself. The Ref can still be tested
    // afterwards, and reads as false when the object is gone.
    Ref<GameObject> selfishRef = selfish;
    Body(selfish);
    Circle(selfish, 0.25f);
    selfish->AddComponent<Recorder>()->onCollisionEnter = [selfish](const Collision2D&) {
        DestroyImmediate(selfish);
    };

    auto* breaker = Make("breaker", {5.f, 1.5f});
    Body(breaker);
    Circle(breaker, 0.25f);
    breaker->AddComponent<Recorder>()->onCollisionEnter = [](const Collision2D& c) {
        // The breaker also lands on the ground after the pad has gone, and the name check keeps it
        // from destroying that too.
        if (c.gameObject()->Name == "pad") DestroyImmediate(c.gameObject());
    };

    auto* sticker = Make("sticker", {-5.f, 1.f});
    auto* stickerBody = Body(sticker);
    Circle(sticker, 0.25f);
    GameObject* spawned = nullptr;
    sticker->AddComponent<Recorder>()->onCollisionEnter = [&](const Collision2D&) {
        // The spawned ball later lands on this one and calls the hook again. Without this check
        // that landing would spawn another ball, and so on.
        if (spawned) return;
        stickerBody->SetBodyType(RigidbodyType2D::Static);
        spawned = Make("spawned", {-5.f, 3.f});
        Body(spawned);
        Circle(spawned, 0.25f);
    };

    // A trigger that removes whatever enters it, the way a pit takes a struck character.
    auto* pit = Make("pit", {10.f, 0.5f});
    Box(pit, {1.f, 1.f}, true);
    // The victim has two colliders, so this can be called twice for one object, and a second
    // Destroy must do no harm.
    pit->AddComponent<Recorder>()->onTriggerEnter = [](Collider2D& other) { Destroy(&other.gameObject()); };
    auto* victim = Make("victim", {10.f, 2.f});
    Ref<GameObject> victimRef = victim;
    Body(victim);
    Circle(victim, 0.25f, true);
    Circle(victim, 0.2f);

    Steps(100);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(selfishRef);
    EXPECT_EQ(padLog, (std::vector<std::string>{"collision enter breaker"}));
    // The pad was destroyed while touching the breaker, which still gets its one exit, with no
    // collider left to name.
    EXPECT_EQ(Count(breaker->GetComponent<Recorder>()->log, "collision exit (destroyed)"), 1);
    // Resting on the pad, whose top is at 0.5, the ball's centre would be at 0.75. On the floor it
    // is at 0.25.
    EXPECT_LT(breaker->transform().Position().y, 0.5f);  // fell on through to the floor
    ASSERT_NE(spawned, nullptr);
    EXPECT_GT(spawned->transform().Position().y, 0.5f);  // landed on the stuck ball
    EXPECT_NEAR(sticker->transform().Position().y, 0.25f, 0.05f);
}

TEST_F(PhysicsTest, RebuildingAShapeInContactIsNeitherExitNorEnter) {
    Ground();
    auto* crate = Make("crate", {0.f, 0.5f});
    Body(crate);
    auto* box = Box(crate, {1.f, 1.f});
    auto* rec = crate->AddComponent<Recorder>();
    Steps(20);
    // Neither change may reset the contact. With both applied the box is 1.2 * 1.1 = 1.32 high, so
    // its half height grows from 0.5 to 0.66 and it sinks into the floor until the solver pushes
    // it out.
    box->SetSize({1.2f, 1.2f});
    crate->transform().SetLocalScale({1.1f, 1.1f, 1.f});
    Steps(20);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"collision enter ground"}));
}

TEST_F(PhysicsTest, DisablingOrDestroyingATouchingColliderSendsOneExit) {
    auto* zone = Make("zone", {0.f, 0.f}, 9);
    Box(zone, {4.f, 4.f}, true);
    auto* zoneRec = zone->AddComponent<Recorder>();
    Physics2D::SetGravity({0.f, 0.f});
    auto* a = Make("a", {0.f, 0.f});
    Body(a);
    auto* col = Circle(a, 0.5f);
    Steps(2);
    // The second ball is made after the first has entered the zone, which fixes the order of the
    // first two lines in the log.
    auto* b = Make("b", {1.f, 0.f}, 8);
    Physics2D::IgnoreLayerCollision(0, 8);  // keep the two balls from pushing each other
    auto* bBody = Body(b);
    Circle(b, 0.5f);
    Steps(2);
    // Switching simulation off must count as leaving the zone, and switching it back on as
    // entering again, though the ball has not moved.
    bBody->SetSimulated(false);
    Steps(2);
    bBody->SetSimulated(true);
    Steps(2);
    col->SetEnabled(false);
    Steps(2);
    col->SetEnabled(true);
    Steps(2);
    a->SetActive(false);
    Steps(2);
    Destroy(b);
    Steps(2);
    // After the two first enters, the lines follow the calls above one for one: b's simulation off
    // and on, a's collider off and on, a made inactive, b destroyed. An object that leaves by
    // being switched off or destroyed sends a single exit.
    EXPECT_EQ(zoneRec->log, (std::vector<std::string>{"trigger enter a", "trigger enter b", "trigger exit b",
                                                      "trigger enter b", "trigger exit a", "trigger enter a",
                                                      "trigger exit a", "trigger exit b"}));
}

TEST_F(PhysicsTest, BulletAtTopSpeedNeverPassesAThinWall) {
    Physics2D::SetGravity({0.f, 0.f});
    // A bullet meets moving bodies too; an ordinary body would pass through the plank between two steps.
    enum Wall { StaticBox, StaticEdge, DynamicPlank };
    // These speeds move the arrow 1.2, 1.5 and 1.8 units a step. Arrow and wall together are at
    // most 0.55 long, so without a sweep the arrow could stand clear on one side after a step and
    // clear on the other after the next.
    for (float speed : {60.f, 75.f, 90.f})
        for (Wall kind : {StaticBox, StaticEdge, DynamicPlank}) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << " wall " << int(kind));
            World w;
            Physics2D::SetGravity({0.f, 0.f});
            auto* wall = Make("wall", {10.f, 0.f});
            if (kind == StaticEdge)
                wall->AddComponent<EdgeCollider2D>()->SetPoints({{0.f, -2.f}, {0.f, 2.f}});
            else
                Box(wall, {0.05f, 4.f});
            // The plank is 500 times as heavy as the arrow, so the hit barely moves it and the
            // arrow can't simply push it along.
            if (kind == DynamicPlank) Body(wall)->SetMass(50.f);
            auto* arrow = Make("arrow", {0.f, 0.f});
            auto* rb = Body(arrow);
            rb->SetIsBullet(true);
            // The mass is set before the box is added and has to survive that, because the impulse
            // below is worked out for 0.1.
            rb->SetMass(0.1f);
            Box(arrow, {0.5f, 0.05f});
            auto* rec = arrow->AddComponent<Recorder>();
            // An impulse divided by the mass is the change in velocity: for speed 60 it is 6, and
            // 6 / 0.1 gives 60 units/s.
            rb->AddForce({speed * 0.1f, 0.f}, ForceMode2D::Impulse);
            float furthest = -100.f;
            for (int i = 0; i < 30; ++i) {
                Steps(1);
                // The distance is taken relative to the wall, since the dynamic plank moves when
                // struck. It is sampled after each step, so a passage that is later corrected
                // would still show.
                furthest =
                    std::max(furthest, arrow->transform().Position().x - wall->transform().Position().x);
            }
            // The 0.25 is half the arrow's length, which turns its centre into its tip.
            EXPECT_LT(furthest + 0.25f, 0.03f);  // the tip never gets past the wall's middle
            EXPECT_EQ(Count(rec->log, "collision enter wall"), 1);
        }
}

// An ordinary body is still swept against static walls it flies into, and one that leans on a wall (a
// walker driven into it every step, a box woken on the floor where it slept) stays out of it.
TEST_F(PhysicsTest, OrdinaryBodyStaysOutOfStaticWallsFlownIntoOrLeantOn) {
    for (float speed : {3.f, 40.f, 90.f}) {
        SCOPED_TRACE(testing::Message() << "speed " << speed);
        World w;
        Physics2D::SetGravity({0.f, 0.f});
        auto* wall = Make("wall", {10.f, 0.f});
        Box(wall, {0.05f, 4.f});
        auto* walker = Make("walker", {8.f, 0.f});
        auto* rb = Body(walker);
        Box(walker, {0.5f, 0.5f});
        float furthest = -100.f;
        for (int i = 0; i < 120; ++i) {
            rb->SetVelocity({speed, 0.f});  // as a walker's movement does every step
            Steps(1);
            furthest = std::max(furthest, walker->transform().Position().x);
        }
        // The wall's near face is at 9.975 and the walker is 0.25 from centre to edge, so its
        // centre should stop at 9.725. The last term allows 0.02 of overlap, putting the limit at
        // 9.745.
        EXPECT_LT(furthest, 10.f - 0.025f - 0.25f + 0.02f);
    }

    World w;
    Ground();
    auto* box = Make("box", {0.f, 0.25f});
    auto* rb = Body(box);
    Box(box, {0.5f, 0.5f});
    Steps(200);
    // The rest of the test is about a sleeping box being woken, so it is pointless unless the box
    // has really gone to sleep.
    ASSERT_FALSE(rb->IsAwake());
    auto* ball = Make("ball", {0.f, 3.f});
    Body(ball);
    Circle(ball, 0.2f);
    float lowest = 100.f;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        lowest = std::min(lowest, box->transform().Position().y);
    }
    // The box rests with its centre at 0.25. The falling ball may press it at most 0.015 into the
    // floor at the end of a step.
    EXPECT_GT(lowest, 0.25f - 0.015f);
}

TEST_F(PhysicsTest, BulletReportsEveryThinTriggerItCrossesInOrder) {
    Physics2D::SetGravity({0.f, 0.f});
    // At 90 units/s the arrow is at x = 0, 1.8, 3.6, 5.4, 7.2 after each step: never inside either trigger.
    for (auto [name, x] : {std::pair{"first", 5.6f}, std::pair{"second", 6.6f}}) {
        auto* t = Make(name, {x, 0.f});
        Box(t, {0.05f, 2.f}, true);
    }
    auto* arrow = Make("arrow", {0.f, 0.f});
    auto* rb = Body(arrow);
    rb->SetIsBullet(true);
    Circle(arrow, 0.02f, true);
    auto* rec = arrow->AddComponent<Recorder>();
    rb->SetVelocity({90.f, 0.f});
    // After three steps the circle's front is at 5.42, short of the first trigger's near face at
    // 5.575, so nothing may be reported yet.
    Steps(3);
    EXPECT_TRUE(rec->log.empty());
    // This step runs from 5.4 to 7.2 and crosses both triggers. The enters come in the order of
    // the path, and the exits wait for a later step even though the circle is already past.
    Steps(1);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"trigger enter first", "trigger enter second"}));
    Steps(5);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"trigger enter first", "trigger enter second",
                                                  "trigger exit first", "trigger exit second"}));
}

TEST_F(PhysicsTest, CastsHonourLayerMasksAndTriggers) {
    // Along y = 0 the zone covers x from 0.75 to 1.25, near from 1.5 to 2.5 and far from 3.5 to
    // 4.5. No step is run in this test, so the queries must find colliders that have only just
    // been made.
    auto* near = Make("near", {2.f, 0.f}, 8);
    Box(near, {1.f, 1.f});
    auto* far = Make("far", {4.f, 0.f}, 9);
    Box(far, {1.f, 1.f});
    auto* zone = Make("zone", {1.f, 0.f}, 8);
    Box(zone, {0.5f, 0.5f}, true);

    // The zone lies first on the ray but is a trigger, which queries skip by default, so the first
    // hit is near's face at 1.5.
    RaycastHit2D hit = Physics2D::Raycast({0.f, 0.f}, {1.f, 0.f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.Collider->gameObject(), near);
    EXPECT_NEAR(hit.Distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.Normal.x, -1.f, 1e-4f);
    EXPECT_EQ(&Physics2D::Raycast({0.f, 0.f}, {1.f, 0.f}, 10.f, 1 << 9).Collider->gameObject(), far);
    EXPECT_FALSE(Physics2D::Raycast({0.f, 0.f}, {1.f, 0.f}, 10.f, 1 << 10));
    EXPECT_FALSE(Physics2D::Raycast({0.f, 0.f}, {1.f, 0.f}, 1.4f));
    EXPECT_FALSE(Physics2D::Linecast({0.f, 0.f}, {1.4f, 0.f}));
    // Fraction is the share of the segment covered before the hit: 1.5 of 3 units is 0.5.
    EXPECT_NEAR(Physics2D::Linecast({0.f, 0.f}, {3.f, 0.f}).Fraction, 0.5f, 1e-3f);
    EXPECT_EQ(Physics2D::RaycastAll({0.f, 0.f}, {1.f, 0.f}).size(), 2u);
    Physics2D::SetQueriesHitTriggers(true);
    auto all = Physics2D::RaycastAll({0.f, 0.f}, {1.f, 0.f});
    ASSERT_EQ(all.size(), 3u);
    // Hits come back nearest first, so the zone, now counted, leads the list.
    EXPECT_EQ(&all[0].Collider->gameObject(), zone);
    Physics2D::SetQueriesHitTriggers(false);

    EXPECT_EQ(&Physics2D::OverlapCircle({3.f, 0.f}, 0.6f, 1 << 9)->gameObject(), far);
    // A radius of 0.6 about x = 3 spans 2.4 to 3.6 and reaches both boxes. The 0.4 used next spans
    // 2.6 to 3.4 and fits in the gap between them.
    EXPECT_EQ(Physics2D::OverlapCircleAll({3.f, 0.f}, 0.6f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircle({3.f, 0.f}, 0.4f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({1.f, 0.f}, 0.1f), nullptr);  // only the trigger is there

    // Casts see a static collider moved since the last step.
    far->transform().SetPosition({4.f, 5.f});
    EXPECT_EQ(&Physics2D::OverlapCircle({4.f, 5.f}, 0.1f)->gameObject(), far);
}

TEST_F(PhysicsTest, TransformAndBodyStayInSyncBothWays) {
    auto* ball = Make("ball", {0.f, 10.f});
    auto* rb = Body(ball);
    Circle(ball, 0.25f);
    Steps(50);  // one second of free fall, in Box2D's order of integration
    // Box2D updates the velocity before the position, so after n steps the fall is g * h * h * n *
    // (n + 1) / 2. For 50 steps that is about 5.003, against 4.905 from the continuous formula, a
    // gap far wider than the tolerances below.
    float expected = 10.f + 0.5f * (50.f * 50.f + 50.f) * kStep * kStep * -9.81f;
    EXPECT_NEAR(ball->transform().Position().y, expected, 1e-3f);
    EXPECT_NEAR(rb->Position().y, expected, 1e-5f);

    // The body has no z of its own, so the 2 given here must still be there after the pose is
    // written back. One step of falling, at no more than about 10 units/s, takes at most 0.2 off
    // the height.
    ball->transform().SetPosition({3.f, 20.f, 2.f});
    Steps(1);
    EXPECT_NEAR(rb->Position().x, 3.f, 1e-5f);
    EXPECT_GT(rb->Position().y, 19.f);
    EXPECT_EQ(ball->transform().Position().z, 2.f);

    rb->SetAngularVelocity(90.f);
    // Drag would slow the spin. Without it, 90 degrees per second over 50 steps makes exactly a
    // quarter turn.
    rb->SetAngularDrag(0.f);
    Steps(50);
    EXPECT_NEAR(ball->transform().EulerAngles().z, 90.f, 0.1f);

    // A kinematic body moved by its transform carries its collider along; one moved by MovePosition
    // arrives in one step and is still again after it.
    auto* lift = Make("lift", {0.f, 0.f});
    auto* liftBody = Body(lift, RigidbodyType2D::Kinematic);
    Box(lift, {1.f, 1.f});
    lift->transform().SetPosition({-6.f, 0.f});
    // No step has run since the transform moved, so the query itself has to see the new place.
    EXPECT_EQ(Physics2D::OverlapPoint({-6.f, 0.f}), lift->GetComponent<Collider2D>());
    liftBody->MovePosition({-6.f, 2.f});
    Steps(1);
    EXPECT_NEAR(lift->transform().Position().y, 2.f, 1e-4f);
    // Covering 2 units in one step of 0.02 s amounts to 100 units/s. None of that may remain
    // afterwards, or the lift would drift on.
    EXPECT_EQ(liftBody->Velocity(), Vector2{});
    liftBody->MoveRotation(30.f);
    Steps(1);
    EXPECT_NEAR(lift->transform().EulerAngles().z, 30.f, 0.01f);
    EXPECT_EQ(liftBody->AngularVelocity(), 0.f);

    // A static body is placed where it is moved to.
    auto* post = Make("post", {0.f, 0.f});
    auto* postBody = Body(post, RigidbodyType2D::Static);
    Box(post, {1.f, 1.f});
    postBody->MovePosition({7.f, 1.f});
    Steps(1);
    EXPECT_EQ(post->transform().Position(), (Vector3{7.f, 1.f, 0.f}));
    EXPECT_EQ(Physics2D::OverlapPoint({7.f, 1.f}), post->GetComponent<Collider2D>());
}

TEST_F(PhysicsTest, MirroredBodyKeepsItsMirrorWhileTurning) {
    auto* go = Make("mirrored", {0.f, 0.f});
    // A half turn about y points the object's right along -x, so the box's offset of +1 lands at x
    // = -1.
    go->transform().SetEulerAngles({0.f, 180.f, 0.f});
    auto* rb = Body(go);
    rb->SetGravityScale(0.f);
    rb->SetAngularDrag(0.f);
    auto* box = Box(go, {2.f, 1.f});
    box->SetOffset({1.f, 0.f});
    Steps(1);
    EXPECT_NEAR(box->Bounds().Center().x, -1.f, 1e-3f);  // the offset is mirrored with the object
    rb->SetAngularVelocity(45.f);
    Steps(50);
    Vector3 forward = go->transform().Forward();
    EXPECT_NEAR(forward.z, -1.f, 1e-3f);
    Vector3 right = go->transform().Right();
    // The right axis starts at 180 degrees and turns by 45 to 225. atan2 answers between -180 and
    // 180, hence the 360 taken off to give -135.
    EXPECT_NEAR(std::atan2(right.y, right.x) * 180.f / 3.14159265f, 180.f + 45.f - 360.f, 0.2f);
    // It turns about its centre of mass, the middle of the box, which the transform's pose agrees with.
    Vector2 center = box->Bounds().Center();
    EXPECT_NEAR(center.x, -1.f, 1e-3f);
    // The box's centre lies one unit along the right axis from the transform. With that axis at
    // about (-0.707, -0.707) and the centre still at (-1, 0), the transform has swung round to
    // about (-0.293, 0.707).
    EXPECT_NEAR(center.x, go->transform().Position().x + right.x, 1e-3f);
    EXPECT_NEAR(center.y, go->transform().Position().y + right.y, 1e-3f);
}

// A walker turning round (a half turn about y, which the body takes as a half turn about z with its shapes
// mirrored top to bottom) keeps its capsule's fixtures (a mark set on them survives), so its contacts go
// on; a box set off to the upper right is built again, mirrored to the upper left.
TEST_F(PhysicsTest, TurningRoundKeepsSymmetricShapesAndMirrorsOthers) {
    Ground();
    auto* walker = Make("walker", {0.f, 0.8f});
    Body(walker)->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    walker->AddComponent<CapsuleCollider2D>()->SetSize({0.7f, 1.6f});
    // The bag is a trigger, so its fixture can be told from the capsule's by the sensor flag.
    auto* bag = Box(walker, {0.2f, 0.2f}, true);
    bag->SetOffset({0.3f, 0.3f});
    Steps(30);
    b2World& box2d = World::Get().GetSystem<Physics2DWorld>().Box2D();
    b2Body* body = nullptr;
    // The floor is not dynamic, so the one dynamic body in this world is the walker's.
    for (b2Body* b = box2d.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) body = b;
    ASSERT_NE(body, nullptr);
    constexpr float kMark = 0.123f;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        f->SetFriction(kMark);
    // Counts the fixtures of one kind that still carry the mark. Comparing floats exactly is fine
    // here, as the value is stored and read back without arithmetic.
    auto marked = [&](bool sensor) {
        int n = 0;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            n += f->IsSensor() == sensor && f->GetFriction() == kMark;
        return n;
    };
    const float height = walker->transform().Position().y;
    // The marks are not set again between the two turns, so the capsule's fixtures have to survive
    // both.
    for (float turn : {180.f, 0.f}) {
        walker->transform().SetEulerAngles({0.f, turn, 0.f});
        Steps(1);
        EXPECT_EQ(marked(false), 3) << "the capsule's two circles and box, after turning to " << turn;
        EXPECT_EQ(marked(true), 0) << "the bag, after turning to " << turn;
        EXPECT_NEAR(walker->transform().Position().y, height, 1e-3f);
        // Mirroring top to bottom takes the offset (0.3, 0.3) to (0.3, -0.3), and the half turn
        // about z then gives (-0.3, 0.3). The bag changes sides but keeps its height.
        EXPECT_NEAR(bag->Bounds().Center().x, turn == 0.f ? 0.3f : -0.3f, 1e-3f);
        EXPECT_NEAR(bag->Bounds().Center().y, height + 0.3f, 1e-3f);
    }
}

TEST_F(PhysicsTest, TransformScaleAppliesToColliders) {
    auto* parent = Make("parent", {0.f, 0.f});
    parent->transform().SetLocalScale({2.f, 1.f, 1.f});
    auto* child = GameObject::Create("child", &parent->transform());
    child->transform().SetLocalScale({1.f, 3.f, 1.f});
    auto* box = Box(child, {1.f, 1.f});
    auto* circle = Circle(Make("circle", {10.f, 0.f}), 0.5f);
    circle->transform().SetLocalScale({2.f, 2.f, 1.f});
    // Brings the new transforms into the physics world without a step, so no time passes before
    // the bounds are read.
    Physics2D::SyncTransforms();
    EXPECT_NEAR(box->Bounds().Size().x, 2.f, 1e-4f);
    EXPECT_NEAR(box->Bounds().Size().y, 3.f, 1e-4f);
    EXPECT_NEAR(circle->Bounds().Size().x, 2.f, 1e-4f);
    // The scale doubles the radius from 0.5 to 1. A point 0.9 from the centre is inside only if
    // that was applied.
    EXPECT_TRUE(circle->OverlapPoint({10.9f, 0.f}));

    parent->transform().SetLocalScale({4.f, 1.f, 1.f});
    // The box now spans x from -2 to 2, where it spanned -1 to 1 before. The query finds it at 1.9
    // with no explicit sync after the parent's change.
    EXPECT_EQ(Physics2D::OverlapPoint({1.9f, 0.f}), box);
    EXPECT_NEAR(box->Bounds().Size().x, 4.f, 1e-4f);
}

TEST_F(PhysicsTest, ConcavePolygonKeepsItsNotch) {
    auto* go = Make("ell", {0.f, 0.f});
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // An L, clockwise, with its notch at the top right.
    poly->SetPoints({{0.f, 0.f}, {0.f, 2.f}, {1.f, 2.f}, {1.f, 1.f}, {2.f, 1.f}, {2.f, 0.f}});
    Physics2D::SyncTransforms();
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(poly->OverlapPoint({1.5f, 0.5f}));
    // Box2D's polygon shapes are convex, so the L can't be a single one. The two points above lie
    // in its arms and this one in the notch, which has to stay empty.
    EXPECT_FALSE(poly->OverlapPoint({1.5f, 1.5f}));
    EXPECT_NEAR(poly->Bounds().Size().x, 2.f, 0.05f);
}

TEST_F(PhysicsTest, MassSurvivesBodyTypeChanges) {
    Physics2D::SetGravity({0.f, 0.f});
    auto* go = Make("arrow", {0.f, 0.f});
    auto* rb = Body(go);
    rb->SetMass(0.1f);
    Box(go, {1.f, 0.1f});
    // Box2D gives a static body no mass and works it out from the shapes again when the body turns
    // dynamic or gains a fixture. The mass set by hand has to outlast both changes here.
    rb->SetBodyType(RigidbodyType2D::Static);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    Box(go, {0.2f, 0.2f})->SetOffset({0.5f, 0.f});
    rb->AddForce({1.f, 0.f}, ForceMode2D::Impulse);
    // An impulse of 1 on a mass of 0.1 gives 10 units/s. It shows in the velocity at once, without
    // a step.
    EXPECT_NEAR(rb->Velocity().x, 10.f, 1e-4f);
}

TEST_F(PhysicsTest, FrozenAxisStaysPut) {
    auto* go = Make("slider", {1.f, 5.f});
    auto* rb = Body(go);
    Circle(go, 0.25f);
    rb->SetConstraints(RigidbodyConstraints2D::FreezePositionX);
    rb->SetVelocity({5.f, 0.f});
    Steps(20);
    EXPECT_NEAR(go->transform().Position().x, 1.f, 1e-5f);
    // Freezing x must leave y free. In 0.4 s the body falls about 0.8, to about 4.2, while the
    // unfrozen velocity would have carried it 2 units sideways.
    EXPECT_LT(go->transform().Position().y, 4.5f);
}

// The same scene run twice gives the same poses to the bit, whatever the addresses of its objects.
TEST_F(PhysicsTest, SameSceneSameResult) {
    auto run = [] {
        World w;
        Ground();
        std::vector<GameObject*> pile;
        for (int i = 0; i < 12; ++i) {
            // The pieces go into three columns 0.7 apart, each 0.6 higher than the one before.
            // Mixed shapes and spins make them tumble into one another, so a change in contact
            // order would show in the poses.
            auto* go = Make("piece", {float(i % 3) * 0.7f - 0.7f, 1.f + float(i) * 0.6f});
            Body(go)->SetAngularVelocity(float(i) * 15.f);
            if (i % 2)
                Circle(go, 0.3f);
            else
                Box(go, {0.6f, 0.4f});
            pile.push_back(go);
        }
        Steps(120);
        // The poses are copied out as numbers because the world, and the objects in the pile with
        // it, ends with this call.
        std::vector<float> poses;
        for (auto* go : pile) {
            poses.push_back(go->transform().Position().x);
            poses.push_back(go->transform().Position().y);
            poses.push_back(go->transform().EulerAngles().z);
        }
        return poses;
    };
    auto first = run();
    auto* spacer = new char[4096];  // shift the heap so the second run's objects land elsewhere
    auto second = run();
    delete[] spacer;
    EXPECT_EQ(first, second);
}

TEST_F(PhysicsTest, LayerMatrixReadsFromSettings) {
    std::string path = testing::TempDir() + "/layers.json";
    // The value -513 is every bit set except bit 9, so layer 8, the ninth entry, refuses layer 9.
    // The temporary stream closes at the end of the statement, which puts the text in the file
    // before it is loaded.
    std::ofstream(path) << R"({"LayerCollisionMatrix": [-1, -1, -1, -1, -1, -1, -1, -1, -513]})";
    ASSERT_TRUE(Physics2D::LoadLayerCollisionMatrix(path));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));  // one side's mask is enough to separate them
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));

    std::ofstream(path) << R"({"LayerCollisionMatrix": [1.5]})";
    // The capture has to exist before the failing load so that it catches the error. The message
    // must name the bad entry by its index.
    LogCapture capture;
    EXPECT_FALSE(Physics2D::LoadLayerCollisionMatrix(path));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));  // kept
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("LayerCollisionMatrix/0"), std::string::npos);
    std::remove(path.c_str());
}

TEST_F(PhysicsTest, SceneFieldsReachTheColliders) {
    const TypeInfo* info = TypeRegistry::Get().Find("BoxCollider2D");
    ASSERT_NE(info, nullptr);
    // The component is made through its type information alone and sits on no object, so reading
    // the fields and the getters below must work without one.
    auto component = info->create();
    ReadContext ctx("test.json");
    Json fields = Json::parse(R"({"_size": [2, 3], "_isTrigger": true, "_material": {"Bounciness": 0.5}})");
    ASSERT_TRUE(info->ReadFields(info->instance(component.get()), fields, ctx)) << ctx.ErrorLine();
    // The cast is unchecked and relies on the lookup above having found the type by this very
    // name.
    auto* box = static_cast<BoxCollider2D*>(component.get());
    EXPECT_EQ(box->Size(), (Vector2{2.f, 3.f}));
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(box->Bounciness(), 0.5f);
}

}  // namespace
