#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveWriter.h"
#include "engine/ui/Text.h"
#include "game/core/Profile.h"
#include "game/level/LevelReplay.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowSaveFailed.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using testing::ReadText;
using testing::TempFolder;
using Key = ProfileVariableType;

// How many kills a run makes: a short round in ./test, many more with ./test --long.
int Kills() {
    const char* longRun = std::getenv("HEARTBOW_LONG");
    return longRun && *longRun ? 2000 : 60;
}

// The child's side: counts up from the stored values, saving two profile keys and a preference in one
// transaction each time and telling the parent, before the change and once the writer has put it on the
// disk, which value it writes. It runs until it is killed.
[[noreturn]] void SaveForever(const std::string& dataDir, int out) {
    engine::Log::SetQuiet(true);
    engine::World world(testing::Options(dataDir));
    std::string error;
    if (!engine::PrepareDataFolder(error)) ::_exit(3);
    Profile profile;
    auto& prefs = world.GetSystem<engine::Prefs>();
    int value = profile.Get<Key::Gold>();
    if (::write(out, "ready\n", 6) != 6) ::_exit(4);
    for (;;) {
        ++value;
        std::string begin = "begin " + std::to_string(value) + "\n";
        if (::write(out, begin.data(), begin.size()) < 0) ::_exit(4);
        {
            engine::SaveTransaction transaction;
            profile.Set(Key::Gold, value);
            profile.Set(Key::LevelNumber, value);
            prefs.SetInt("counter", value);
            prefs.SetString("long", std::string(size_t(value % 4000), 'x'));  // sizes vary, so a cut shows
            prefs.Save();
        }
        if (!world.Saves().Flush()) ::_exit(5);
        std::string done = "done " + std::to_string(value) + "\n";
        if (::write(out, done.data(), done.size()) < 0) ::_exit(4);
    }
}

struct Told {
    bool ready = false;
    int begun = -1;  // the last value the child started to save
    int done = -1;   // the last value it finished saving
};

Told ReadAll(int in) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(in, buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    Told told;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) break;  // a line cut by the kill
        std::string line = text.substr(at, end - at);
        if (line == "ready") told.ready = true;
        if (line.starts_with("begin ")) told.begun = std::stoi(line.substr(6));
        if (line.starts_with("done ")) told.done = std::stoi(line.substr(5));
        at = end + 1;
    }
    return told;
}

