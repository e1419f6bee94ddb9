#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/content/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "engine/physics3d/Collision3D.h"
#include "engine/physics3d/MeshCollider3D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Physics3DWorld.h"
#include "engine/physics3d/Rigidbody3D.h"
#include "engine/physics3d/SphereCollider3D.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

// Writes every 3D contact hook it receives as a line, and can act from inside one.
class Recorder3D : public Component {
public:
    std::vector<std::string> log;
    std::function<void(Collider3D&)> onTriggerEnter;
    std::vector<Collision3D> collisions;

    void OnTriggerEnter(Collider3D& other) override {
        log.push_back("trigger enter " + other.gameObject().Name);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit(Collider3D& other) override {
        log.push_back("trigger exit " + other.gameObject().Name);
    }
    void OnCollisionEnter(const Collision3D& c) override {
        log.push_back("collision enter " + c.gameObject()->Name);
        collisions.push_back(c);
    }
    void OnCollisionExit(const Collision3D& c) override {
        log.push_back("collision exit " + (c.Collider ? c.gameObject()->Name : std::string("?")));
    }
};

GameObject* Make(const char* name, Vector3 position, int layer = 0) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->SetLayer(layer);
    return go;
}

BoxCollider3D* Box(const char* name, Vector3 position, Vector3 size, bool trigger = false, int layer = 0) {
    auto* box = Make(name, position, layer)->AddComponent<BoxCollider3D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

Rigidbody3D* Ball(const char* name, Vector3 position, float radius, bool continuous = false) {
    auto* go = Make(name, position);
    go->AddComponent<SphereCollider3D>()->SetRadius(radius);
    auto* body = go->AddComponent<Rigidbody3D>();
    if (continuous) body->SetCollisionDetection(CollisionDetectionMode3D::Continuous);
    return body;
}

void Steps(World& world, int n) {
    for (int i = 0; i < n; ++i)
        world.Step(kStep);
}

// A ball dropped on a floor moves exactly as the same ball in a bare Bullet world does, and lands once.
TEST(Physics3DTest, AFallingBallFollowsBulletsOwnAnswerAndLandsOnce) {
    World world;
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody3D* ball = Ball("Ball", {0, 5, 0}, 0.5f);
    auto* rec = ball->gameObject().AddComponent<Recorder3D>();

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld bare(&dispatcher, &broadphase, &solver, &config);
    bare.setGravity({0, -9.81f, 0});
    btBoxShape floorShape({10, 0.5f, 10});
    btCollisionObject floor;
    floor.setCollisionShape(&floorShape);
    floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}));
    bare.addCollisionObject(&floor, btBroadphaseProxy::StaticFilter,
                            btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    btSphereShape sphere(0.5f);
    btVector3 inertia;
    sphere.calculateLocalInertia(1.f, inertia);
    btRigidBody reference(btRigidBody::btRigidBodyConstructionInfo(1.f, nullptr, &sphere, inertia));
    reference.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, 5, 0}));
    reference.setActivationState(DISABLE_DEACTIVATION);
    reference.setDamping(0, 0.05f);
    bare.addRigidBody(&reference);

    for (int i = 0; i < 150; ++i) {
        world.Step(kStep);
        bare.stepSimulation(kStep, 0, kStep);
        float expected = float(reference.getWorldTransform().getOrigin().y());
        ASSERT_NEAR(ball->transform().Position().y, expected, 2e-3f) << "step " << i;
        ASSERT_NEAR(ball->Velocity().y, float(reference.getLinearVelocity().y()), 2e-2f) << "step " << i;
    }
    EXPECT_NEAR(ball->transform().Position().y, 0.5f, 0.02f);  // at rest on the floor
    EXPECT_EQ(rec->log, std::vector<std::string>{"collision enter Floor"});
    ASSERT_FALSE(rec->collisions.empty());
    ASSERT_GT(rec->collisions[0].ContactCount(), 0);
    EXPECT_NEAR(rec->collisions[0].Contacts[0].Normal.y, 1.f, 1e-3f);  // from the floor into the ball
    bare.removeRigidBody(&reference);
    bare.removeCollisionObject(&floor);
}

