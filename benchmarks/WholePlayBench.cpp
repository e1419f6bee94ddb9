// Whole plays of three levels, from the load to the win window, frame by frame, each in a fresh data folder:
// the frame's median, mean, 99th percentile and worst, beside a bare Box2D world that follows the play with
// the same bodies, joints and layer filter and is stepped the same fixed steps. Also the heap allocations a
// frame makes and how many of the disk flushes the frame thread itself waited for (the save writer should
// take them all).
#include <box2d/box2d.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <unordered_map>

#include "benchmarks/Bench.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/storage/SaveWriter.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelReplay.h"

namespace {

pthread_t gFrameThread = pthread_self();
std::atomic<long> gFrameThreadSyncs = 0;
std::atomic<long> gSyncs = 0;

// The levels played: the busiest of the first stage, lovers hung on ropes (joints, a rope cut by a shot),
// and the prude who marches on a new couple.
constexpr const char* kLevels[] = {"Level12", "Level22", "Level43"};
constexpr int kPlays = 10;
// The win window has arrived this long after the level ended.
constexpr double kWinWindowAfter = 3.0;

std::vector<engine::InputAction> Solution(const std::string& level) {
    std::vector<engine::InputAction> script;
    std::string error;
    engine::ReadInputScript(std::string(HEARTBOW_CONTENT_DIR "/solutions/") + level + ".json", script, error);
    return script;
}

// Whether the play has another frame to step: false once the win window has arrived (or after 40 s).
struct PlayClock {
    double end = 0.0;
    bool More(game::LevelReplay& play) {
        game::LevelMaster* master = play.Master();
        if (master && master->IsEnd && end == 0.0) end = play.Time() + kWinWindowAfter;
        return (end == 0.0 || play.Time() < end) && play.Time() < 40.0;
    }
};

double Micros(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - since).count();
}

// A Box2D world that follows the game's: before each frame it takes on the game's bodies (made, removed,
// reshaped during play: arrows, broken glass, cut ropes), their poses, velocities and sleep, and the game's
// joints; then it is stepped alone, as many fixed steps as the game's frame took. Its contact filter is the
// game's layer matrix, so it handles the contacts the game handles and no others. Following is not timed.
class BareWorld : b2ContactFilter, b2DestructionListener {
public:
    explicit BareWorld(const engine::Physics2DSettings& settings)
        : _settings(settings), _world(b2Vec2(0.f, 0.f)) {
        _world.SetContactFilter(this);
        _world.SetDestructionListener(this);
    }

    // Brings the bodies and joints up to the game's; error is set when a joint cannot be copied.
    void Follow(b2World& game, std::string& error) {
        _world.SetGravity(game.GetGravity());
        _world.SetAllowSleeping(game.GetAllowSleeping());
        _world.SetWarmStarting(game.GetWarmStarting());
        _world.SetContinuousPhysics(game.GetContinuousPhysics());
        _world.SetSubStepping(game.GetSubStepping());
        ++_mark;
        for (b2Body* b = game.GetBodyList(); b; b = b->GetNext()) {
            Copy& c = _bodies[b];
            if (!c.body || !SameShapes(c, b)) {
                if (c.body) _world.DestroyBody(c.body);
                MakeBody(c, b);
            }
            c.mark = _mark;
            FollowState(c.body, b);
        }
        for (auto it = _bodies.begin(); it != _bodies.end();) {
            if (it->second.mark == _mark) {
                ++it;
                continue;
            }
            _world.DestroyBody(it->second.body);  // its joints say goodbye
            it = _bodies.erase(it);
        }
        for (b2Joint* j = game.GetJointList(); j; j = j->GetNext()) {
            JointCopy& c = _joints[j];
            b2Body* a = _bodies[j->GetBodyA()].body;
            b2Body* b = _bodies[j->GetBodyB()].body;
            if (c.joint && (c.joint->GetBodyA() != a || c.joint->GetBodyB() != b)) {
                _world.DestroyJoint(c.joint);
                c.joint = nullptr;
            }
            if (!c.joint) c.joint = MakeJoint(j, a, b, error);
            c.mark = _mark;
            if (c.joint) FollowJoint(c.joint, j);
        }
        for (auto it = _joints.begin(); it != _joints.end();) {
            if (it->second.mark == _mark) {
                ++it;
                continue;
            }
            if (it->second.joint) _world.DestroyJoint(it->second.joint);
            it = _joints.erase(it);
        }
    }

