/*
 * Checks the figures and events the game reports: the level loop, the exact JSON lines of both
 * event files, and the building queries. Events are sent through the game's own entry points and
 * read back as text, so parameter order and value types are part of what is compared. Two further
 * tests take a back-end away, once by blocking its folder and once by reporting missing
 * dependencies, and check that sending still returns and the loss is logged.
 */
#include <gtest/gtest.h>

#include "game/core/GameMaster.h"
#include "game/core/LevelStatistics.h"
#include "game/core/SceneAnalyticsService.h"
#include "tests/game/FlowTestSupport.h"

namespace game {
namespace {

using testing::FlowTest;
using testing::GameTest;
using testing::ReadText;
using testing::WriteText;

// The loop is the number divided by the catalogue length plus one, rounded down, plus 1. With 6
// levels the divisor is 7: 6 / 7 + 1 = 1, 7 / 7 + 1 = 2, 14 / 7 + 1 = 3.
TEST_F(FlowTest, SettingTheLevelNumberMovesTheLoopEveryCatalogueLengthPlusOne) {
    StandardCatalogue();  // 6 levels
    const std::pair<int, int> cases[] = {{0, 1}, {6, 1}, {7, 2}, {13, 2}, {14, 3}};
    for (auto [number, loop] : cases) {
        LevelStatistics::SetLevelNumber(number);
        EXPECT_EQ(LevelStatistics::LevelNumber(), number);
        EXPECT_EQ(LevelStatistics::LevelLoop(), loop) << number;
    }
    // The last case set level number 14, so loop 3 is what remains in the save.
    EXPECT_EQ(ReadText(SavePath("LevelLoop")), "3");
    EXPECT_EQ(LevelStatistics::LevelCount(), 1) << "fresh profile";
}

TEST_F(GameTest, EventsKeepTheirParameterOrderAndTypesAndNavigationNamesLoseTheirSpaces) {
    ASSERT_TRUE(world.LoadSceneNow("Home"));
    GameMaster::SendEvent(
        "level_start",
        {{"level_loop", 1}, {"level_count", 1}, {"level_number", 1}, {"level_name", std::string("Level1")}});
    GameMaster::SendEvent("settings", {{"control_type", false}});
    GameMaster::SendEvent("level_finish", {{"time", 3ll}, {"result", std::string("win")}});
    SceneAnalyticsService::Send("Try Show Inter", {{"from", std::string("level end")}});
    // The whole file is compared, so the order of the three events counts too. Numbers and
    // booleans must stay unquoted.
    EXPECT_EQ(
        ReadText(data.Path() + "/analytics/events.jsonl"),
        R"({"event":"level_start","params":{"level_loop":1,"level_count":1,"level_number":1,"level_name":"Level1"}})"
        "\n"
        R"({"event":"settings","params":{"control_type":false}})"
        "\n"
        R"({"event":"level_finish","params":{"time":3,"result":"win"}})"
        "\n");
    // Only the event name has its spaces replaced; the value "level end" keeps its own. Scene and
    // Window are written ahead of the caller's parameters.
    EXPECT_EQ(ReadText(data.Path() + "/analytics/navigation.jsonl"),
              R"({"event":"Try_Show_Inter","params":{"Scene":"Home","Window":"None","from":"level end"}})"
              "\n");
}

TEST_F(GameTest, AnUnwritableAnalyticsFolderIsLoggedAndTheGameGoesOn) {
    // A plain file takes the path where the folder belongs, so neither event file can be created
    // below it.
    WriteText(data.Path() + "/analytics", "not a folder");
    engine::LogCapture log;
    GameMaster::SendEvent("skip_building");
    SceneAnalyticsService::Send("StartLevel");
    EXPECT_TRUE(world.Saves().Flush()) << "the game's own saves are not held up";
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.Contains("skip_building")) << "the send itself is still logged";
    ASSERT_TRUE(world.LoadSceneNow("Initialize"));
    world.RunSeconds(2.f);
    EXPECT_EQ(world.ActiveSceneName(), "Tutorial1");
}

// A navigation back-end whose dependencies are missing.
class MissingDependencies : public INavigationAnalyticsSdk {
public:
    // Answers at once, inside the call, so the result is known before the send returns.
    void CheckAndFixDependencies(std::function<void(bool, const std::string&)> done) override {
        done(false, "UnavailableMissing");
    }
    void LogEvent(const std::string&, const EventParams&) override { ++logged; }
    int logged = 0;
};

TEST_F(GameTest, NavigationEventsAreDroppedWhenTheBackEndIsUnavailable) {
    MissingDependencies sdk;
    AnalyticsSdks::SetNavigation(&sdk);
    engine::LogCapture log;
    SceneAnalyticsService::Send("StartLevel");
    // The back-end is a local of this test, so it is unregistered before it goes out of scope.
    AnalyticsSdks::SetNavigation(nullptr);
    EXPECT_EQ(sdk.logged, 0);
    EXPECT_TRUE(log.Contains("UnavailableMissing"));
}

// The number before the underscore is the place, the one after it the level. Free buildings are
// the completed stages minus the distinct places built: stage 2 with only place 1 built leaves 2 -
// 1 = 1. The next queue is the zero-based index of the first unbuilt place, here 1, or -1 when all
// are built.
TEST_F(GameTest, BuildingQueriesCountDistinctStagePlacesUpToTheStagesCompleted) {
    struct Case {
        const char* built;
        const char* lastOpenStage;  // file content, or empty for a fresh profile
        int nextQueue;
        int free;
    };
    const Case cases[] = {
        {"", "", -1, 1},  // fresh: the two queries read different defaults
        {R"(["Building1_1"])", "2", 1, 1},
        {R"(["Building1_1","Building2_1"])", "2", -1, 0},
        {R"(["Building1_1","Building1_2"])", "2", 1, 1},  // one place, two levels
        {R"(["Building5_1"])", "1", 0, 1},                // not a stage building
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.built);
        testing::TempFolder folder;
        if (*c.built) WriteText(folder.Path() + "/Saves/Buildings", c.built);
        if (*c.lastOpenStage) WriteText(folder.Path() + "/Saves/LastOpenStage", c.lastOpenStage);
        // Created after this case's files are written, and declared after the folder so that it is
        // destroyed first. The static queries below must answer for this world although the
        // fixture's world still exists.
        engine::World w(testing::Options(folder.Path()));
        EXPECT_EQ(GameMaster::GetNextBuildQueue(), c.nextQueue);
        EXPECT_EQ(GameMaster::GetFreeBuildingCount(), c.free);
        EXPECT_EQ(GameMaster::GetNextBuildQueue(), c.nextQueue) << "asking again changes nothing";
    }
}

}  // namespace
}  // namespace game
