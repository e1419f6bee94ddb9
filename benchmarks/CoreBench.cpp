#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// A component with a little work per frame, like a character checking its state.
class Spinner : public Component {
public:
    void Update() override { transform().SetLocalEulerAngles({0, 0, _angle += 1.f}); }

private:
    float _angle = 0.f;
};

// One frame of the world with many updating components, in nested objects.
void FrameStep(benchmark::State& state) {
    World world;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* parent = GameObject::Create("parent");
        GameObject::Create("child", &parent->transform())->AddComponent<Spinner>();
        parent->AddComponent<Spinner>();
    }
    world.Step(1 / 60.f);
    for (auto _ : state)
        world.Step(1 / 60.f);
    state.SetItemsProcessed(state.iterations() * count * 2);
}
BENCHMARK(FrameStep)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "engine/content/Template.h"

namespace {

// Copies of a five-object character template with sprites, as a level spawns kids and effects.
void TemplateInstancing(benchmark::State& state) {
    engine::WorldOptions options;
    options.contentDir = HEARTBOW_BENCH_CONTENT_DIR;
    World world(options);
    auto character = engine::Resources::Load("Bench/Character");
    if (!character) {
        state.SkipWithError("template missing");
        return;
    }
    for (auto _ : state) {
        GameObject* copy = engine::Instantiate(character);
        benchmark::DoNotOptimize(copy);
        world.DestroyImmediate(copy);
        world.Step(0.f);  // frees what was destroyed
    }
}
BENCHMARK(TemplateInstancing)->Unit(benchmark::kMicrosecond);

}  // namespace
