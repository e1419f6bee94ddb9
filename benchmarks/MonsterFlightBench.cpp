#include <string>

#include "benchmarks/Bench.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "game/level/LevelReplay.h"
#include "game/modes/monsterflight/MM_Arrow.h"
#include "game/modes/monsterflight/MM_Bow.h"

namespace {

// A data folder of its own, made empty for it.
std::string DataDir() {
    return bench::FreshDataDir("monsters");
}

// The monster flight in the air: a strong shot (the wind trail, speed lines streaming past), the landscape
// of chunks, clouds and monsters ahead, a second and a half after the release.
struct Flight {
    game::LevelReplay play;
    Flight() : play("MegaMonsters", DataDir(), {}, false) {
        if (!play.Loaded()) return;
        engine::World& world = play.World();
        Steps(6);
        if (auto* bow = world.FindObjectOfType<game::MM_Bow>()) bow->Power = 2.2f;
        auto& input = world.GetSystem<engine::InputSystem>();
        input.Push({0.0, engine::InputAction::Kind::PointerDown, false, {640.f, 500.f}, ""});
        Steps(12);
        input.Push({0.0, engine::InputAction::Kind::PointerUp, false, {640.f, 500.f}, ""});
        Steps(150);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            play.Step();
    }
    bool Flying() {
        auto* bow = play.World().FindObjectOfType<game::MM_Bow>();
        return bow && bow->CurrentArrowReleased && bow->CurrentArrowReleased->IsActive;
    }
};

}  // namespace

BENCH(MonsterFlight) {
    bench::Row draw{"software frame 1280x720, monster flight in the air", "ms"};
    bench::Row sim{"headless frame of that flight without drawing (Bullet step included)", "us"};
    draw.goal = "<=3ms";
    sim.goal = "p99 <=0.5ms";
    Flight flight;
    if (!flight.play.Loaded() || !flight.Flying()) {
        draw.figure.error = sim.figure.error = "the flight did not start";
    } else {
        auto& render = flight.play.World().GetSystem<engine::RenderSystem>();
        // Each drawn frame follows a frame of flight: the view moves as it does in play.
        for (int i = 0; i < 30 && flight.Flying(); ++i) {
            flight.play.Step();
            auto frame = bench::TimeEach(1, [&] {
                render.Render();
                (void)render.GetGraphics().ReadPixel(640, 360);
            });
            draw.figure.values.push_back(frame.front() * 1e-3);
        }
        sim.figure.values = bench::TimeEach(120, [&] { flight.play.Step(); });
    }
    rows.push_back(std::move(draw));
    rows.push_back(std::move(sim));
}
