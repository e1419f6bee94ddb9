#include "app/Game.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "app/Display.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/platform/Network.h"
#include "engine/platform/ads/LocalAdsSdk.h"
#include "engine/storage/DataFolder.h"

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
        if (frames > 0) return clock.frameCount >= frames;
        if (seconds > 0.0) return clock.unscaledTime >= seconds - 1e-6;
        return false;
    }
};

void RunHeadless(engine::World& world, const Limit& limit, int fps) {
    float frame = 1.f / float(fps);
    auto& clock = world.GetClock();
    clock.maxFrameDelta = std::max(clock.maxFrameDelta, frame);
    while (!world.QuitRequested() && !limit.Reached(clock))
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
        double measured = last ? double(start - last) / frequency : 1.0 / target;
        last = start;
        world.Step(float(std::clamp(measured, 0.0, double(clock.maxFrameDelta))));
        // Vsync usually holds the frame already; otherwise sleep off what is left of it.
        double spent = double(SDL_GetPerformanceCounter() - start) / frequency;
        double rest = 1.0 / target - spent;
        if (rest > 0.001) SDL_Delay(Uint32(rest * 1000.0));
    }
}

}  // namespace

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
    engine::World world(worldOptions);
    if (!engine::PrepareDataFolder(error)) return Fail(1, error);
    if (!OpenDisplay(world, error)) return Fail(1, error);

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
    if (options.headless)
        RunHeadless(world, limit, options.fps);
    else
        RunWindowed(world, limit);
    if (!input.QuitSent()) world.SendApplicationQuit();

    int code = 0;
    if (!options.record.empty() && !engine::WriteInputScript(options.record, input.Recording(), error))
        code = Fail(1, error);
    if (!options.screenshot.empty() && !SaveScreenshot(world, options.screenshot, error))
        code = Fail(1, error);
    if (input.RefusedActions() > 0)
        code = Fail(1, std::to_string(input.RefusedActions()) +
                           " press action(s) of the script found nothing to press");
    return code;
}

}  // namespace app
