#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/ads/AdsSettings.h"
#include "engine/platform/ads/LocalAdsSdk.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/GameTestSupport.h"

namespace game::testing {

// Plays the whole game headless as a player does, from the first scene of a data folder: it waits for
// what a player waits for (a scene, a button that shows), presses buttons by name and plays each level
// by its stored winning shots, timed from the level's first frame as the checker plays them.
class GamePlayer {
public:
    static constexpr float Frame = 1.f / 60.f;

    explicit GamePlayer(const std::string& dataDir) : GamePlayer(Options(dataDir)) {}
    explicit GamePlayer(engine::WorldOptions options) : world(std::move(options)) {
        auto& ads = world.GetSystem<engine::LocalAdsSdk>();
        engine::AdsSettings settings = ads.Settings();
        engine::ApplyAdsMode("instant", settings);
        ads.Configure(std::move(settings));
        _loaded = world.SceneLoaded.Subscribe([this](const std::string& name) {
            scenes.push_back(name);
            _sceneStart = world.GetClock().unscaledTime;
        });
    }

    bool Start(const std::string& scene = "Initial") {
        if (!world.LoadSceneNow(scene)) return false;
        scenes.push_back(scene);
        return true;
    }

    // Steps until done() holds or the seconds ran out; false then.
    bool StepUntil(const std::function<bool()>& done, float seconds = 30.f) {
        for (float t = 0.f; t < seconds; t += Frame) {
            if (done()) return true;
            world.Step(Frame);
        }
        return done();
    }
    void Wait(float seconds) {
        StepUntil([] { return false; }, seconds);
    }

    const std::string& Scene() const { return world.ActiveSceneName(); }
    bool WaitForScene(const std::string& name, float seconds = 30.f) {
        return StepUntil([&] { return Scene() == name && !world.SceneLoadPending(); }, seconds);
    }

    // Whether the object is on screen and a press on it would reach it (no fade or window above it).
    bool Visible(const std::string& target) {
        engine::Vector2 at;
        bool reachable = false;
        return world.GetSystem<engine::UiSystem>().FindPressPoint(target, at, &reachable) && reachable;
    }
    // Waits for the button to show, then presses it.
    bool Press(const std::string& target, float seconds = 15.f) {
        if (!StepUntil([&] { return Visible(target); }, seconds)) return false;
        testing::Press(world, target);
        return true;
    }

    // Presses whatever takes a player on between levels (the win window, the gold after a group declined,
    // a free chest gift taken, one that costs a video declined, the home screen) until the scene is `scene`.
    bool GoOnTo(const std::string& scene, float seconds = 60.f) {
        static constexpr const char* goOn[] = {"ButtonNext", "ButtonFree", "ButtonNoThanks", "ButtonCollect",
                                               "ButtonContinue"};
        for (float t = 0.f; t < seconds; t += Frame) {
            if (Scene() == scene && !world.SceneLoadPending()) return true;
            for (const char* name : goOn)
                if (Visible(name)) {
                    testing::Press(world, name);
                    break;
                }
            world.Step(Frame);
        }
        ADD_FAILURE() << "stuck in " << Scene() << " on the way to " << scene;
        return false;
    }

    // Plays the level now loaded by its stored solution, timed from the level's first frame.
    bool PlaySolution() {
        std::vector<engine::InputAction> script;
        std::string error;
        std::string file = std::string(HEARTBOW_CONTENT_DIR) + "/solutions/" + Scene() + ".json";
        EXPECT_TRUE(engine::ReadInputScript(file, script, error)) << error;
        if (script.empty()) return false;
        for (auto& action : script)
            action.at += _sceneStart;
        world.GetSystem<engine::InputSystem>().SetScript(std::move(script));
        return true;
    }

    engine::World world;
    std::vector<std::string> scenes;

private:
    engine::Subscription _loaded;
    double _sceneStart = 0.0;
};

}  // namespace game::testing
