#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderSystem.h"
#include "game/level/LevelReplay.h"
#include "game/zombie/CountdownZS.h"
#include "game/zombie/CustomSettingsZS.h"

namespace {

std::string DataDir() {
    auto dir = std::filesystem::temp_directory_path() / "heartbow-bench-zombies";
    std::filesystem::create_directories(dir);
    return dir.string();
}

// The zombie round at its busiest: the spawner at its highest rate (four bodies a second), a held finger
// sweeping the arena with an arrow every 0.08 s (twelve a second), and arrows lying about until a wall takes
// them. Warmed up for ten seconds so the arena is full.
struct BusyRound {
    game::LevelReplay play;
    double t = 0.0;

    BusyRound() : play("ZombieShooting", DataDir(), {}, true) {
        game::CustomSettingsZS::QuantityPerSecondZombie = 3;
        if (auto* countdown = play.World().FindObjectOfType<game::CountdownZS>()) countdown->timeInSec = 600.f;
        Push(engine::InputAction::Kind::PointerDown);
        for (int i = 0; i < 10 * game::LevelReplay::Fps; ++i)
            Frame();
    }
    ~BusyRound() { game::CustomSettingsZS::QuantityPerSecondZombie = 1; }
    void Push(engine::InputAction::Kind kind) {
        float phase = float(t) * 1.3f;
        engine::Vector2 at{5.5f * std::sin(phase), -1.f + 1.2f * std::sin(phase * 2.3f)};
        play.World().GetSystem<engine::InputSystem>().Push({0.0, kind, true, at, ""});
    }
    void Frame() {
        Push(engine::InputAction::Kind::PointerMove);
        play.World().SetDrawThisFrame(false);
        play.Step();
        t += 1.0 / game::LevelReplay::Fps;
    }
};

// One frame of simulation (physics, the mode's components, tweens, particles) without drawing.
void ZombieRoundSimulateFrame(benchmark::State& state) {
    BusyRound round;
    if (!round.play.Loaded()) return state.SkipWithError("scene missing");
    for (auto _ : state)
        round.Frame();
    state.counters["bodies"] = double(round.play.World().FindObjectsOfType<engine::Rigidbody2D>().size());
}
BENCHMARK(ZombieRoundSimulateFrame)->Unit(benchmark::kMillisecond);

// Drawing one frame of the busy round headless (software renderer, 1280x720), the HUD included.
void ZombieRoundDrawFrame(benchmark::State& state) {
    BusyRound round;
    if (!round.play.Loaded()) return state.SkipWithError("scene missing");
    auto& render = round.play.World().GetSystem<engine::RenderSystem>();
    for (auto _ : state)
        render.Render();
}
BENCHMARK(ZombieRoundDrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace
