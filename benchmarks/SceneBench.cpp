#include <benchmark/benchmark.h>

#include "engine/physics/Physics2DWorld.h"
#include "engine/render/RenderSystem.h"

namespace {

// The showcase scene: sprites, effects, a canvas with text and a few bodies, as `./run --scene Showcase`.
struct Showcase {
    engine::World world;
    bool loaded = world.LoadSceneNow("Showcase");
};

// One physics step of the scene while its bodies still move.
void ShowcasePhysicsStep(benchmark::State& state) {
    Showcase s;
    if (!s.loaded) return state.SkipWithError("scene missing");
    auto& physics = s.world.GetSystem<engine::Physics2DWorld>();
    s.world.Step(1 / 60.f);
    for (auto _ : state)
        physics.FixedStep(0.02f);
}
BENCHMARK(ShowcasePhysicsStep)->Unit(benchmark::kMicrosecond);

// Drawing one frame of the scene headless (software renderer, 1280x720), UI pass included.
void ShowcaseDrawFrame(benchmark::State& state) {
    Showcase s;
    if (!s.loaded) return state.SkipWithError("scene missing");
    auto& render = s.world.GetSystem<engine::RenderSystem>();
    s.world.SetDrawThisFrame(true);
    s.world.RunFrames(2);
    for (auto _ : state)
        render.Render();
}
BENCHMARK(ShowcaseDrawFrame)->Unit(benchmark::kMillisecond);

// A whole frame of the scene without drawing: updates, one or two fixed steps, tweens, particles.
void ShowcaseFrameNoDraw(benchmark::State& state) {
    Showcase s;
    if (!s.loaded) return state.SkipWithError("scene missing");
    for (auto _ : state)
        s.world.Step(1 / 60.f);
}
BENCHMARK(ShowcaseFrameNoDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
