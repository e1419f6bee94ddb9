/*
 * Exercises the 2D joints through the motion they produce: breaking under load, welding two
 * bodies, springing them back together and turning a wheel by motor. Each case builds its own
 * World, runs it for some frames and reads positions, angles or the break event afterwards.
 * Gravity is the load in the breaking test and is switched off in the others, so that only the
 * joint and the given velocities move anything.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"

using namespace engine;

namespace {

// A 1 kg ball hanging at rest from the world pulls on its joint with its weight, 9.81 N.
template <class J>
J* Hang(GameObject* ball, Vector2 anchor) {
    // The body and collider go on before the joint that acts on them.
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    auto* joint = ball->AddComponent<J>();
    joint->SetAnchor(anchor);
    return joint;
}

TEST(PhysicsJoint, BreaksAboveItsBreakForceAndHoldsBelow) {
    struct Case {
        bool hinge;
        float breakForce;
        bool breaks;
    };
    // The two limits lie either side of the 9.81 N weight: 9.5 must give way, 10.2 must hold.
    for (Case c : {Case{true, 9.5f, true}, Case{true, 10.2f, false}, Case{false, 9.5f, true},
                   Case{false, 10.2f, false}}) {
        SCOPED_TRACE(testing::Message() << (c.hinge ? "hinge " : "distance ") << c.breakForce);
        World world;
        auto* ball = GameObject::Create("ball");
        ball->transform().SetPosition({0.f, 5.f});
        // The hinge pins the ball's centre; the distance joint holds it one unit below the anchor.
        Joint2D* joint = c.hinge ? static_cast<Joint2D*>(Hang<HingeJoint2D>(ball, {0.f, 0.f}))
                                 : static_cast<Joint2D*>(Hang<DistanceJoint2D>(ball, {0.f, 0.f}));
        if (!c.hinge) {
            auto* distance = static_cast<DistanceJoint2D*>(joint);
            // The anchor at y = 6 and the ball at y = 5 are one unit apart from the start, so the
            // joint begins without a jerk that could break it.
            distance->SetConnectedAnchor({0.f, 6.f});
        }
        joint->SetBreakForce(c.breakForce);
        int broken = 0;
        auto sub = joint->OnJointBreak2D.Subscribe([&](Joint2D&) { ++broken; });
        // The reference turns false once the joint is destroyed, so it shows that breaking removes
        // the component and does not merely send the event.
        Ref<Joint2D> ref = joint;
        world.RunFrames(60);
        EXPECT_EQ(broken, c.breaks ? 1 : 0);
        EXPECT_EQ(bool(ref), !c.breaks);
        if (c.breaks) {
            EXPECT_LT(ball->transform().Position().y, 2.f);
        } else {
            EXPECT_NEAR(ball->transform().Position().y, 5.f, 0.02f);
        }
    }
}

TEST(PhysicsJoint, ConnectedBodiesMoveTogetherAndComeApartWhenTheJointGoes) {
    World world;
    Physics2D::SetGravity({0.f, 0.f});
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    b->transform().SetPosition({1.f, 0.f});
    auto* rbA = a->AddComponent<Rigidbody2D>();
    auto* rbB = b->AddComponent<Rigidbody2D>();
    a->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    b->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    auto* weld = a->AddComponent<FixedJoint2D>();
    weld->SetConnectedBody(rbB);
    // Only a is pushed, so b can move only through the weld.
    rbA->SetVelocity({2.f, 0.f});
    world.RunFrames(30);
    EXPECT_NEAR(b->transform().Position().x - a->transform().Position().x, 1.f, 1e-3f);
    EXPECT_GT(b->transform().Position().x, 1.2f);

    // Removing it lets them drift apart; a spring pulls them back towards its rest length.
    DestroyImmediate(weld);
    // With a at rest and b moving away at 3 units/s, the gap must grow past 1.5, which a weld
    // still in force would prevent.
    rbA->SetVelocity({0.f, 0.f});
    rbB->SetVelocity({3.f, 0.f});
    world.RunFrames(30);
    float gap = b->transform().Position().x - a->transform().Position().x;
    EXPECT_GT(gap, 1.5f);
    auto* spring = a->AddComponent<SpringJoint2D>();
    spring->SetConnectedBody(rbB);
    spring->SetConnectedAnchor({0.f, 0.f});
    spring->SetDistance(1.f);
    spring->SetFrequency(2.f);
    // A damping ratio of 1 is critical damping: the gap closes to the rest length without swinging
    // about it.
    spring->SetDampingRatio(1.f);
    world.RunFrames(200);
    EXPECT_NEAR(b->transform().Position().x - a->transform().Position().x, 1.f, 0.05f);
}

TEST(PhysicsJoint, HingeMotorTurnsTheBody) {
    World world;
    Physics2D::SetGravity({0.f, 0.f});
    auto* wheel = GameObject::Create("wheel");
    auto* hinge = Hang<HingeJoint2D>(wheel, {0.f, 0.f});
    hinge->SetUseMotor(true);
    hinge->SetMotor({90.f, 1000.f});
    world.RunSeconds(1.f);
    // One second at 90 degrees per second makes 90 degrees; the wider tolerance on the angle
    // leaves room for the motor's start.
    EXPECT_NEAR(hinge->JointAngle(), 90.f, 3.f);
    EXPECT_NEAR(wheel->GetComponent<Rigidbody2D>()->AngularVelocity(), 90.f, 1.f);
}

}  // namespace