// A ray through two boxes (and a trigger between them) reports every collider it crosses, nearest
// first, each once, and honours its length, the layer mask and the trigger switch.
TEST(Physics3DTest, ARayThroughTwoBoxesReturnsEveryHitInOrder) {
    World world;
    Box("Far", {10, 0, 0}, {1, 1, 1});
    Box("Near", {5, 0, 0}, {1, 1, 1});
    Box("Zone", {7, 0, 0}, {1, 1, 1}, true);
    Box("Other", {12, 0, 0}, {1, 1, 1}, false, 3);

    auto hits = Physics3D::RaycastAll({0, 0, 0}, {1, 0, 0}, 20.f);
    ASSERT_EQ(hits.size(), 4u);
    const char* names[] = {"Near", "Zone", "Far", "Other"};
    const float distances[] = {4.5f, 6.5f, 9.5f, 11.5f};
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].Collider->gameObject().Name, names[i]);
        EXPECT_NEAR(hits[i].Distance, distances[i], 1e-3f);
        EXPECT_NEAR(hits[i].Point.x, distances[i], 1e-3f);
        EXPECT_NEAR(hits[i].Normal.x, -1.f, 1e-3f);
    }
    EXPECT_EQ(Physics3D::RaycastAll({0, 0, 0}, {1, 0, 0}, 7.f).size(), 2u);
    EXPECT_EQ(Physics3D::RaycastAll({0, 0, 0}, {1, 0, 0}, 20.f, ~(1 << 3)).size(), 3u);
    Physics3D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics3D::RaycastAll({0, 0, 0}, {1, 0, 0}, 20.f).size(), 3u);
    EXPECT_EQ(Physics3D::Raycast({0, 0, 0}, {-1, 0, 0}).Collider.Get(), nullptr);
    EXPECT_EQ(Physics3D::Raycast({0, 0, 0}, {1, 0, 0}).Collider->gameObject().Name, "Near");

    // A box moved by its transform is found where it went.
    world.Find("Near")->transform().SetPosition({0, 0, 5});
    EXPECT_EQ(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}).Collider->gameObject().Name, "Near");
}

// A continuous body at hundreds of units a second stops at a thin wall and enters a thin trigger it
// crosses between two steps; the trigger can destroy itself in its hook.
TEST(Physics3DTest, AFastContinuousBodyMeetsThinWallsAndTriggers) {
    World world;
    Physics3D::SetGravity({0, 0, 0});
    Box("Gate", {5, 0, 0}, {0.1f, 4, 4}, true);
    Box("Wall", {30, 0, 0}, {0.2f, 4, 4});
    Rigidbody3D* ball = Ball("Ball", {0, 0, 0}, 0.2f, true);
    auto* rec = ball->gameObject().AddComponent<Recorder3D>();
    rec->onTriggerEnter = [](Collider3D& gate) { Destroy(&gate.gameObject()); };
    ball->SetVelocity({600, 0, 0});  // 12 units a step
    Steps(world, 10);
    EXPECT_LT(ball->transform().Position().x, 30.f);
    ASSERT_GE(rec->log.size(), 2u);  // it may come off the wall again
    EXPECT_EQ(rec->log[0], "trigger enter Gate");
    EXPECT_EQ(rec->log[1], "collision enter Wall");
    EXPECT_EQ(world.Find("Gate"), nullptr);
}

// Triggers ride with their objects; a trigger moved onto a resting body enters, moved away it exits.
TEST(Physics3DTest, ATriggerMovedByItsTransformEntersAndExits) {
    World world;
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody3D* ball = Ball("Ball", {0, 0.5f, 0}, 0.5f);
    auto* rec = ball->gameObject().AddComponent<Recorder3D>();
    auto* parent = Make("Carrier", {8, 0, 0});
    auto* zone = Box("Zone", {8, 0.5f, 0}, {1, 1, 1}, true);
    zone->transform().SetParent(&parent->transform());
    Steps(world, 5);
    rec->log.clear();
    parent->transform().SetPosition({0, 0, 0});
    Steps(world, 2);
    parent->transform().SetPosition({-8, 0, 0});
    Steps(world, 2);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"trigger enter Zone", "trigger exit Zone"}));
}