    void Step(float dt) { _world.Step(dt, kVelocityIterations, kPositionIterations); }

    int BodyCount() const { return _world.GetBodyCount(); }

private:
    // The game's solver iterations (engine/physics/Physics2DWorld.cpp).
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    struct Copy {
        b2Body* body = nullptr;
        std::vector<const b2Fixture*> fixtures;  // the game's, in order
        std::vector<int> layers;
        unsigned long mark = 0;
    };
    struct JointCopy {
        b2Joint* joint = nullptr;
        unsigned long mark = 0;
    };

    // The layer of a game fixture's collider, -1 when it has none (the game lets those meet everything).
    static int LayerOf(const b2Fixture* f) {
        auto* c = reinterpret_cast<engine::Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
        return c ? c->gameObject().Layer() : -1;
    }

    static bool SameShapes(const Copy& c, b2Body* b) {
        size_t i = 0;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext(), ++i)
            if (i >= c.fixtures.size() || c.fixtures[i] != f || c.layers[i] != LayerOf(f)) return false;
        return i == c.fixtures.size();
    }

    void MakeBody(Copy& c, b2Body* b) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.enabled = b->IsEnabled();
        c.body = _world.CreateBody(&def);
        c.fixtures.clear();
        c.layers.clear();
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.restitutionThreshold = f->GetRestitutionThreshold();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            int layer = LayerOf(f);
            fd.userData.pointer = uintptr_t(layer + 1);
            c.body->CreateFixture(&fd);
            c.fixtures.push_back(f);
            c.layers.push_back(layer);
        }
    }

    static void FollowState(b2Body* to, b2Body* from) {
        if (to->GetType() != from->GetType()) to->SetType(from->GetType());
        if (to->IsEnabled() != from->IsEnabled()) to->SetEnabled(from->IsEnabled());
        if (to->IsFixedRotation() != from->IsFixedRotation()) to->SetFixedRotation(from->IsFixedRotation());
        if (to->IsBullet() != from->IsBullet()) to->SetBullet(from->IsBullet());
        if (to->IsSleepingAllowed() != from->IsSleepingAllowed())
            to->SetSleepingAllowed(from->IsSleepingAllowed());
        to->SetGravityScale(from->GetGravityScale());
        to->SetLinearDamping(from->GetLinearDamping());
        to->SetAngularDamping(from->GetAngularDamping());
        if (to->GetMass() != from->GetMass() || to->GetInertia() != from->GetInertia() ||
            to->GetLocalCenter() != from->GetLocalCenter()) {
            b2MassData mass;
            from->GetMassData(&mass);
            to->SetMassData(&mass);
        }
        if (to->GetPosition() != from->GetPosition() || to->GetAngle() != from->GetAngle())
            to->SetTransform(from->GetPosition(), from->GetAngle());
        to->SetLinearVelocity(from->GetLinearVelocity());
        to->SetAngularVelocity(from->GetAngularVelocity());
        to->SetAwake(from->IsAwake());  // after the velocities, which wake a body
    }

    b2Joint* MakeJoint(b2Joint* j, b2Body* a, b2Body* b, std::string& error) {
        switch (j->GetType()) {
            case e_revoluteJoint: {
                auto* r = static_cast<b2RevoluteJoint*>(j);
                b2RevoluteJointDef def;
                def.localAnchorA = r->GetLocalAnchorA();
                def.localAnchorB = r->GetLocalAnchorB();
                def.referenceAngle = r->GetReferenceAngle();
                def.enableLimit = r->IsLimitEnabled();
                def.lowerAngle = r->GetLowerLimit();
                def.upperAngle = r->GetUpperLimit();
                def.enableMotor = r->IsMotorEnabled();
                def.motorSpeed = r->GetMotorSpeed();
                def.maxMotorTorque = r->GetMaxMotorTorque();
                return Create(def, j, a, b);
            }
            case e_distanceJoint: {
                auto* d = static_cast<b2DistanceJoint*>(j);
                b2DistanceJointDef def;
                def.localAnchorA = d->GetLocalAnchorA();
                def.localAnchorB = d->GetLocalAnchorB();
                def.length = d->GetLength();
                def.minLength = d->GetMinLength();
                def.maxLength = d->GetMaxLength();
                def.stiffness = d->GetStiffness();
                def.damping = d->GetDamping();
                return Create(def, j, a, b);
            }
            case e_weldJoint: {
                auto* w = static_cast<b2WeldJoint*>(j);
                b2WeldJointDef def;
                def.localAnchorA = w->GetLocalAnchorA();
                def.localAnchorB = w->GetLocalAnchorB();
                def.referenceAngle = w->GetReferenceAngle();
                def.stiffness = w->GetStiffness();
                def.damping = w->GetDamping();
                return Create(def, j, a, b);
            }
            default:
                error = "a joint of a kind the bare world does not copy (Box2D type " +
                        std::to_string(int(j->GetType())) + ")";
                return nullptr;
        }
    }

    template <class Def>
    b2Joint* Create(Def& def, b2Joint* from, b2Body* a, b2Body* b) {
        def.bodyA = a;
        def.bodyB = b;
        def.collideConnected = from->GetCollideConnected();
        return _world.CreateJoint(&def);
    }

    // What the game changes on a joint while it plays: a hinge's motor and limits, a distance.
    static void FollowJoint(b2Joint* to, b2Joint* from) {
        if (from->GetType() == e_revoluteJoint) {
            auto* t = static_cast<b2RevoluteJoint*>(to);
            auto* f = static_cast<b2RevoluteJoint*>(from);
            if (t->IsMotorEnabled() != f->IsMotorEnabled()) t->EnableMotor(f->IsMotorEnabled());
            if (t->GetMotorSpeed() != f->GetMotorSpeed()) t->SetMotorSpeed(f->GetMotorSpeed());
            if (t->GetMaxMotorTorque() != f->GetMaxMotorTorque())
                t->SetMaxMotorTorque(f->GetMaxMotorTorque());
            if (t->IsLimitEnabled() != f->IsLimitEnabled()) t->EnableLimit(f->IsLimitEnabled());
            if (t->GetLowerLimit() != f->GetLowerLimit() || t->GetUpperLimit() != f->GetUpperLimit())
                t->SetLimits(f->GetLowerLimit(), f->GetUpperLimit());
        } else if (from->GetType() == e_distanceJoint) {
            auto* t = static_cast<b2DistanceJoint*>(to);
            auto* f = static_cast<b2DistanceJoint*>(from);
            if (t->GetLength() != f->GetLength()) t->SetLength(f->GetLength());
        }
    }

    // The game's filter: the layer matrix alone (Box2D's own groups and categories are not consulted).
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        int la = int(a->GetUserData().pointer) - 1;
        int lb = int(b->GetUserData().pointer) - 1;
        if (la < 0 || lb < 0) return true;
        return _settings.Collide(la, lb);
    }

    void SayGoodbye(b2Joint* joint) override {
        for (auto& [from, copy] : _joints)
            if (copy.joint == joint) copy.joint = nullptr;
    }
    void SayGoodbye(b2Fixture*) override {}

    const engine::Physics2DSettings& _settings;
    b2World _world;
    std::unordered_map<const b2Body*, Copy> _bodies;
    std::unordered_map<const b2Joint*, JointCopy> _joints;
    unsigned long _mark = 0;
};

}  // namespace

