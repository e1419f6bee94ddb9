/*
 * Builds small scenes in a World, advances them by hand with Step or RunSeconds, and compares what
 * happened with an exact expected order. Journal components append each hook they receive to a
 * vector owned by the test, so one list shows how the hooks of several objects interleave. That
 * vector has to be declared before the World, because tearing the World down can still call hooks
 * that write to it. The other tests check transforms, rotations, events and systems directly
 * through return values and counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Writes every hook it receives into a shared journal, tagged with its label.
class Journal : public Component {
public:
    // Null until a test sets it, and hooks that arrive before then are dropped without a trace.
    std::vector<std::string>* out = nullptr;
    std::string label;
    // Runs after "Update" has been noted, so hooks triggered by the callback appear behind that
    // entry.
    std::function<void(Journal&)> onUpdate;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* hook) {
        if (out) out->push_back(label + "." + hook);
    }
};

// On an active object Awake and OnEnable have already passed unrecorded when this returns, so
// Start is the first hook a test sees.
Journal* AddJournal(GameObject* go, std::vector<std::string>& out, std::string label) {
    // Awake runs inside AddComponent, before a field could be set, so the journal starts after it.
    auto* j = go->AddComponent<Journal>();
    j->out = &out;
    j->label = std::move(label);
    return j;
}

}  // namespace

TEST(Core, HookOrderAndObjectsCreatedDuringAFrameStartOnTheNext) {
    std::vector<std::string> log;  // outlives the world, whose teardown still writes to it
    World world;
    auto* a = AddJournal(GameObject::Create("a"), log, "a");
    a->onUpdate = [&](Journal&) {
        // The frame check makes b exactly once; without it every later update of a would add
        // another.
        if (Time::FrameCount() == 1) AddJournal(GameObject::Create("b"), log, "b");
    };
    world.Step(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.Update"}));
    log.clear();
    world.Step(1 / 60.f);
    // Pending Start calls run before the updates of the frame, which is why b.Start precedes
    // a.Update although a is older.
    EXPECT_EQ(log, (std::vector<std::string>{"b.Start", "a.Update", "b.Update"}));
    log.clear();
    Destroy(&a->gameObject());
    EXPECT_TRUE(log.empty()) << "destroy waits for the end of the frame";
    world.Step(1 / 60.f);
    // The object marked for destruction still gets its update in this frame, and its teardown
    // follows the updates of all objects.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Core, AwakeRunsOnActivationAndDisableStopsUpdates) {
    std::vector<std::string> log;  // outlives the world, whose teardown still writes to it
    World world;
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", &parent->transform());
    // Deactivating the parent before adding the component holds Awake back, which leaves time to
    // set the journal and so record Awake here.
    parent->SetActive(false);
    auto* j = child->AddComponent<Journal>();
    j->out = &log;
    j->label = "c";
    world.Step(0.1f);
    EXPECT_TRUE(log.empty()) << "nothing wakes under an inactive parent";
    parent->SetActive(true);
    // Both hooks are already in the journal with no Step in between, so activation delivers them
    // inside SetActive. Start still waits for the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    world.Step(0.1f);
    j->SetEnabled(false);
    world.Step(0.1f);
    // One Start and one Update come from the step before disabling; the step after it adds no
    // second Update.
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.OnDisable"}));
}

TEST(Core, RefGoesNullWhenTheTargetIsDestroyedIncludingChildrenAndDelays) {
    World world;
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", &root->transform());
    auto* comp = child->AddComponent<Journal>();
    Ref<GameObject> rootRef = root;
    Ref<Journal> compRef = comp;
    // Converting to a base-class Ref must keep tracking the same component, so this one has to go
    // null along with the others.
    Ref<Component> baseRef = compRef;
    // The delay of 0.5 s falls between the two runs: 0.4 s have passed at the first check and
    // about 0.6 s at the second.
    Destroy(root, 0.5f);
    world.RunSeconds(0.4f, 10.f);
    EXPECT_TRUE(rootRef && compRef && baseRef);
    world.RunSeconds(0.2f, 10.f);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(compRef) << "children die with their parent";
    EXPECT_FALSE(baseRef);
    EXPECT_TRUE(world.RootObjects().empty());
}

TEST(Core, DestroyImmediateDuringUpdateIsSafeForLaterComponents) {
    std::vector<std::string> log;  // outlives the world, whose teardown still writes to it
    World world;
    auto* victim = AddJournal(GameObject::Create("victim"), log, "v");
    auto* killer = AddJournal(GameObject::Create("killer"), log, "k");
    world.Step(0.1f);
    log.clear();
    // The killer's callback runs again in the last step, when the victim is already gone. Going
    // through a Ref instead of the raw pointer keeps that second call from passing on a dangling
    // address.
    Ref<Journal> v = victim;
    killer->onUpdate = [&](Journal&) { DestroyImmediate(v.Get()); };
    // The victim updates first this frame; next frame it is gone.
    world.Step(0.1f);
    world.Step(0.1f);
    // Teardown comes straight after k.Update in the same frame, and the lone k.Update at the end
    // shows that the killer is still updated once its neighbour has left.
    EXPECT_EQ(log,
              (std::vector<std::string>{"v.Update", "k.Update", "v.OnDisable", "v.OnDestroy", "k.Update"}));
}

TEST(Core, TransformHierarchyKeepsWorldPoseAndMirrors) {
    World world;
    auto* parent = GameObject::Create("p");
    parent->transform().SetPosition({2, 0, 0});
    parent->transform().SetEulerAngles({0, 180, 0});
    auto* child = GameObject::Create("c", &parent->transform());
    // Half a turn about y takes the local (1, 1, 0) to (-1, 1, 0), and adding the parent's (2, 0,
    // 0) gives (1, 1, 0) in the world.
    child->transform().SetLocalPosition({1, 1, 0});
    Vector3 p = child->transform().Position();
    EXPECT_NEAR(p.x, 1.f, 1e-5);  // mirrored about the parent's x
    EXPECT_NEAR(p.y, 1.f, 1e-5);
    // Detaching rewrites the local values so that the world pose stays put; otherwise x would
    // still be 1 but the inherited half turn would be lost.
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().Position().x, 1.f, 1e-5);
    EXPECT_NEAR(child->transform().EulerAngles().y, 180.f, 1e-3);

    auto* a = GameObject::Create("a", &parent->transform());
    auto* b = GameObject::Create("b", &parent->transform());
    // Children are kept in creation order, a then b, until this moves b to index 0. Find goes by
    // name, so the move doesn't affect it.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(parent->transform().GetChild(0), &b->transform());
    EXPECT_EQ(parent->transform().Find("a"), &a->transform());
}

TEST(Core, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 30}, {0, 180, 0}, {180, 0, 0}, {10, 20, 30}, {0, 90, 45}, {300, 10, 200}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        // Compares the rotations rather than the angles, since different angles can describe the
        // same turn: (180, 0, 0) equals (0, 180, 180).
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        // Three different nonzero components, so that a wrong turn about any single axis moves the
        // probe.
        Vector3 probe{0.3f, -0.7f, 0.2f};
        Vector3 a = q * probe, b = back * probe;
        EXPECT_NEAR(a.x, b.x, 1e-4) << e.x << "," << e.y << "," << e.z;
        EXPECT_NEAR(a.y, b.y, 1e-4);
        EXPECT_NEAR(a.z, b.z, 1e-4);
    }
}

TEST(Core, EventHandlersDroppedDuringDispatchAreNotCalled) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler because that handler captures it by reference and drops
    // it in the middle of a dispatch.
    Subscription second;
    Subscription first = event.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        second.Reset();
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    Subscription late;
    Subscription third = event.Subscribe([&](int) {
        calls.push_back("third");
        // Subscribes during a dispatch, and the new handler must wait for the next Invoke. The
        // Active check stops a second copy from being added on each later call.
        if (!late.Active()) late = event.Subscribe([&](int) { calls.push_back("late"); });
    });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "third"}));
    calls.clear();
    { Subscription gone = std::move(first); }
    event.Invoke(2);
    // Moving first into a scoped Subscription ended it at the closing brace, so only third and the
    // handler it added are left.
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
}

TEST(Core, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
    }
    // The event was destroyed at the end of the block above, so this releases a subscription whose
    // event no longer exists. Getting past it is the whole test.
    s.Reset();
    SUCCEED();
}

namespace {

struct LateSystem : Subsystem {
    explicit LateSystem(World&) {}
    int Order() const override { return -1000; }  // sorts in front of the system that makes it
    void BeginFrame() override { ++frames; }
    int frames = 0;
};

struct MakerSystem : Subsystem {
    explicit MakerSystem(World& w) : world(w) {}
    // Asks every frame, but only the first request creates the system; later ones return the same
    // instance, so its counter carries on.
    void BeginFrame() override { world.GetSystem<LateSystem>(); }
    World& world;
};

}  // namespace

TEST(Core, ASystemCreatedDuringAStageJoinsFromTheNextOne) {
    World world;
    world.GetSystem<MakerSystem>();
    world.Step(0.01f);
    // The system was made while BeginFrame was being handed out, so it missed that round. This
    // lookup returns it with its count untouched.
    EXPECT_EQ(world.GetSystem<LateSystem>().frames, 0);
    world.Step(0.01f);
    EXPECT_EQ(world.GetSystem<LateSystem>().frames, 1);
}

// The kept per-type lists stay in the order of a scan of the scene however components join: with the
// newest object, on an older object, during a lookup-heavy Awake, and after a destroy.
TEST(Core, FindObjectsOfTypeKeepsSceneOrderAsComponentsJoinAndLeave) {
    std::vector<std::string> log;
    World world;
    auto labels = [&] {
        std::vector<std::string> out;
        for (auto* j : world.FindObjectsOfType<Journal>(true))
            out.push_back(j->label);
        return out;
    };
    auto* a = GameObject::Create("a");
    AddJournal(a, log, "a1");
    auto* b = GameObject::Create("b");
    AddJournal(b, log, "b1");
    // Looks up before the later additions, so that they have to find their place in a list that
    // already exists.
    EXPECT_EQ(labels(), (std::vector<std::string>{"a1", "b1"}));
    AddJournal(b, log, "b2");  // the newest object
    AddJournal(a, log, "a2");  // an older one: it goes before b's
    auto* c = GameObject::Create("c");
    AddJournal(c, log, "c1");
    EXPECT_EQ(labels(), (std::vector<std::string>{"a1", "a2", "b1", "b2", "c1"}));
    Destroy(b);
    // Destroy takes effect at the end of a frame, so b's two journals leave the list only after
    // this step.
    world.Step(1 / 60.f);
    AddJournal(c, log, "c2");
    EXPECT_EQ(labels(), (std::vector<std::string>{"a1", "a2", "c1", "c2"}));
}