// Kills a child that saves at random moments; after every kill each file parses, all three hold the value
// before or all the value after the change that was under way, and the next start removes what the kill
// left (or finishes the change from its journal).
TEST(SaveCrash, AKillDuringSavesLeavesTheOldOrTheNewValue) {
    TempFolder data;
    std::mt19937 random(20261224);
    // What each file held after the last kill; -1 for the preference before its first save.
    int gold = 0, counter = -1, leftovers = 0;
    const int kills = Kills();
    for (int kill = 0; kill < kills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        std::fflush(nullptr);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveForever(data.Path(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // Wait for the child to start, then let it save for a random moment.
        char first[6];
        ASSERT_EQ(::read(pipeEnds[0], first, sizeof first), 6) << "the child did not start";
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 8000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own with " << status;
        Told told = ReadAll(pipeEnds[0]);
        ::close(pipeEnds[0]);
        // A file holds the last value saved whole, or the one whose save the kill cut.
        int after = told.begun >= 0 ? told.begun : gold;
        auto oldOrNew = [&](int value, int last) {
            int old = told.done >= 0 ? told.done : last;
            return value == old || value == after;
        };
        {
            engine::World world(testing::Options(data.Path()));
            engine::LogCapture log;
            std::string error;
            for (auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
                leftovers += entry.path().filename().string().find(".tmp") != std::string::npos;
            ASSERT_TRUE(engine::PrepareDataFolder(error)) << error;
            for (auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
                EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
                    << "kill " << kill << " left " << entry.path();
            int storedCounter = world.GetSystem<engine::Prefs>().GetInt("counter", -1);
            EXPECT_TRUE(oldOrNew(storedCounter, counter))
                << "kill " << kill << ": prefs hold " << storedCounter;
            Profile profile;
            int storedGold = profile.Get<Key::Gold>();
            EXPECT_TRUE(oldOrNew(storedGold, gold)) << "kill " << kill << ": Gold holds " << storedGold;
            if (storedGold > 0) {
                EXPECT_EQ(profile.Get<Key::LevelNumber>(), storedGold)
                    << "kill " << kill << ": all or nothing";
                EXPECT_EQ(storedCounter, storedGold) << "kill " << kill << ": all or nothing";
            }
            EXPECT_FALSE(std::filesystem::exists(data.Path() + "/" + engine::SaveWriter::JournalName()));
            if (std::filesystem::exists(data.Path() + "/Saves/Gold")) {
                EXPECT_EQ(ReadText(data.Path() + "/Saves/Gold"), std::to_string(storedGold));
            }
            EXPECT_TRUE(log.Errors().empty()) << "the next start is clean: " << log.Errors()[0];
            gold = storedGold;
            counter = storedCounter;
        }
        if (::testing::Test::HasFailure()) break;
    }
    std::printf("%d kills; %d left a temporary file, removed at the next start\n", kills, leftovers);
    EXPECT_GT(gold, 0) << "the children saved between the kills";
}

// A disk on which every write fails, full or broken: each failure is logged once, the player is told in
// the game's window (which pauses play until it is closed), the level plays on to its win, and the files
// saved before stay as they were.
TEST(SaveCrash, FailingWritesAreLoggedToldAndPlayGoesOn) {
    TempFolder data;
    testing::WriteText(data.Path() + "/Saves/Gold", "777");
    std::vector<engine::InputAction> script;
    std::string error;
    ASSERT_TRUE(
        engine::ReadInputScript(std::string(HEARTBOW_CONTENT_DIR) + "/solutions/Level1.json", script, error));
    const std::pair<engine::AtomicFile::Fault, int> faults[] = {{engine::AtomicFile::Fault::Write, ENOSPC},
                                                                {engine::AtomicFile::Fault::Rename, EIO}};
    for (auto [fault, code] : faults) {
        engine::LogCapture log;
        engine::AtomicFile::FailWrites(fault, -1, code);
        {
            LevelReplay replay("Level1", data.Path(), {});
            ASSERT_TRUE(replay.Loaded());
            auto& world = replay.World();
            auto notice = [] {
                auto* w =
                    WindowManager::Instance() ? WindowManager::Instance()->Get<WindowSaveFailed>() : nullptr;
                return w && w->gameObject().ActiveInHierarchy() ? w : nullptr;
            };
            // (Each frame waits for the writer here, so the failure shows at the same frame every run.)
            for (int i = 0; i < 600 && !notice(); ++i) {
                replay.Step();
                world.Saves().Flush();
            }
            ASSERT_NE(notice(), nullptr) << "the player is told";
            auto* body =
                notice()->transform().Find("Card/Face/Body")->gameObject().GetComponent<engine::Text>();
            EXPECT_EQ(body->GetText(), code == ENOSPC
                                           ? "Your progress cannot be saved: the device is full"
                                           : "Your progress cannot be saved: the storage cannot be written");
            ASSERT_TRUE(testing::Press(world, "WindowSaveFailed/Card/Face/ButtonOk"));
            for (int i = 0; i < 30; ++i)
                replay.Step();
            EXPECT_EQ(notice(), nullptr);
            // The shots come as long after the level's start, in game time, as the solution has them.
            const auto& clock = world.GetClock();
            std::vector<engine::InputAction> shifted = script;
            for (auto& action : shifted)
                action.at += clock.unscaledTime - clock.time;
            world.GetSystem<engine::InputSystem>().SetScript(std::move(shifted));
            replay.RunUntilEnd(40.0);
            EXPECT_TRUE(replay.Won());
            for (int i = 0; i < 120; ++i)
                replay.Step();
            EXPECT_EQ(notice(), nullptr) << "once a run";
            EXPECT_TRUE(world.Saves().Failed());
        }
        engine::AtomicFile::FailWrites(fault, 0);
        auto errors = log.Errors();
        ASSERT_FALSE(errors.empty()) << "the failed saves are logged";
        for (const auto& line : errors)
            EXPECT_NE(line.find(": could not "), std::string::npos) << line;
        EXPECT_EQ(ReadText(data.Path() + "/Saves/Gold"), "777");
        for (auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace game
