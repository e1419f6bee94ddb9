#include "app/Game.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/Display.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/platform/Network.h"
#include "engine/platform/PageStorage.h"
#include "engine/platform/ads/LocalAdsSdk.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveWriter.h"

namespace app {

namespace {

int Fail(int code, const std::string& line) {
    std::fprintf(stderr, "heartbow: %s\n", line.c_str());
    return code;
}

// Stops the run once the asked-for frames or seconds have passed.
struct Limit {
    int frames = 0;
    double seconds = 0.0;
    bool Reached(const engine::Clock& clock) const {
        // Frames take precedence over seconds: with 60 frames and 10 seconds the run ends at frame
        // 60. With neither set the limit is never reached and only a quit request ends the loop.
        if (frames > 0) return clock.frameCount >= frames;
        // The small tolerance keeps rounding in the summed frame times from costing one more
        // frame.
        if (seconds > 0.0) return clock.unscaledTime >= seconds - 1e-6;
        return false;
    }
};

volatile std::sig_atomic_t gStopSignal = 0;

// SIGINT and SIGTERM end the run the way closing the window does (windowed, the display layer turns them
// into a quit event already), so what is waiting to be saved is written.
void StopOnSignals(engine::World& world) {
    if (!world.Options().headless) return;
    auto stop = [](int) { gStopSignal = 1; };
    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
}

void RunHeadless(engine::World& world, const Limit& limit, int fps) {
    float frame = 1.f / float(fps);
    auto& clock = world.GetClock();
    clock.maxFrameDelta = std::max(clock.maxFrameDelta, frame);
    while (!world.QuitRequested() && !limit.Reached(clock) && !gStopSignal)
        world.Step(frame);
}

void RunWindowed(engine::World& world, const Limit& limit) {
    const double frequency = double(SDL_GetPerformanceFrequency());
    auto& clock = world.GetClock();
    world.SetDrawThisFrame(true);
    Uint64 last = 0;
    while (!world.QuitRequested() && !limit.Reached(clock)) {
        Uint64 start = SDL_GetPerformanceCounter();
        int target = std::max(clock.targetFrameRate, 1);
        // The first pass has no earlier start to measure from, so it uses the target length: 1/60
        // s at 60 fps.
        double measured = last ? double(start - last) / frequency : 1.0 / target;
        last = start;
        // After a long stall the game moves on by maxFrameDelta at most instead of jumping ahead.
        world.Step(float(std::clamp(measured, 0.0, double(clock.maxFrameDelta))));
        // Vsync usually holds the frame already; otherwise sleep off what is left of it.
        double spent = double(SDL_GetPerformanceCounter() - start) / frequency;
        double rest = 1.0 / target - spent;
        // At 60 fps, 6 ms of work leaves about 10.67 ms, cut to a 10 ms sleep. A rest of 1 ms or
        // less is not slept.
        if (rest > 0.001) SDL_Delay(Uint32(rest * 1000.0));
    }
}

// What ends a run: the quit sent, the recording and the screenshot written; returns the exit code.
int FinishRun(engine::World& world, const engine::LaunchOptions& options) {
    auto& input = world.GetSystem<engine::InputSystem>();
    if (!input.QuitSent()) world.SendApplicationQuit();
    std::string error;
    int code = 0;
    if (!world.Saves().Flush() || world.Saves().Failed())
        code = Fail(1, "progress could not be saved: " + world.Saves().SystemReason());
    if (!options.record.empty() && !engine::WriteInputScript(options.record, input.Recording(), error))
        code = Fail(1, error);
    if (!options.screenshot.empty() && !SaveScreenshot(world, options.screenshot, error))
        code = Fail(1, error);
    if (input.RefusedActions() > 0)
        code = Fail(1, std::to_string(input.RefusedActions()) +
                           " press action(s) of the script found nothing to press");
    return code;
}

#ifdef __EMSCRIPTEN__
// In a page the browser owns the loop: one frame per animation frame, the run's state kept on the heap
// since main returns before the first one.
struct PageRun {
    std::unique_ptr<engine::World> world;
    engine::LaunchOptions options;
    Limit limit;
    double last = 0.0;
};

void PageFrame(void* arg) {
    auto& run = *static_cast<PageRun*>(arg);
    auto& world = *run.world;
    auto& clock = world.GetClock();
    double now = emscripten_get_now() / 1000.0;
    double measured = run.last > 0.0 ? now - run.last : 1.0 / 60.0;
    run.last = now;
    world.Step(float(std::clamp(measured, 0.0, double(clock.maxFrameDelta))));
    if (world.QuitRequested() || run.limit.Reached(clock)) {
        emscripten_cancel_main_loop();
        TellPage(FinishRun(world, run.options));
    }
}
#endif

}  // namespace

int TellPage(int code) {
#ifdef __EMSCRIPTEN__
    emscripten_run_script(("Module.onRunEnded && Module.onRunEnded(" + std::to_string(code) + ")").c_str());
#endif
    return code;
}

int RunGame(const engine::LaunchOptions& options) {
    std::vector<engine::InputAction> script;
    std::string error;
    if (!options.script.empty() && !engine::ReadInputScript(options.script, script, error))
        return Fail(2, error);
    if (!options.screenshot.empty() && !ScreenshotsAvailable())
        return Fail(2, "--screenshot needs the drawing layer, which this build does not have yet");

    engine::WorldOptions worldOptions;
    worldOptions.headless = options.headless;
    worldOptions.width = options.width;
    worldOptions.height = options.height;
    worldOptions.dataDir = options.dataDir;
    worldOptions.contentDir = options.content;
    worldOptions.debug = options.debug;
    worldOptions.safeArea = options.safeArea;
    if (options.seed) worldOptions.seed = *options.seed;
    auto owned = std::make_unique<engine::World>(worldOptions);
    engine::World& world = *owned;
    // A folder that cannot be written (a full disk, a private browser window) still plays, without
    // saving: the game tells the player and the run ends with code 1.
    if (engine::PrepareDataFolder(error) && !engine::SavesOutlastThePage())
        world.Saves().StartReadOnly(EROFS, "the browser keeps no storage for this page",
                                    "this browser window keeps nothing once it is closed");
    if (!OpenDisplay(world, error)) return Fail(1, error);
    StopOnSignals(world);

    auto& input = world.GetSystem<engine::InputSystem>();
    input.SetScript(std::move(script));
    if (!options.record.empty()) input.StartRecording();
    world.GetSystem<engine::AudioSystem>();
    if (options.network) world.GetSystem<engine::Network>().SetReachable(*options.network);
    // Offline ads are played as a phone without a connection, unless the network was given on its own.
    else if (options.ads == "offline")
        world.GetSystem<engine::Network>().SetReachable(false);
    if (!options.ads.empty()) {
        auto& ads = world.GetSystem<engine::LocalAdsSdk>();
        engine::AdsSettings settings = ads.Settings();
        engine::ApplyAdsMode(options.ads, settings);
        ads.Configure(std::move(settings));
    }

    if (!world.LoadSceneNow(options.scene)) return Fail(1, "cannot load the scene \"" + options.scene + "\"");

    Limit limit{options.frames, options.seconds};
#ifdef __EMSCRIPTEN__
    if (!options.headless) {
        world.SetDrawThisFrame(true);
        // Never freed: the page's frames run on it until the page goes.
        auto* run = new PageRun{std::move(owned), options, limit};
        emscripten_set_main_loop_arg(PageFrame, run, 0, false);
        return 0;
    }
#endif
    if (options.headless)
        RunHeadless(world, limit, options.fps);
    else
        RunWindowed(world, limit);
    return FinishRun(world, options);
}

}  // namespace app
