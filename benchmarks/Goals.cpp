// The figures the game is held to: a frame, a drawn frame, a level load, the start and the download, each
// beside the nearest thing to its limit measured in the same run.
#include <SDL.h>
#include <box2d/box2d.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "benchmarks/Bench.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/render/RenderSystem.h"
#include "game/level/LevelReplay.h"

namespace {

namespace fs = std::filesystem;

// The busiest shipped level: two couples, walls of every surface and the archer.
constexpr const char* kLevel = "Level12";
// After the first scripted shot has struck and while the lovers walk, before the second shot.
constexpr double kPlayFrom = 2.0;
constexpr double kPlayTo = 6.0;

std::string DataDir() {
    auto dir = fs::temp_directory_path() / "heartbow-bench";
    fs::create_directories(dir);
    return dir.string();
}

std::vector<engine::InputAction> Solution() {
    std::vector<engine::InputAction> script;
    std::string error;
    engine::ReadInputScript(std::string(HEARTBOW_CONTENT_DIR "/solutions/") + kLevel + ".json", script,
                            error);
    return script;
}

// A Box2D world with copies of the level's bodies and shapes, every body awake and kept awake: what the
// physics alone costs.
std::unique_ptr<b2World> BareCopy(b2World& from) {
    auto copy = std::make_unique<b2World>(from.GetGravity());
    copy->SetAllowSleeping(false);
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.gravityScale = b->GetGravityScale();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.awake = true;
        def.allowSleep = false;
        def.enabled = b->IsEnabled();
        b2Body* body = copy->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            body->CreateFixture(&fd);
        }
        b2MassData mass;
        b->GetMassData(&mass);
        body->SetMassData(&mass);
    }
    return copy;
}

// Frames of the level in play, each timed alone; the level is loaded and played to kPlayFrom first.
BENCH(Frame) {
    bench::Row row{"headless frame, Level12 in play", "us"};
    row.goal = "<=3x, <=20us";
    row.limitName = "bare Box2D world of its bodies, all awake";
    bench::Row allocations{"heap allocations per headless frame, Level12", "n"};
    auto script = Solution();
    for (int run = 0; run < 5; ++run) {
        game::LevelReplay play(kLevel, DataDir(), script);
        if (!play.Loaded()) {
            row.figure.error = "level missing";
            break;
        }
        play.RunUntil(kPlayFrom);
        int frames = int((kPlayTo - kPlayFrom) * game::LevelReplay::Fps);
        const long before = bench::Allocations();
        auto t = bench::TimeEach(frames, [&] { play.Step(); });
        allocations.figure.values.push_back(double(bench::Allocations() - before) / frames);
        row.figure.values.insert(row.figure.values.end(), t.begin(), t.end());

        // The same frames of a bare world: the engine's fixed step on the same clock.
        game::LevelReplay at(kLevel, DataDir(), script);
        at.RunUntil(kPlayFrom);
        auto& clock = at.World().GetClock();
        auto bare = BareCopy(at.World().GetSystem<engine::Physics2DWorld>().Box2D());
        double accumulator = clock.fixedAccumulator;
        const float dt = clock.fixedDeltaTime;
        auto b = bench::TimeEach(frames, [&] {
            accumulator += 1.0 / game::LevelReplay::Fps;
            while (accumulator >= dt - 1e-7) {
                bare->Step(dt, 8, 3);
                accumulator -= dt;
            }
        });
        row.limit.values.insert(row.limit.values.end(), b.begin(), b.end());
    }
    rows.push_back(std::move(row));
    rows.push_back(std::move(allocations));

    // Whole levels played by their stored shots after the load (what the level checker pays per try).
    bench::Row win{"play Level12 to its win (load not counted)", "ms"};
    for (int run = 0; run < 5; ++run) {
        game::LevelReplay play(kLevel, DataDir(), script);
        auto t = bench::TimeEach(1, [&] { play.RunUntilEnd(30.0); });
        if (!play.Won()) {
            win.figure.error = "the stored solution no longer wins";
            break;
        }
        win.figure.values.push_back(t[0] / 1000.0);
    }
    rows.push_back(std::move(win));
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program and returns its wall time in microseconds, or a negative number when it failed; its
// peak resident memory in MB goes into peakMb when asked.
double TimeProcess(const std::vector<std::string>& args, std::string* out = nullptr,
                   double* peakMb = nullptr) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return -1.0;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], 1);
        close(pipeFd[0]);
        close(pipeFd[1]);
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFd[1]);
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(pipeFd[0], buf, sizeof buf)) > 0)
        text.append(buf, size_t(n));
    close(pipeFd[0]);
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    if (peakMb) *peakMb = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    if (out) *out = text;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? us : -1.0;
}

// Loads: each in a fresh process (the first load of a run is the cold one), then a second load in it.
BENCH(Load) {
    bench::Row cold{"level load Level12, cold (first in the process)", "ms"};
    cold.goal = "<=5ms";
    cold.limitName = "read and parse Level12.json alone";
    bench::Row warm{"level load Level12, warm (second in the process)", "ms"};
    warm.goal = "<=2ms";
    warm.limitName = "read and parse Level12.json alone";
    bench::Row memory{"peak memory of a process that loads Level12 twice", "MB"};
    std::string self = bench::BinaryDir() + "/heartbow_bench";
    for (int run = 0; run < 15; ++run) {
        std::string out;
        double peak = 0;
        if (TimeProcess({self, "--child-load", kLevel}, &out, &peak) < 0) {
            cold.figure.error = warm.figure.error = memory.figure.error = "the loading process failed";
            break;
        }
        double parse = 0, first = 0, second = 0;
        if (std::sscanf(out.c_str(), "%lf %lf %lf", &parse, &first, &second) != 3) {
            cold.figure.error = warm.figure.error = memory.figure.error =
                "the loading process printed no figures";
            break;
        }
        memory.figure.values.push_back(peak);
        cold.limit.values.push_back(parse);
        cold.figure.values.push_back(first);
        warm.figure.values.push_back(second);
    }
    warm.limit = cold.limit;
    rows.push_back(std::move(cold));
    rows.push_back(std::move(warm));
    rows.push_back(std::move(memory));
}

