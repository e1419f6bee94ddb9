/*
 * Runs the game with the debug option and works the developer panel through its buttons, then
 * checks the effect on the game itself: the active scene, the level's result, the saved profile,
 * the ads and the log. A test loads a scene, closes the ad debugger that opens over a debug run,
 * opens the panel with DevToggle and walks its pages by entry name. Worlds move on only when a
 * test steps them, so presses and scene changes are followed by a stretch of simulated time before
 * the result is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/ads/LocalAdsSdk.h"
#include "game/core/GameMaster.h"
#include "game/core/data/Couples.h"
#include "game/core/data/Cupidon.h"
#include "game/core/data/Settings.h"
#include "game/debug/DeveloperManagerDropDown.h"
#include "game/debug/DeveloperManagerInput.h"
#include "game/debug/DeveloperMaster.h"
#include "game/level/LevelMaster.h"
#include "tests/game/FlowTestSupport.h"

namespace game {
namespace {

using testing::ReadText;
using Key = ProfileVariableType;

// The flag goes into the options because a World takes them at construction; the panel is made, or
// not, by the scene loaded afterwards.
engine::WorldOptions DebugRun(const std::string& dataDir, const std::string& contentDir = "") {
    engine::WorldOptions o = testing::Options(dataDir, contentDir);
    o.debug = true;
    return o;
}

// Follows the flag from the command line to its effect: parsing sets options.debug, and the same
// level is then run without and with it.
TEST(DeveloperPanel, TheDebugFlagTurnsItOn) {
    auto parsed = engine::ParseCommandLine({"--debug"}, "heartbow");
    ASSERT_TRUE(parsed.Ok());
    EXPECT_TRUE(parsed.options.debug);
    EXPECT_FALSE(engine::ParseCommandLine({}, "heartbow").options.debug);
    EXPECT_FALSE(engine::ParseCommandLine({"--debug=yes"}, "heartbow").Ok()) << "a switch takes no value";

    testing::TempFolder data;
    {
        // Kept in its own block so that this world is gone before the debug world starts on the
        // same data folder.
        engine::World world(testing::Options(data.Path()));
        ASSERT_TRUE(world.LoadSceneNow("Level1"));
        world.RunSeconds(0.2f);
        EXPECT_EQ(DeveloperMaster::Instance(), nullptr) << "a release run has no panel";
        EXPECT_EQ(world.FindObjectOfType<DeveloperMaster>(true), nullptr);
    }
    engine::World world(DebugRun(data.Path()));
    ASSERT_TRUE(world.LoadSceneNow("Level1"));
    world.RunSeconds(0.2f);
    EXPECT_NE(world.FindObjectOfType<DeveloperMaster>(true), nullptr) << "the root object made it";
}

// A debug run opens the ad SDK's debugger once the SDK is ready; the tester closes it first.
void CloseDebugger(engine::World& w) {
    w.RunSeconds(1.5f);
    auto& sdk = w.GetSystem<engine::LocalAdsSdk>();
    EXPECT_TRUE(sdk.DebuggerShown());
    sdk.HideMediationDebugger();
    // One frame lets the game go on from the closed debugger before anything is pressed.
    w.RunFrames(1);
}

// A test calls Start before anything else: panel is null until a scene has loaded.
class DeveloperPanelTest : public ::testing::Test {
protected:
    DeveloperPanelTest() : world(DebugRun(data.Path())) {}

    // The debugger is closed before DevToggle is pressed, and the panel is looked up only after
    // the scene has loaded and run.
    void Start(const std::string& scene) {
        ASSERT_TRUE(world.LoadSceneNow(scene));
        CloseDebugger(world);
        panel = DeveloperMaster::Instance();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(Press("DevToggle"));
        ASSERT_TRUE(panel->IsShown());
    }
    // Presses an entry and lets its button's motion run before its action.
    bool Press(const std::string& name) {
        // The result says whether the entry was found, not whether its action did anything;
        // callers check the effect themselves.
        bool found = testing::Press(world, name);
        world.RunSeconds(0.4f);
        return found;
    }
    // Sends key presses, not text, so letter case in the argument is lost: "lEVEL3" becomes the
    // keys L, E, V, E, L, 3 and the field reads "level3". Down and up get a frame each, so a
    // character takes two frames and a repeated key counts as a new press.
    void Type(const std::string& keys) {
        auto& input = world.GetSystem<engine::InputSystem>();
        for (char c : keys) {
            // The cast to unsigned char is needed because toupper is undefined for negative char
            // values.
            std::string key(1, char(std::toupper(static_cast<unsigned char>(c))));
            input.Push({0.0, engine::InputAction::Kind::KeyDown, false, {}, key});
            world.Step(1.f / 60.f);
            input.Push({0.0, engine::InputAction::Kind::KeyUp, false, {}, key});
            world.Step(1.f / 60.f);
        }
    }
    Profile& GetProfile() { return GameMaster::Instance()->GetProfile(); }
    data::DataBase& Db() { return *GameMaster::Instance()->Data(); }

    // Declared before world, which is built from its path, and so destroyed after it.
    testing::TempFolder data;
    engine::World world;
    DeveloperMaster* panel = nullptr;
};

// Covers both ways to choose a level, the typed id and the list, then the two buttons that end a
// running level.
TEST_F(DeveloperPanelTest, LevelPageJumpsByTypedIdOrListAndEndsTheRunningLevel) {
    Start("Level1");
    EXPECT_EQ(world.Find("DeveloperMaster")
                  ->transform()
                  .Find("Root/Panel/Title")
                  ->gameObject()
                  .GetComponent<engine::Text>()
                  ->GetText(),
              "Level1");
    ASSERT_TRUE(Press("Level"));
    EXPECT_EQ(panel->Page(), "Level");
    ASSERT_TRUE(Press("Input"));
    Type("lEVEL3");
    EXPECT_EQ(world.FindObjectOfType<DeveloperManagerInput>()->Value(), "level3");
    ASSERT_TRUE(Press("Load Level"));
    // Gives the scene change time to finish; the press alone does not wait for it.
    world.RunSeconds(1.5f);
    EXPECT_EQ(world.ActiveSceneName(), "Level3") << "another letter case finds the level";

    // The list starts at its first entry, Tutorial1, and two steps reach Level1 at index 2. Three
    // steps back then go 2, 1, 0 and wrap to the last entry, and three steps forward return to
    // Level1.
    ASSERT_TRUE(Press("Levels/Next"));
    ASSERT_TRUE(Press("Levels/Next"));
    auto* drop = world.FindObjectOfType<DeveloperManagerDropDown>();
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->Options().front(), "Tutorial1") << "every level in catalogue order";
    EXPECT_EQ(drop->Selected(), "Level1");
    ASSERT_TRUE(Press("Levels/Prev"));
    ASSERT_TRUE(Press("Levels/Prev"));
    ASSERT_TRUE(Press("Levels/Prev"));
    EXPECT_EQ(drop->Selected(), drop->Options().back()) << "the list wraps round";
    ASSERT_TRUE(Press("Levels/Next"));
    ASSERT_TRUE(Press("Levels/Next"));
    ASSERT_TRUE(Press("Levels/Next"));
    // This button takes the list's selection, while "Load Level" takes the typed id. The 2 belongs
    // to the label: the level loaded is Level1.
    ASSERT_TRUE(Press("Load Level 2"));
    world.RunSeconds(1.5f);
    EXPECT_EQ(world.ActiveSceneName(), "Level1");

    world.RunSeconds(0.5f);
    ASSERT_TRUE(Press("Complete Level"));
    ASSERT_NE(LevelMaster::Instance(), nullptr);
    EXPECT_TRUE(LevelMaster::Instance()->IsEnd);
    EXPECT_EQ(LevelMaster::Instance()->Result, LevelMaster::ResultType::Win);

    // A new level is loaded because the one before has already ended with a win.
    ASSERT_TRUE(world.LoadSceneNow("Level2"));
    world.RunSeconds(0.5f);
    ASSERT_TRUE(Press("Loose Level"));
    EXPECT_EQ(LevelMaster::Instance()->Result, LevelMaster::ResultType::Loose);
}

TEST_F(DeveloperPanelTest, ProfilePageGrantsGoldKidsAndSkins) {
    Start("Home");
    ASSERT_TRUE(Press("Profile"));
    ASSERT_TRUE(Press("Wallet"));
    ASSERT_TRUE(Press("AddGold"));
    ASSERT_TRUE(Press("AddGold"));
    // Reads the save file and not the profile in memory, so the grant must have reached the disk
    // by now.
    EXPECT_EQ(ReadText(data.Path() + "/Saves/Gold"), "2000");
    // Back leads from Wallet straight to Main and not to Profile, which is why Profile is pressed
    // again below.
    ASSERT_TRUE(Press("Back"));
    EXPECT_EQ(panel->Page(), "Main");
    ASSERT_TRUE(Press("Profile"));

    ASSERT_TRUE(Press("Add all kids"));
    const auto& couples = Db().LoadData<data::Couples>()->CoupleList();
    EXPECT_EQ(GetProfile().GetKids().size(), couples.size());
    ASSERT_TRUE(Press("Get all kids"));
    std::string listed = world.FindObjectOfType<DeveloperManagerInput>()->Value();
    // The ids are joined by line breaks with none at the end, so three kids would give two breaks;
    // hence the added one.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n') + 1, std::ptrdiff_t(couples.size()));
    EXPECT_EQ(listed.substr(0, listed.find('\n')), couples.front().Id());

    const data::Cupidon& cupidon = *Db().LoadData<data::Cupidon>();
    // Ties each button to the profile list it fills and to the size of the matching list in the
    // Cupidon record.
    struct Grant {
        const char* button;
        Key key;
        size_t all;
    };
    for (const Grant& g : {Grant{"Add all skins", Key::CupidonSkins, cupidon.Skins().size()},
                           Grant{"Add all bow kids", Key::BowSkins, cupidon.BowSkins().size()},
                           Grant{"Add all arrow skins", Key::ArrowSkins, cupidon.ArrowSkins().size()}}) {
        SCOPED_TRACE(g.button);
        ASSERT_TRUE(Press(g.button));
        // The key is a run-time value here, so the list type is named in Load instead of following
        // from a key given as a template argument.
        EXPECT_EQ(GetProfile().Load<StringList>(g.key).size(), g.all);
    }
}

TEST_F(DeveloperPanelTest, AdsAndPerformancePagesAct) {
    Start("Home");
    ASSERT_TRUE(Press("Ads"));
    ASSERT_TRUE(Press("Show reward"));
    ASSERT_TRUE(Press("Show inter"));
    // Both ad requests must appear in the navigation log, marked as coming from the panel by
    // "develop".
    std::string nav = ReadText(data.Path() + "/analytics/navigation.jsonl");
    EXPECT_NE(nav.find(R"("event":"TryShowReward")"), std::string::npos);
    EXPECT_NE(nav.find(R"("event":"TryShowInter")"), std::string::npos);
    EXPECT_NE(nav.find(R"("from":"develop")"), std::string::npos);
    ASSERT_TRUE(Press("Mediation debbuger"));
    EXPECT_TRUE(world.GetSystem<engine::LocalAdsSdk>().DebuggerShown());
    // The debugger is closed again and a frame run before the next panel entry is pressed.
    world.GetSystem<engine::LocalAdsSdk>().HideMediationDebugger();
    world.RunFrames(1);
    ASSERT_TRUE(Press("Disable Ads"));
    EXPECT_FALSE(Db().LoadData<data::Settings>()->AdsEnable());
    ASSERT_TRUE(Press("Back"));
    ASSERT_TRUE(Press("Perfomance"));
    // Opened just before the press so that the last captured line belongs to the button. The entry
    // writes an error line and the game runs on, as the presses after it show.
    engine::LogCapture log;
    ASSERT_TRUE(Press("Throw Error"));
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().text, "Error!");
    ASSERT_TRUE(Press("Back"));
    ASSERT_TRUE(Press("Hide List"));
    EXPECT_FALSE(panel->IsShown());
}

// The scenes nothing else leads to are offered once their file exists.
class DeveloperScenesTest : public testing::FlowTest {};

TEST_F(DeveloperScenesTest, HiddenScenesAreListedOnceTheyExist) {
    // The scenes in this folder are links to the shipped ones, so the removal below drops the
    // links and leaves the shipped files alone. Removing a name that is not there does nothing.
    StandardCatalogue();
    // The shipped content has some of them already (the zombie round): start from none.
    for (const char* name : DeveloperMaster::HiddenScenes)
        std::filesystem::remove(content.Path() + "/Scenes/" + name + ".json");
    {
        // The list is asked for while this world is alive, and the block ends it before the scene
        // file is written.
        engine::World run(DebugRun(data.Path(), content.Path()));
        auto before = DeveloperMaster::ReachableHiddenScenes();
        EXPECT_EQ(std::count(before.begin(), before.end(), "Kindergarten"), 0);
    }
    WriteScene("Kindergarten", R"({"objects": [{"name": "Main Camera", "tag": "MainCamera"}]})");
    // Built after the file exists, so the new scene is there from the start of this run.
    engine::World run(DebugRun(data.Path(), content.Path()));
    ASSERT_TRUE(run.LoadSceneNow("Home"));
    CloseDebugger(run);
    auto after = DeveloperMaster::ReachableHiddenScenes();
    EXPECT_EQ(std::count(after.begin(), after.end(), "Kindergarten"), 1) << "listed once its scene exists";
    // This fixture has no Press of its own that waits, so each press is followed by the same 0.4
    // seconds by hand.
    ASSERT_TRUE(testing::Press(run, "DevToggle"));
    run.RunSeconds(0.4f);
    ASSERT_TRUE(testing::Press(run, "Scenes"));
    run.RunSeconds(0.4f);
    ASSERT_TRUE(testing::Press(run, "Kindergarten"));
    run.RunSeconds(1.8f);
    EXPECT_EQ(run.ActiveSceneName(), "Kindergarten");
}

}  // namespace
}  // namespace game
