/*
 * Times single fixed physics steps in a walled room filled with boxes and circles. The room is
 * built from index arithmetic alone, so both variants of the benchmark start from the same layout
 * and velocities and differ only in the sleep mode. The world is created first, then filled, then
 * run for a few frames, and only after that does the timed loop call the physics system directly.
 */
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// A closed room with 100 bouncing bodies, a few triggers and two bullets crossing it.
void BuildRoom(bool neverSleep) {
    auto wall = [](Vector2 at, Vector2 size, bool trigger) {
        auto* go = GameObject::Create("wall");
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        box->SetMaterial({0.2f, 0.9f});
    };
    // The inner faces enclose x from -15 to 15 and y from 0 to 20. The side walls are 22 high, so
    // they overlap floor and ceiling and leave no gap at the corners.
    wall({0.f, -0.5f}, {30.f, 1.f}, false);
    wall({0.f, 20.5f}, {30.f, 1.f}, false);
    wall({-15.5f, 10.f}, {1.f, 22.f}, false);
    wall({15.5f, 10.f}, {1.f, 22.f}, false);
    for (int i = 0; i < 4; ++i)
        wall({-9.f + 6.f * float(i), 10.f}, {0.1f, 6.f}, true);
    for (int i = 0; i < 100; ++i) {
        auto* go = GameObject::Create("body");
        // Ten columns by ten rows: body 37 is in column 7, row 3, at (6.6, 6.4).
        go->transform().SetPosition({-13.f + float(i % 10) * 2.8f, 1.f + float(i / 10) * 1.8f});
        auto* rb = go->AddComponent<Rigidbody2D>();
        if (neverSleep) rb->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
        if (i % 2)
            go->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
        else
            go->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.6f});
        go->GetComponent<Collider2D>()->SetMaterial({0.2f, 0.9f});
        // The remainders spread velocities over -5 to 5 and -6 to 6 without a random source; body
        // 3 gets (-4, -3).
        rb->SetVelocity({float((i * 37) % 11) - 5.f, float((i * 53) % 13) - 6.f});
        if (i < 2) {
            rb->SetIsBullet(true);
            rb->SetVelocity({80.f, 5.f});
        }
    }
}

// One physics step; argument 1 keeps every body awake (the worst case), 0 lets settled ones sleep.
void BM_PhysicsStep100Bodies(benchmark::State& state) {
    World world;
    BuildRoom(state.range(0) == 1);
    auto& physics = world.GetSystem<Physics2DWorld>();
    world.RunFrames(5);
    for (auto _ : state)
        physics.FixedStep(0.02f);
    state.counters["bodies"] = physics.BodyCount();
}
BENCHMARK(BM_PhysicsStep100Bodies)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