// Every flush to the disk the game makes comes through here (the benchmark binary's own definition wins
// over the C library's); the count says which thread waited for it.
extern "C" int fsync(int fd) {
    ++gSyncs;
    if (pthread_equal(pthread_self(), gFrameThread)) ++gFrameThreadSyncs;
    return int(::syscall(SYS_fsync, fd));
}

BENCH(WholePlay) {
    bench::Row syncs{"disk flushes the frame thread waited for, per play", "n"};
    syncs.goal = "0";
    syncs.limitName = "disk flushes of the play's saves, all threads";
    bench::Row allocations{"heap allocations per headless frame, whole plays", "n"};
    gFrameThread = pthread_self();
    for (const char* level : kLevels) {
        bench::Row frame{std::string("headless frame, whole play of ") + level + " (load to win window)",
                         "us"};
        frame.goal = "mean <=1.5x, p99 <=0.5ms";
        frame.limitName = "bare Box2D world: same bodies, joints, layer filter";
        frame.ratioOf = bench::Stat::Mean;
        auto script = Solution(level);
        for (int run = 0; run < kPlays && frame.figure.error.empty(); ++run) {
            const long framesSyncs = gFrameThreadSyncs, allSyncs = gSyncs;
            long frameAllocations = 0, frames = 0;
            // As a new player meets the level: the rate-us prompt is still to be answered.
            game::LevelReplay play(level, bench::FreshDataDir("play"), script, false, "", false);
            if (!play.Loaded()) {
                frame.figure.error = "level missing";
                break;
            }
            auto& world = play.World();
            auto& clock = world.GetClock();
            BareWorld bare(world.Slot<engine::Physics2DSettings>());
            b2World& game = world.GetSystem<engine::Physics2DWorld>().Box2D();
            // The frames the player sees: the aim, the shots, the walk, the couples, the win window's
            // arrival.
            for (PlayClock until; until.More(play);) {
                bare.Follow(game, frame.limit.error);
                double accumulator = clock.fixedAccumulator;
                const long before = bench::Allocations();
                auto start = std::chrono::steady_clock::now();
                play.Step();
                frame.figure.values.push_back(Micros(start));
                frameAllocations += bench::Allocations() - before;
                ++frames;

                // The game's fixed-step loop on the frame's own delta (engine/core/World.cpp).
                accumulator += clock.deltaTime;
                const float dt = clock.fixedDeltaTime;
                start = std::chrono::steady_clock::now();
                for (int steps = 0; accumulator >= dt - 1e-7 && steps < clock.maxFixedStepsPerFrame;
                     ++steps) {
                    bare.Step(dt);
                    accumulator -= dt;
                }
                frame.limit.values.push_back(Micros(start));
            }
            if (!play.Won()) frame.figure.error = "the stored solution no longer wins";
            allocations.figure.values.push_back(double(frameAllocations) / double(frames));
            syncs.figure.values.push_back(double(gFrameThreadSyncs - framesSyncs));
            play.World().Saves().Flush();
            syncs.limit.values.push_back(double(gSyncs - allSyncs));
        }
        rows.push_back(std::move(frame));
    }
    rows.push_back(std::move(allocations));
    rows.push_back(std::move(syncs));
}

// The frames a profile looks at; a function of its own, so a profiler's stacks can be filtered by it.
[[gnu::noinline]] void ProfiledFrames(game::LevelReplay& play) {
    for (PlayClock until; until.More(play);)
        play.Step();
    asm volatile("" ::: "memory");  // keeps the call from becoming a jump, so it stays on the stack
}

// `heartbow_bench --profile-frames`: the frames of the whole-play figures (the loads not among them), many
// plays of each level, for a profiler (`perf record -g`, then keep the stacks through ProfiledFrames).
int ProfileFrames() {
    for (const char* level : kLevels) {
        auto script = Solution(level);
        for (int run = 0; run < 20; ++run) {
            game::LevelReplay play(level, bench::FreshDataDir("profile"), script, false, "", false);
            if (!play.Loaded()) return 1;
            ProfiledFrames(play);
        }
    }
    return 0;
}