BENCH(Start) {
    bench::Row row{"process start to first drawn frame, headless", "ms"};
    row.goal = "<=2x";
    row.limitName = "bare SDL program: init, one frame to PNG";
    std::string game = std::string(HEARTBOW_BINARY_DIR) + "/heartbow";
    std::string bare = bench::BinaryDir() + "/bare_sdl";
    // Headless, a frame is drawn when it is written out, so both write theirs as a PNG.
    std::string shot = (fs::temp_directory_path() / "heartbow-bench-start.png").string();
    for (int run = 0; run < 15; ++run) {
        double g = TimeProcess(
            {game, "--headless", "--frames", "1", "--screenshot", shot, "--data-dir", DataDir() + "/start"});
        double b = TimeProcess({bare, shot});
        if (g < 0 || b < 0) {
            row.figure.error = g < 0 ? "heartbow failed" : "bare_sdl failed";
            break;
        }
        row.figure.values.push_back(g / 1000.0);
        row.limit.values.push_back(b / 1000.0);
    }
    rows.push_back(std::move(row));
}

std::uintmax_t TreeSize(const fs::path& dir) {
    std::uintmax_t total = 0;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) total += e.file_size();
    return total;
}

BENCH(Download) {
    bench::Row row{"release binary plus content on disk", "MB"};
    row.goal = "<=6MB";
    std::error_code ec;
    auto binary = fs::file_size(std::string(HEARTBOW_BINARY_DIR) + "/heartbow", ec);
    if (ec) {
        row.figure.error = "no release binary";
    } else {
        // The shipped content: everything but the levels' stored solutions, which only the checker reads.
        auto content =
            TreeSize(HEARTBOW_CONTENT_DIR) - TreeSize(fs::path(HEARTBOW_CONTENT_DIR) / "solutions");
        row.figure.values.push_back(double(binary + content) / 1e6);
        bench::Row font{"  of which the font files", "MB"};
        font.figure.values.push_back(double(TreeSize(fs::path(HEARTBOW_CONTENT_DIR) / "Fonts")) / 1e6);
        bench::Row bin{"  of which the binary", "MB"};
        bin.figure.values.push_back(double(binary) / 1e6);
        rows.push_back(std::move(row));
        rows.push_back(std::move(bin));
        rows.push_back(std::move(font));
        return;
    }
    rows.push_back(std::move(row));
}

}  // namespace

// The frames a profile looks at; a function of its own, so a profiler's stacks can be filtered by it.
[[gnu::noinline]] void ProfiledFrames(game::LevelReplay& play) {
    play.RunUntil(kPlayTo);
    asm volatile("" ::: "memory");  // keeps the call from becoming a jump, so it stays on the stack
}

// `heartbow_bench --profile-frames`: the frames of the Frame figure, many times over, for a profiler
// (`perf record -g`, then keep the stacks through ProfiledFrames).
int ProfileFrames() {
    engine::Log::SetQuiet(true);
    auto script = Solution();
    for (int run = 0; run < 60; ++run) {
        game::LevelReplay play(kLevel, DataDir(), script);
        play.RunUntil(kPlayFrom);
        ProfiledFrames(play);
    }
    return 0;
}

// `heartbow_bench --child-load SCENE [LOADS]`: parses the scene file alone, loads the level, loads it again
// (LOADS times in all, 2 by default: more give a profiler the warm loads), and prints the parse and the first
// two load times in milliseconds. Returns -1 when not asked.
int ProfileDraw(const std::string& screen);  // ScreensBench.cpp

int BenchChildMain(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--profile-frames") return ProfileFrames();
    if (argc == 3 && std::string(argv[1]) == "--profile-draw") return ProfileDraw(argv[2]);
    if ((argc != 3 && argc != 4) || std::string(argv[1]) != "--child-load") return -1;
    const int loads = argc == 4 ? std::max(2, std::atoi(argv[3])) : 2;
    engine::Log::SetQuiet(true);
    std::string scene = argv[2];
    std::string file = std::string(HEARTBOW_CONTENT_DIR) + "/Scenes/" + scene + ".json";
    auto parse = bench::TimeEach(1, [&] {
        auto json = nlohmann::json::parse(ReadFile(file), nullptr, false);
        if (json.is_discarded()) std::exit(1);
    });
    // The world as the game makes it before its first scene; only the scene loads are timed.
    engine::WorldOptions options;
    options.dataDir = DataDir();
    engine::World world(options);
    world.GetSystem<engine::RenderSystem>();
    world.GetSystem<engine::InputSystem>();
    world.GetSystem<engine::AudioSystem>();
    double times[2];
    for (int i = 0; i < loads; ++i) {
        bool ok = false;
        double t = bench::TimeEach(1, [&] { ok = world.LoadSceneNow(scene); })[0];
        if (!ok) return 1;
        if (i < 2) times[i] = t;
    }
    std::printf("%f %f %f\n", parse[0] / 1000.0, times[0] / 1000.0, times[1] / 1000.0);
    return 0;
}
