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
    for (auto _ : state) world.Step(1 / 60.f);
    state.SetItemsProcessed(state.iterations() * count * 2);
}
BENCHMARK(FrameStep)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
