#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "game/level/LevelReplay.h"

namespace {

// The busiest shipped level: two couples, walls of every surface and the archer.
constexpr const char* kLevel = "Level12";

std::string DataDir() {
    auto dir = std::filesystem::temp_directory_path() / "heartbow-bench";
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::vector<engine::InputAction> Solution() {
    std::vector<engine::InputAction> script;
    std::string error;
    engine::ReadInputScript(std::string(HEARTBOW_CONTENT_DIR "/solutions/") + kLevel + ".json", script,
                            error);
    return script;
}

// Playing the level headless from its start to its win with its stored shots, without drawing: what the
// level checker pays for every candidate it tries. Reports simulated frames per second.
void LevelPlayToWin(benchmark::State& state) {
    auto script = Solution();
    long frames = 0;
    for (auto _ : state) {
        game::LevelReplay play(kLevel, DataDir(), script);
        if (!play.Loaded()) return state.SkipWithError("level missing");
        double start = play.Time();
        play.RunUntilEnd(30.0);
        if (!play.Won()) return state.SkipWithError("the stored solution no longer wins");
        frames += long((play.Time() - start) * game::LevelReplay::Fps);
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(LevelPlayToWin)->Unit(benchmark::kMillisecond);

// Loading the level scene: templates of the archer, characters and walls instanced, bodies built.
void LevelLoad(benchmark::State& state) {
    for (auto _ : state) {
        game::LevelReplay play(kLevel, DataDir(), {});
        if (!play.Loaded()) return state.SkipWithError("level missing");
    }
}
BENCHMARK(LevelLoad)->Unit(benchmark::kMillisecond);

// Drawing one frame of the level in play headless (software renderer, 1280x720), the HUD included.
void LevelDrawFrame(benchmark::State& state) {
    game::LevelReplay play(kLevel, DataDir(), {}, true);
    if (!play.Loaded()) return state.SkipWithError("level missing");
    play.RunUntil(1.0);
    auto& render = play.World().GetSystem<engine::RenderSystem>();
    for (auto _ : state)
        render.Render();
}
BENCHMARK(LevelDrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace
