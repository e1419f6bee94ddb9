/*
 * Plays the opening levels of the catalogue from stored input scripts and turns the outcome into
 * an exit code. RunDemo first makes sure the picture folder can be written, then collects level
 * ids and hands them one by one to PlayLevel. That builds a replay from the script, prints events
 * through subscriptions while time runs, and saves a picture at the end. A level that fails is
 * counted and the next one still plays.
 */
#include "app/Demo.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/AtomicFile.h"
#include "game/core/Levels.h"
#include "game/level/Bow.h"
#include "game/level/Character.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelReplay.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// An upper bound: a shorter catalogue simply gives fewer levels.
constexpr int DemoLevels = 3;
// The celebration shown in a level's end picture.
constexpr double ScreenshotDelay = 1.0;

// Reads the catalogue in a temporary world that is gone before the first replay is built. An empty
// result means the record did not load or lists no levels, and RunDemo stops on it.
std::vector<std::string> FirstLevels() {
    engine::World world;
    game::Levels levels;
    std::vector<std::string> ids;
    if (!engine::Resources::LoadRecord("Data/Levels", levels)) return ids;
    // Ids keep catalogue order across stages: stages of 2 and 5 levels give both of the first and
    // one of the second.
    for (const auto& stage : levels.Stages())
        for (const auto& level : stage.Levels)
            if (ids.size() < DemoLevels) ids.push_back(level.Id);
    return ids;
}

// Plays one level and reports it; true when it was won.
bool PlayLevel(const std::string& id, const std::string& dataDir, const fs::path& shots) {
    const std::string solution = std::string(HEARTBOW_CONTENT_DIR) + "/solutions/" + id + ".json";
    std::vector<engine::InputAction> script;
    std::string error;
    if (!engine::ReadInputScript(solution, script, error)) {
        std::printf("%s: no stored solution to play (%s)\n", id.c_str(), error.c_str());
        return false;
    }
    game::LevelReplay replay(id, dataDir, script);
    auto* master = replay.Master();
    if (!master) {
        std::printf("%s: the level cannot be loaded\n", id.c_str());
        return false;
    }
    std::printf("%s: %d couple(s) to make\n", id.c_str(), master->RequireCouple());
    // Held until the function returns; being declared after replay, they are destroyed before it.
    std::vector<engine::Subscription> subscriptions;
    int fired = 0;
    auto at = [&replay] { return replay.Time(); };
    if (auto* cupidon = master->GetCupidon(); cupidon && cupidon->GetBow())
        subscriptions.push_back(cupidon->GetBow()->OnFireEvent.Subscribe(
            [&] { std::printf("  %5.2f s  shot %d\n", at(), ++fired); }));
    subscriptions.push_back(
        master->OnMakeCoupleEvent.Subscribe([&](game::Character* a, game::Character* b, engine::Vector3) {
            std::printf("  %5.2f s  %s and %s are a couple\n", at(), a->gameObject().Name.c_str(),
                        b->gameObject().Name.c_str());
        }));
    subscriptions.push_back(master->OnCreateKidEvent.Subscribe([&](engine::GameObject*, bool owned) {
        std::printf("  %5.2f s  a kid is born (%s)\n", at(), owned ? "already in the collection" : "new");
    }));
    subscriptions.push_back(master->OnFailedEvent.Subscribe([&] { std::printf("  %5.2f s  lost\n", at()); }));

    // The limit is 20 seconds past the last scripted action, so one at 6.5 s gives 26.5 s. An
    // empty script has no back() to read and gets a flat 20.
    replay.RunUntilEnd(script.empty() ? 20.0 : script.back().at + 20.0);
    // Taken before the extra second below, so the result is the one at the level's end.
    bool won = replay.Won();
    if (!master->IsEnd) std::printf("  the level did not end\n");
    replay.RunUntil(replay.Time() + ScreenshotDelay);
    const std::string picture = (shots / (id + ".png")).string();
    bool saved = replay.World().GetSystem<engine::RenderSystem>().SaveScreenshot(picture);
    std::printf("%s: %s in %d shot(s); %s %s\n", id.c_str(), won ? "won" : "not won", fired,
                saved ? "the end is pictured in" : "cannot write", picture.c_str());
    return won && saved;
}

}  // namespace

int RunDemo(const engine::LaunchOptions& options) {
    const fs::path shots = options.demo;
    std::error_code ec;
    fs::create_directories(shots, ec);
    std::string reason;
    // When creating the folder failed, the write check is skipped and reason stays empty, hence
    // the choice of message below.
    if (ec || !engine::AtomicFile::CanWriteIn(shots.string(), reason)) {
        std::fprintf(stderr, "heartbow: %s: cannot write the demo pictures there: %s\n", shots.c_str(),
                     ec ? ec.message().c_str() : reason.c_str());
        return 1;
    }
    // Every level of the demo gets this same folder.
    const std::string dataDir = options.dataDir.empty() ? (shots / "data").string() : options.dataDir;
    engine::Log::SetQuiet(true);
    auto ids = FirstLevels();
    if (ids.empty()) {
        std::fprintf(stderr, "heartbow: the level catalogue is missing\n");
        return 1;
    }
    int failed = 0;
    for (const auto& id : ids)
        failed += PlayLevel(id, dataDir, shots) ? 0 : 1;
    if (failed)
        std::fprintf(stderr, "heartbow: %d of %zu demo level(s) were not won or not pictured\n", failed,
                     ids.size());
    return failed ? 1 : 0;
}

}  // namespace app
