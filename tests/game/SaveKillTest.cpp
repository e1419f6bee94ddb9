// Kills at every rename of a real change: a purchase in the skin shop and a level played to its win. A
// child process plays the change and ends itself right after its n-th rename; the next start must then
// see the saves exactly as they stood after some whole frame (each frame's saves are one transaction),
// never a purchase half paid or a win half written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveWriter.h"
#include "game/level/LevelReplay.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowSkinShop.h"
#include "tests/game/GameFlowTestSupport.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Snapshot = std::map<std::string, std::string>;

// Every save file under folder with its content; analytics (appended, not progress) and the writer's
// own files are left out.
Snapshot Take(const std::string& folder) {
    Snapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::string name = fs::relative(entry.path(), folder).string();
        if (name.starts_with("analytics") || name.find(".tmp") != std::string::npos || name.starts_with("."))
            continue;
        std::string text;
        engine::ReadFile(entry.path().string(), text);
        files[name] = text;
    }
    return files;
}

// One change played from a seeded folder: arm() is called right before the change is made.
struct Flow {
    const char* name;
    std::function<void(const std::string& data)> seed;
    std::function<void(const std::string& data, const std::function<void()>& arm)> play;
    std::function<bool(const Snapshot& after)> changed;  // the last state shows the change
};

void SeedHome(const std::string& data, int gold) {
    testing::WriteText(data + "/prefs.json", R"({"Agreement":"true"})");
    testing::WriteText(data + "/Saves/CurrentLevel", R"({"LevelNumber":2,"IsComplete":false})");
    testing::WriteText(data + "/Saves/GamePhase", R"({"Current":1,"Prev":1,"Done":false})");
    testing::WriteText(data + "/Saves/Gold", std::to_string(gold));
}

void BuyInShop(const std::string& data, const std::function<void()>& arm) {
    testing::GamePlayer player(data);
    if (!player.Start() || !player.WaitForScene("Home")) return;
    player.Wait(1.f);
    player.Press("ButtonSkins");
    player.StepUntil(
        [] { return WindowManager::Instance() && WindowManager::Instance()->Get<WindowSkinShop>(); }, 2.f);
    player.Wait(0.2f);
    arm();
    player.Press("CupidonSkin1", 1.f);  // 500 of the 1500
    player.Wait(1.f);
}

void WinLevel1(const std::string& data, const std::function<void()>& arm) {
    std::vector<engine::InputAction> script;
    std::string error;
    engine::ReadInputScript(std::string(HEARTBOW_CONTENT_DIR) + "/solutions/Level1.json", script, error);
    LevelReplay replay("Level1", data, script);
    arm();
    replay.RunUntilEnd(40.0);
    replay.RunUntil(replay.Time() + 3.0);
}

const Flow kFlows[] = {
    {"purchase", [](const std::string& d) { SeedHome(d, 1500); }, BuyInShop,
     [](const Snapshot& s) {
         return s.contains("Saves/Gold") && s.at("Saves/Gold") == "1000" &&
                s.contains("Saves/CupidonSkins") &&
                s.at("Saves/CupidonSkins").find("CupidonSkin1") != std::string::npos;
     }},
    {"level win", [](const std::string& d) { SeedHome(d, 0); }, WinLevel1,
     [](const Snapshot& s) { return s.contains("Saves/Kinds") && s.contains("Saves/CurrentLevel"); }},
};

// How many renames after the change is armed are killed at: all of them with ./test --long.
int MostKills() {
    const char* longRun = std::getenv("HEARTBOW_LONG");
    return longRun && *longRun ? 400 : 40;
}

class SaveKill : public ::testing::TestWithParam<Flow> {};

TEST_P(SaveKill, AKillAtAnyRenameLeavesAWholeFrame) {
    const Flow& flow = GetParam();
    engine::Log::SetQuiet(true);
    // The states a whole frame leaves, from a run that is not killed.
    std::vector<Snapshot> states;
    {
        testing::TempFolder data;
        flow.seed(data.Path());
        std::mutex mutex;
        bool armed = false;
        engine::SaveWriter::WaitEachFrame(true, [&] {
            std::lock_guard lock(mutex);
            if (armed) states.push_back(Take(data.Path()));
        });
        flow.play(data.Path(), [&] {
            engine::World::Get().Saves().Flush();
            std::lock_guard lock(mutex);
            armed = true;
            states.push_back(Take(data.Path()));
        });
        engine::SaveWriter::WaitEachFrame(false);
    }
    ASSERT_GE(states.size(), 2u);
    ASSERT_TRUE(flow.changed(states.back())) << flow.name << " made no change";

    int kills = 0;
    for (int n = 1; n <= MostKills(); ++n) {
        testing::TempFolder data;
        flow.seed(data.Path());
        std::fflush(nullptr);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::SaveWriter::WaitEachFrame(true);
            flow.play(data.Path(), [n] {
                engine::World::Get().Saves().Flush();
                engine::AtomicFile::ExitAfterRenames(n);
            });
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << flow.name << ": the child died with " << status;
        if (WEXITSTATUS(status) == 0) break;  // fewer renames than n: every one was tried
        ASSERT_EQ(WEXITSTATUS(status), 86) << flow.name;
        ++kills;
        engine::World world(testing::Options(data.Path()));
        std::string error;
        ASSERT_TRUE(engine::PrepareDataFolder(error)) << error;
        Snapshot now = Take(data.Path());
        bool whole = false;
        for (const auto& state : states)
            whole = whole || state == now;
        EXPECT_TRUE(whole) << flow.name << ": a kill after rename " << n << " left a state no frame made";
        if (::testing::Test::HasFailure()) break;
    }
    std::printf("%s: %d kills, each after a rename\n", flow.name, kills);
    EXPECT_GT(kills, 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, SaveKill, ::testing::ValuesIn(kFlows), [](const auto& info) {
    std::string name = info.param.name;
    std::erase(name, ' ');
    return name;
});

}  // namespace
}  // namespace game
