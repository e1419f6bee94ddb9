/*
 * Starts the game in a simulated world and checks both what is on screen and what ends up on disk:
 * stored progress, analytics lines and the record of a session that was left. A test loads a start
 * scene, runs frames or seconds, then reads the active scene name, the window list and the text of
 * the files. Where another starting state is needed, the test writes the saved files first and
 * only then builds a world on that folder, because the start reads them. The last tests cover the
 * root objects themselves: after quitting, when a scene brings a second one, and without static
 * data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/storage/Prefs.h"
#include "game/core/GameMaster.h"
#include "game/core/LeaveSessionEventHelper.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/SceneAnalyticsService.h"
#include "game/core/SceneManager.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowSplash.h"
#include "tests/game/FlowTestSupport.h"

namespace game {
namespace {

using testing::FlowTest;
using testing::GameTest;
using testing::ReadText;
using testing::WriteText;
using Prefs = PlayerPrefsHelper::PlayerPrefsType;

// Runs the start scene until the first real scene is on screen.
void StartGame(engine::World& world) {
    // A failed ASSERT returns from this helper alone, so the calling test still runs its own
    // checks. The two seconds cover the first load and the removal of the splash.
    ASSERT_TRUE(world.LoadSceneNow("Initialize"));
    world.RunSeconds(2.f);
}

TEST_F(GameTest, AFreshStartWithConsentGivenPlaysTheFirstTutorialAndReportsItsLoad) {
    // Consent has to be stored before the scene loads; without it the first scene goes to
    // "Agreement", as the consent test further down shows.
    PlayerPrefsHelper::Save(Prefs::Agreement, true);
    ASSERT_TRUE(world.LoadSceneNow("Initial"));
    world.RunFrames(2);
    EXPECT_EQ(world.ActiveSceneName(), "Initialize") << "the consent scene goes on at once";
    world.RunSeconds(2.f);
    EXPECT_EQ(world.ActiveSceneName(), "Tutorial1");
    // The start stores the level it chose, so a run that ends here begins again at level 0.
    EXPECT_EQ(ReadText(SavePath("CurrentLevel")), R"({"LevelNumber":0,"IsComplete":false})");
    EXPECT_EQ(world.GetClock().targetFrameRate, 60);
    // The whole file is compared, so an extra, missing or reordered event fails. "Window" names
    // the window that is current when the event is sent: still "None" while the splash is being
    // shown, "WindowSplash" through its own closing, and "None" again once the load is done.
    EXPECT_EQ(ReadText(data.Path() + "/analytics/navigation.jsonl"),
              R"({"event":"LoadSceneStart_Tutorial1","params":{"Scene":"Initialize","Window":"None"}})"
              "\n"
              R"({"event":"ShowWindow_WindowSplash","params":{"Scene":"Initialize","Window":"None"}})"
              "\n"
              R"({"event":"StartLevel","params":{"Scene":"Tutorial1","Window":"WindowSplash"}})"
              "\n"
              R"({"event":"CloseWindow_WindowSplash","params":{"Scene":"Tutorial1","Window":"WindowSplash"}})"
              "\n"
              R"({"event":"LoadSceneDone_Tutorial1","params":{"Scene":"Tutorial1","Window":"None"}})"
              "\n");
    // The reported numbers count from 1, while the stored LevelNumber of the same level is 0.
    EXPECT_EQ(ReadText(data.Path() + "/analytics/events.jsonl"),
              R"({"event":"level_start","params":{"level_loop":1,"level_count":1,"level_number":1,)"
              R"("level_name":"Tutorial1"}})"
              "\n")
        << "the level's start is the only product event yet";
    EXPECT_TRUE(WindowManager::Instance()->Windows().empty())
        << "the splash is destroyed after the first load";
}

TEST_F(GameTest, LaterLoadsFadeAndKeepTheFadeForTheNextOne) {
    StartGame(world);
    SceneManager* manager = SceneManager::Instance();
    std::string previous = world.ActiveSceneName();
    for (const char* scene : {"Home", "Level1"}) {
        manager->LoadScene(scene);
        // 0.3 seconds falls within the fade in, so the fade window must exist while the old scene
        // is still active.
        world.RunSeconds(0.3f);
        WindowFade* fade = WindowManager::Instance()->Get<WindowFade>();
        ASSERT_NE(fade, nullptr);
        // A splash is also found when asking for WindowFade, so the cast is needed to prove that a
        // later load uses the plain fade.
        EXPECT_EQ(dynamic_cast<WindowSplash*>(fade), nullptr);
        EXPECT_EQ(world.ActiveSceneName(), previous) << "the old scene stays until the screen is black";
        world.RunSeconds(1.5f);
        EXPECT_EQ(world.ActiveSceneName(), scene);
        EXPECT_FALSE(manager->IsLoading());
        EXPECT_TRUE(WindowManager::Instance()->IsClosed<WindowFade>());
        previous = scene;
    }
    // Closed windows stay in the list. Two loads leaving a single entry therefore means the second
    // load took the hidden window again.
    EXPECT_EQ(WindowManager::Instance()->Windows().size(), 1u) << "one fade window, reused";
}

TEST_F(GameTest, ALoadReplacedMidwayEndsOnceAndLeavesNoSplashBehind) {
    ASSERT_TRUE(world.LoadSceneNow("Initialize"));
    world.RunSeconds(0.4f);  // the splash covers the first load
    ASSERT_NE(WindowManager::Instance()->Get<WindowSplash>(), nullptr);
    // Tutorial1 is still loading at this point. The new request has to take over the splash as
    // well, or it would stay on screen with nobody to close it.
    SceneManager::Instance()->LoadScene("Home");
    world.RunSeconds(2.f);
    EXPECT_EQ(world.ActiveSceneName(), "Home");
    EXPECT_TRUE(WindowManager::Instance()->Windows().empty());
    std::string navigation = ReadText(data.Path() + "/analytics/navigation.jsonl");
    // Only the done event is ruled out; the start of the Tutorial1 load was really made and may be
    // in the file.
    EXPECT_EQ(navigation.find("LoadSceneDone_Tutorial1"), std::string::npos);
    EXPECT_NE(navigation.find("LoadSceneDone_Home"), std::string::npos);
}

TEST_F(GameTest, AMissingSceneIsReportedAndTheGameStaysWhereItWas) {
    StartGame(world);
    int loaded = 0;
    // Subscribed after the start, so the load of Tutorial1 is not counted and the 0 expected below
    // speaks for "Nowhere" alone.
    auto counting =
        SceneManager::Instance()->OnLoadSceneEvent.Subscribe([&loaded](const std::string&) { ++loaded; });
    engine::LogCapture log;
    SceneManager::Instance()->LoadScene("Nowhere");
    world.RunSeconds(1.5f);
    EXPECT_EQ(world.ActiveSceneName(), "Tutorial1");
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(log.Contains("\"Nowhere\" did not load"));
    EXPECT_TRUE(WindowManager::Instance()->IsClosed<WindowFade>()) << "the screen is shown again";
    EXPECT_EQ(ReadText(data.Path() + "/analytics/navigation.jsonl").find("LoadSceneDone_Nowhere"),
              std::string::npos);
}

TEST_F(FlowTest, TheFirstSceneHandsOverToTheConsentScene) {
    // An empty scene is enough, since only the name of the active scene is checked.
    WriteScene("Agreement", R"({"objects": []})");
    engine::LogCapture log;
    ASSERT_TRUE(world.LoadSceneNow("Initial"));
    world.RunFrames(2);
    EXPECT_EQ(world.ActiveSceneName(), "Agreement");
    EXPECT_TRUE(log.Contains("Init Android"));
}

// A finished tutorial is not played again: after the last one the game starts at home, after the first one
// in the second.
TEST_F(GameTest, AStoredUsualLevelStartsAtHomeAndAFinishedTutorialGoesOn) {
    // Each row gives the stored level, the scene the start must reach and the file's text
    // afterwards. Level 0 finished moves on to level 1, so Tutorial2 plays and the file now says
    // 1, not complete. Level 1 finished leads home and leaves the file alone. Number 99 has no
    // level, so the game falls back to Tutorial1 and stores 0.
    const struct {
        const char* stored;
        const char* scene;
        const char* storedAfter;
    } cases[] = {
        {R"({"LevelNumber":1,"IsComplete":true})", "Home", R"({"LevelNumber":1,"IsComplete":true})"},
        {R"({"LevelNumber":0,"IsComplete":true})", "Tutorial2", R"({"LevelNumber":1,"IsComplete":false})"},
        {R"({"LevelNumber":1,"IsComplete":false})", "Tutorial2", R"({"LevelNumber":1,"IsComplete":false})"},
        {R"({"LevelNumber":2,"IsComplete":false})", "Home", R"({"LevelNumber":2,"IsComplete":false})"},
        {R"({"LevelNumber":99,"IsComplete":true})", "Tutorial1", R"({"LevelNumber":0,"IsComplete":false})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        testing::TempFolder folder;
        WriteText(folder.Path() + "/Saves/CurrentLevel", c.stored);
        // A folder and a world for each row keep one row's progress out of the next. The file must
        // be written before the world starts from it.
        engine::World w(testing::Options(folder.Path()));
        StartGame(w);
        EXPECT_EQ(w.ActiveSceneName(), c.scene);
        EXPECT_EQ(ReadText(folder.Path() + "/Saves/CurrentLevel"), c.storedAfter);
    }
}

// The level controller keeps a record while the app is in the background; a run that ends there
// leaves it for the next start to report.
TEST_F(GameTest, AnAbandonedLevelIsReportedOnceAndAResumedOneNever) {
    // The values match the arguments of SaveEventAboutLeaveSession below in order: loop 1, time
    // 12.5, count 3, number 4, then the level's name.
    const std::string leave =
        R"({"event":"level_finish","params":{"level_loop":1,"time":12.5,"level_count":3,"level_number":4,)"
        R"("level_name":"Tutorial1","result":"leave"}})";
    for (bool resumed : {false, true}) {
        SCOPED_TRACE(resumed ? "resumed" : "killed");
        testing::TempFolder folder;
        {
            // The inner block ends this world before the next ones are built, so they can learn of
            // the session only from what was stored.
            engine::World first(testing::Options(folder.Path()));
            StartGame(first);
            first.SendApplicationPause(true);
            LeaveSessionEventHelper::SaveEventAboutLeaveSession(1, 12.5f, 3, 4, "Tutorial1");
            if (resumed) {
                first.SendApplicationPause(false);
                LeaveSessionEventHelper::DeleteEventAboutLeaveSession();
            }
            first.SendApplicationQuit();
        }
        // Two starts, because one could not show that the record is used up: the first start must
        // send it and remove it, the second must find nothing to send.
        for (int start = 0; start < 2; ++start) {
            engine::World again(testing::Options(folder.Path()));
            StartGame(again);
            EXPECT_FALSE(PlayerPrefsHelper::IsExist(Prefs::LeaveSessionEvent));
        }
        // Each start plays the first tutorial, which reports its own start; the ends are what count here.
        std::istringstream events(ReadText(folder.Path() + "/analytics/events.jsonl"));
        // Collects the level_finish lines of both starts. A record sent twice would give two lines
        // and fail the comparison.
        std::string ends;
        for (std::string line; std::getline(events, line);)
            if (line.find("\"level_finish\"") != std::string::npos) ends += line + "\n";
        EXPECT_EQ(ends, resumed ? "" : leave + "\n");
    }
}

TEST_F(GameTest, ADamagedSessionRecordSendsNothingAndIsRemoved) {
    // The text has no closing brace, so it cannot be parsed as JSON at all.
    engine::Prefs::Get().SetString("LeaveSessionEvent", "{\"LevelLoop\": \"many\"");
    engine::Prefs::Get().Save();
    engine::LogCapture quiet;
    LeaveSessionEventHelper::TrySendEventAboutLeaveSession();
    EXPECT_FALSE(PlayerPrefsHelper::IsExist(Prefs::LeaveSessionEvent));
    // No scene was started in this test, so even the file's existence would mean that an event was
    // sent.
    EXPECT_FALSE(testing::Exists(data.Path() + "/analytics/events.jsonl"));
}

TEST_F(GameTest, AfterQuitTheServicesAnswerNoneAndNothingIsCreated) {
    StartGame(world);
    world.SendApplicationQuit();
    EXPECT_TRUE(GameMaster::IsApplicationQuit());
    EXPECT_EQ(SceneManager::Instance(), nullptr);
    EXPECT_EQ(SceneAnalyticsService::Instance(), nullptr);
    SceneAnalyticsService::Send("AfterQuit");
    // The manager object is still in the world, so Instance() answers null because of the quit and
    // not because the object is gone. A second object here would mean that one of the calls above
    // created it.
    EXPECT_EQ(world.FindObjectsOfType<SceneManager>().size(), 1u);
    EXPECT_EQ(ReadText(data.Path() + "/analytics/navigation.jsonl").find("AfterQuit"), std::string::npos);

    // Built while the world that quit still exists, which shows that the flag is not shared
    // between the two.
    engine::World next(testing::Options(data.Path()));
    EXPECT_FALSE(GameMaster::IsApplicationQuit()) << "the flag belongs to the world that quit";
}

TEST_F(FlowTest, ARootObjectInALaterSceneDestroysItselfWithoutASecondSetUp) {
    StandardCatalogue();
    WriteText(
        content.Path() + "/Scenes/WithRoot.json",
        R"({"objects": [{"name": "Stray", "components": [{"type": "GameMaster", "_data": "Data/DataBase"}]}]})");
    StartGame(world);
    // The addresses are kept to show identity: after the scene load the same root and the same
    // profile must be in use, not equal copies.
    GameMaster* root = GameMaster::Instance();
    Profile* profile = &root->GetProfile();
    ASSERT_TRUE(world.LoadSceneNow("WithRoot"));
    EXPECT_EQ(world.FindObjectsOfType<GameMaster>().size(), 1u);
    // The whole object goes, not just its GameMaster component.
    EXPECT_EQ(world.Find("Stray"), nullptr);
    EXPECT_EQ(GameMaster::Instance(), root);
    EXPECT_EQ(&root->GetProfile(), profile);
}

TEST_F(GameTest, ABareRootObjectStillRunsWithoutStaticData) {
    // An empty content folder leaves the root without its data file; the saves still go to the
    // usual test folder.
    testing::TempFolder empty;
    engine::World bare(testing::Options(data.Path(), empty.Path()));
    engine::LogCapture log;
    GameMaster* root = GameMaster::Instance();
    EXPECT_EQ(root->gameObject().Name, "GameMaster");
    EXPECT_EQ(root->Data(), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
    // With no data there is no level list, and the answer has to be null rather than a crash.
    EXPECT_EQ(SceneManager::Instance()->GetFirstLevel(), nullptr);
}

}  // namespace
}  // namespace game