// Kinematic holds still, dynamic falls, gravity off keeps the speed; impulses change the velocity by
// impulse / mass; switching keeps nothing stale.
TEST(Physics3DTest, KinematicGravityVelocityAndImpulses) {
    World world;
    Rigidbody3D* body = Ball("Body", {0, 10, 0}, 0.5f);
    body->SetMass(2.f);
    body->SetIsKinematic(true);
    Steps(world, 10);
    EXPECT_FLOAT_EQ(body->transform().Position().y, 10.f);
    body->SetIsKinematic(false);
    body->AddForce({0, 0, 4}, ForceMode3D::Impulse);
    EXPECT_NEAR(body->Velocity().z, 2.f, 1e-5f);
    body->SetUseGravity(false);
    body->SetVelocity({1, 0, 0});
    Steps(world, 50);
    EXPECT_NEAR(body->Velocity().x, 1.f, 1e-4f);
    EXPECT_NEAR(body->transform().Position().y, 10.f, 1e-4f);
    EXPECT_NEAR(body->transform().Position().x, 1.f, 1e-3f);
    body->SetUseGravity(true);
    Steps(world, 50);  // one second of fall
    EXPECT_NEAR(body->Velocity().y, -9.81f, 0.05f);
}

// A mesh collider stands for the mesh's own faces: a ray meets the slope where the triangles are.
TEST(Physics3DTest, AMeshColliderIsHitOnItsFaces) {
    World world;
    MeshData mesh;
    ReadContext ctx("ramp");
    ASSERT_TRUE(MeshData::Read(Json::parse(R"({"vertices": [[0,0,-1],[0,0,1],[4,4,1],[4,4,-1]],
                                                "faces": [{"v": [0,1,2,3]}], "doubleSided": true})"),
                               mesh, ctx));
    auto* go = Make("Ramp", {0, 0, 0});
    go->AddComponent<MeshCollider3D>()->SetMesh(std::make_shared<MeshData>(mesh));
    RaycastHit hit = Physics3D::Raycast({2, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.Point.y, 2.f, 1e-3f);
    EXPECT_FALSE(Physics3D::Raycast({6, 10, 0}, {0, -1, 0}));
}

// The 2D levels never make a 3D world.
TEST(Physics3DTest, AWorldWithoutThreeDimensionalObjectsHasNoThreeDimensionalPhysics) {
    World world;
    Make("Thing", {0, 0, 0});
    Steps(world, 3);
    EXPECT_EQ(world.FindSystem<Physics3DWorld>(), nullptr);
    EXPECT_FALSE(Physics3D::Raycast({0, 0, 0}, {1, 0, 0}));
}

TEST(Physics3DMathTest, LookRotationAndSmoothDamp) {
    struct Case {
        Vector3 forward, up;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}}, {{1, 2, 3}, {0, 1, 0}}, {{0, 1, 0}, {0, 1, 0}}};
    for (const auto& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        Vector3 f = q * Vector3::Forward();
        Vector3 want = c.forward.Normalized();
        EXPECT_NEAR(f.x, want.x, 1e-4f);
        EXPECT_NEAR(f.y, want.y, 1e-4f);
        EXPECT_NEAR(f.z, want.z, 1e-4f);
        if (std::fabs(want.y) < 0.9f) {
            EXPECT_GT((q * Vector3::Up()).y, 0.f);  // stays upright
        }
    }
    // Critically damped: it closes in without ever passing the target, and gets there.
    float x = 0.f, v = 0.f;
    float last = 0.f;
    for (int i = 0; i < 120; ++i) {
        x = mathf::SmoothDamp(x, 10.f, v, 0.3f, 1e9f, 1.f / 60.f);
        ASSERT_LE(x, 10.f);
        ASSERT_GE(x, last);
        last = x;
    }
    EXPECT_NEAR(x, 10.f, 0.01f);
    Vector3 p, pv;
    for (int i = 0; i < 120; ++i)
        p = Vector3::SmoothDamp(p, {3, 4, 0}, pv, 0.3f, 1e9f, 1.f / 60.f);
    EXPECT_NEAR(p.x, 3.f, 0.01f);
    EXPECT_NEAR(p.y, 4.f, 0.01f);
    // The speed limit holds.
    float y = 0.f, yv = 0.f;
    y = mathf::SmoothDamp(y, 100.f, yv, 0.1f, 5.f, 0.1f);
    EXPECT_LE(y, 0.5f + 1e-4f);
}

}  // namespace
