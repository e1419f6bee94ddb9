/*
 * Measures repeated drawing of one unchanging scene of overlapping sprites. A fixed random seed
 * places, turns, sizes and colours them, while remainders of the sprite index choose shape,
 * outline, gradient and sorting order. One untimed render comes before the loop, so the samples
 * leave out the first-time mesh building.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// One headless 1280x720 frame of a level-sized scene: 300 vector sprites of every shape, some outlined or
// with gradients, drawn by the software renderer.
void BM_RenderFrameHeadless300Sprites(benchmark::State& state) {
    engine::World world;
    // The scene depends on this seed and on the order of the Random calls below; adding or moving
    // one changes the picture and makes timings hard to compare with earlier ones.
    engine::Random::Seed(1);
    auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->gameObject().Tag = "MainCamera";
    const engine::SpriteShape shapes[] = {engine::SpriteShape::Box, engine::SpriteShape::Circle,
                                          engine::SpriteShape::Ellipse, engine::SpriteShape::Capsule,
                                          engine::SpriteShape::RoundedBox};
    for (int i = 0; i < 300; ++i) {
        auto* go = engine::GameObject::Create("Sprite");
        go->transform().SetPosition({engine::Random::Range(-8.5f, 8.5f), engine::Random::Range(-4.5f, 4.5f)});
        go->transform().SetLocalEulerAngles({0.f, 0.f, engine::Random::Range(0.f, 360.f)});
        auto* s = go->AddComponent<engine::SpriteRenderer>();
        // The different divisors mix the features: sprite 12 is an ellipse with both outline and
        // gradient, at sorting order 5.
        s->SetShape(shapes[i % 5]);
        s->SetSize({engine::Random::Range(0.3f, 1.5f), engine::Random::Range(0.3f, 1.5f)});
        s->SetFillColor({engine::Random::Value(), engine::Random::Value(), engine::Random::Value(), 1.f});
        if (i % 3 == 0) s->SetOutline(engine::Color::Black(), 0.05f);
        if (i % 4 == 0) s->SetGradient(engine::Color::White(), 90.f);
        s->SetSortingOrder(i % 7);
    }
    auto& render = world.GetSystem<engine::RenderSystem>();
    render.Render();  // builds the meshes once
    for (auto _ : state) {
        render.Render();
        // Using a pixel of the result keeps the compiler from treating the drawn frame as unused.
        benchmark::DoNotOptimize(render.GetGraphics().ReadPixel(640, 360));
    }
    state.counters["triangles"] = double(render.GetGraphics().TrianglesDrawn());
}
BENCHMARK(BM_RenderFrameHeadless300Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
