#include <cmath>
#include <string>

#include "benchmarks/Bench.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderSystem.h"
#include "game/level/LevelReplay.h"
#include "game/zombie/CountdownZS.h"
#include "game/zombie/CustomSettingsZS.h"

namespace {

// A data folder of its own, made empty for it.
std::string DataDir() {
    return bench::FreshDataDir("zombies");
}

// The zombie round at its busiest: the spawner at its highest rate (four bodies a second), a held finger
// sweeping the arena with an arrow every 0.08 s (twelve a second), and arrows lying about until a wall takes
// them. Played ten seconds first so the arena is full.
struct BusyRound {
    game::LevelReplay play;
    double t = 0.0;

    BusyRound() : play("ZombieShooting", DataDir(), {}, true) {
        // The object stays usable only for asking Loaded(), which the benchmark checks before it
        // samples.
        if (!play.Loaded()) return;
        game::CustomSettingsZS::QuantityPerSecondZombie() = 3;
        if (auto* countdown = play.World().FindObjectOfType<game::CountdownZS>())
            countdown->timeInSec = 600.f;
        play.World().SetDrawThisFrame(false);
        // The press comes before any move, so the moves that follow belong to a held pointer.
        Push(engine::InputAction::Kind::PointerDown);
        for (int i = 0; i < 10 * game::LevelReplay::Fps; ++i)
            Frame();
    }
    void Push(engine::InputAction::Kind kind) {
        float phase = float(t) * 1.3f;
        // Sweeps x over -5.5 to 5.5 about every 4.8 s and y over -2.2 to 0.2 at 2.3 times that
        // rate, so the path shifts from one sweep to the next.
        engine::Vector2 at{5.5f * std::sin(phase), -1.f + 1.2f * std::sin(phase * 2.3f)};
        play.World().GetSystem<engine::InputSystem>().Push({0.0, kind, true, at, ""});
    }
    void Frame() {
        // The move is queued before the step so that this frame can consume it.
        Push(engine::InputAction::Kind::PointerMove);
        play.Step();
        t += 1.0 / game::LevelReplay::Fps;
    }
};

}  // namespace

BENCH(Zombies) {
    bench::Row sim{"headless frame, zombie round at its busiest", "us"};
    bench::Row draw{"software frame 1280x720, zombie round at its busiest", "ms"};
    sim.goal = "p99 <=0.5ms";
    draw.goal = "<=3ms";
    bench::Row bodies{"physics bodies in that arena", "n"};
    for (int run = 0; run < 3; ++run) {
        BusyRound round;
        if (!round.play.Loaded()) {
            sim.figure.error = draw.figure.error = "scene missing";
            break;
        }
        auto t = bench::TimeEach(120, [&] { round.Frame(); });
        sim.figure.values.insert(sim.figure.values.end(), t.begin(), t.end());
        auto& render = round.play.World().GetSystem<engine::RenderSystem>();
        for (int i = 0; i < 30; ++i) {
            round.Frame();
            auto d = bench::TimeEach(1, [&] {
                render.Render();
                (void)render.GetGraphics().ReadPixel(0, 0);
            });
            draw.figure.values.push_back(d[0] / 1000.0);
        }
        bodies.figure.values.push_back(
            double(round.play.World().FindObjectsOfType<engine::Rigidbody2D>().size()));
    }
    rows.push_back(std::move(sim));
    rows.push_back(std::move(draw));
    rows.push_back(std::move(bodies));
}
