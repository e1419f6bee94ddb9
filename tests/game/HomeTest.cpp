/*
 * Checks the home screen by running it headless and reading back scene objects, profile values,
 * played sounds and stored files. Most tests run on a small catalogue of one-scene levels, write
 * the saves a player would have, come home through the scene manager or load the home scene
 * directly, then press buttons and let simulated time pass. Table-driven parts cover where
 * Continue leads and how the stage map opens its groups. Saves must be in place before the home
 * scene loads, and the checks depend on how much time has run, since buttons, the archer and the
 * map all animate.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/core/BonusTickets.h"
#include "game/core/GameMaster.h"
#include "game/core/SceneManager.h"
#include "game/core/data/Cupidon.h"
#include "game/level/CupidonBase.h"
#include "game/ui/LevelHomeCloud.h"
#include "game/ui/LevelHomeUi.h"
#include "game/ui/StageProgressUi.h"
#include "game/ui/WindowBase.h"
#include "game/ui/WindowManager.h"
#include "tests/game/FlowTestSupport.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::FlowTest;
using testing::ReadText;
using testing::WriteText;
using Phase = GamePhase::PhaseType;

// Gives a test its own data folder and content folder, plus helpers that address scene objects by
// their path from a root object.
class HomeTest : public FlowTest {
protected:
    // The catalogue goes into the test's own content before a scene is loaded. Clearing the played
    // sounds makes Played count from this point, not from what ran earlier.
    HomeTest() {
        StandardCatalogue();
        engine::Audio::System().ClearPlayed();
    }

    // The saves a test starts from, written before the game reads them.
    void Save(const std::string& key, const std::string& json) { WriteText(SavePath(key), json); }

    // Comes home the way the game does: the level was played, then the scene manager loads the home screen.
    void EnterHome(const std::string& fromLevel) {
        // A failed ASSERT here leaves only this helper, not the calling test. LoadScene is not
        // immediate, so 1.5 simulated seconds are run for the change to finish; animations on the
        // home screen may be well under way when this returns.
        ASSERT_TRUE(world.LoadSceneNow(fromLevel));
        SceneManager::Instance()->LoadScene("Home");
        world.RunSeconds(1.5f);
        ASSERT_EQ(world.ActiveSceneName(), "Home");
    }

    // Runs two frames and drops the result, so a refused press is no failure by itself; the tests
    // judge it by what follows.
    void Press(const std::string& name) { testing::Press(world, name); }

    engine::GameObject* Find(const std::string& path) { return testing::FindPath(world, path); }
    // A missing object counts as hidden, just like an inactive one or one below an inactive
    // parent. Where the difference matters, a test has to assert on Find first.
    bool Shown(const std::string& path) {
        auto* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    // Gives an empty string when the object is missing or carries no Text, so comparing with a
    // non-empty text also proves both exist.
    std::string TextOf(const std::string& path) {
        auto* o = Find(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->GetText() : "";
    }

    // Counts the plays since the last ClearPlayed; each comparison adds 0 or 1. The sound is given
    // without its "Game/Audio/" folder.
    int Played(const std::string& sound) {
        int n = 0;
        for (const auto& s : engine::Audio::System().Played())
            n += s.name == "Game/Audio/" + sound;
        return n;
    }

    // Replaces one resource in the test content. The path is relative to Resources and has no
    // extension: "Data/Cupidon" ends up in Resources/Data/Cupidon.json.
    void WriteResource(const std::string& path, const std::string& json) {
        std::string folder = "Resources/" + fs::path(path).parent_path().string();
        // Turns linked folders on the way into real ones. The check after it resolves links on
        // both sides, because the temporary folder may itself lie behind one, and leaves before
        // anything is removed or written if a part of the folder still points elsewhere.
        OwnFolder(folder);
        // Never through a link into the shipped content.
        ASSERT_EQ(fs::canonical(fs::path(content.Path()) / folder),
                  fs::canonical(content.Path()) / fs::path(folder).lexically_normal());
        fs::path file = fs::path(content.Path()) / "Resources" / (path + ".json");
        // The entry may still be a link to a shipped file, and opening it for writing would follow
        // that link. Removing it first drops only the link, so the write creates a new file.
        fs::remove(file);
        WriteText(file.string(), json);
    }

    // Ends in a slash so that a button's name, or a path below it, can be appended directly.
    static constexpr const char* kButtons = "CanvasBottom/RootUi/";
};

// ---------------------------------------------------------------------------------------------------------
// Continue runs the meta loop on from wherever the player came home.

struct ContinueCase {
    const char* name;
    const char* level;      // the level played last
    DtoLevelState stored;   // its stored state
    const char* phase;      // the stored phase record, "" for a fresh one
    bool lonelyCharacters;  // characters left for the mini game
    int lastOpenStage;      // completed stages (one building each)
    const char* next;       // the scene Continue loads
    Phase current;          // the phase after it
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ContinueCase& c, std::ostream* os) {
    *os << c.name;
}

class HomeContinueTest : public HomeTest, public ::testing::WithParamInterface<ContinueCase> {};

// Writes the saves of one case, comes home, presses Continue and checks both the scene reached and
// the phase recorded in the profile.
TEST_P(HomeContinueTest, GoesOnByThePhase) {
    const ContinueCase& c = GetParam();
    Save("CurrentLevel", R"({"LevelNumber":)" + std::to_string(c.stored.LevelNumber) + R"(,"IsComplete":)" +
                             (c.stored.IsComplete ? "true" : "false") + "}");
    // An empty string means no file at all, so the game starts from its own fresh phase record.
    // The character list is likewise written only when the case needs it.
    if (*c.phase) Save("GamePhase", c.phase);
    if (c.lonelyCharacters) Save("MiniGame", R"({"CharactersNoLove":["CharacterCatMale"]})");
    Save("LastOpenStage", std::to_string(c.lastOpenStage));
    EnterHome(c.level);

    Press("ButtonContinue");
    world.RunSeconds(1.5f);
    EXPECT_EQ(world.ActiveSceneName(), c.next);
    EXPECT_EQ(GameMaster::Instance()->GetProfile().Get<ProfileVariableType::GamePhase>().Current, c.current);
    // Continue is the one button without a click sound.
    EXPECT_EQ(Played("ButtonClick"), 0);
}

// Stored phase records after a finished stage. The one marked done sends Continue to the next
// level; the two not done hold a pending phase and lead to the mini game and to the city.
constexpr const char* kStageDoneNothingToDo = R"({"Current":1,"Prev":1,"Done":true})";
constexpr const char* kStageDoneDating = R"({"Current":2,"Prev":1,"Done":false})";
constexpr const char* kStageDoneBuilding = R"({"Current":3,"Prev":1,"Done":false})";

// LevelNumber is the index in the standard catalogue: T0 is 0, A 1, B 2, C 3, D 4, E 5. So {2,
// true} is B won, which ends group 1 and leads to C, while {2, false} leads back to B.
const ContinueCase kContinueCases[] = {
    {"AfterTheTutorialTheFirstLevel", "T0", {0, true}, "", false, 0, "A", Phase::Level},
    {"AGroupFinishedTheNextGroup", "B", {2, true}, "", false, 0, "C", Phase::Level},
    {"AStageFinishedWithNothingToDoTheNextLevel",
     "C",
     {3, true},
     kStageDoneNothingToDo,
     false,
     0,
     "D",
     Phase::Level},
    {"AStageFinishedWithLonelyCharactersTheMiniGame",
     "C",
     {3, true},
     kStageDoneDating,
     true,
     0,
     "MiniGame",
     Phase::MiniGame},
    {"AStageFinishedWithABuildingTheCity",
     "C",
     {3, true},
     kStageDoneBuilding,
     false,
     1,
     "City",
     Phase::Building},
    {"ALevelLeftUnfinishedIsPlayedAgain", "B", {2, false}, "", false, 0, "B", Phase::Level},
};

// The case name becomes the end of the test name, so it has to be unique in the table and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Home, HomeContinueTest, ::testing::ValuesIn(kContinueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The shipped game: the first group's last level won, home, Continue, the second group's first level.
TEST(HomeShipped, AfterTheFirstGroupContinueStartsTheNextOne) {
    // Declared before the world so that the folder is removed only after the world is gone.
    // Without a content folder in the options, this test does not use the small catalogue.
    testing::TempFolder data;
    engine::World world(testing::Options(data.Path()));
    // The scene Level3 is stored under LevelNumber 4: scene names and catalogue numbers do not run
    // in step.
    testing::WriteText(data.Path() + "/Saves/CurrentLevel", R"({"LevelNumber":4,"IsComplete":true})");
    ASSERT_TRUE(world.LoadSceneNow("Level3"));
    world.RunSeconds(0.1f);  // the level has started
    // The win is reported straight to the scene manager instead of being played with shots.
    // Continuing then leads home because the group ends here, and only the button goes on to
    // Level4.
    SceneManager::Instance()->CompletePhase(Phase::Level);
    SceneManager::Instance()->ContinuePhase();
    world.RunSeconds(1.5f);
    ASSERT_EQ(world.ActiveSceneName(), "Home");
    testing::Press(world, "ButtonContinue");
    world.RunSeconds(1.5f);
    EXPECT_EQ(world.ActiveSceneName(), "Level4");
}

// ---------------------------------------------------------------------------------------------------------
// The title, the badges and the buttons.

TEST_F(HomeTest, TitleNamesTheStageOfTheLastStageCard) {
    // Stages count from 1 for the player: the first stage's card stores 0.
    const std::pair<const char*, const char*> cases[] = {{"", "Stage 1"}, {"0", "Stage 2"}, {"3", "Stage 5"}};
    for (const auto& [stored, title] : cases) {
        SCOPED_TRACE(title);
        // Drops the previous case's value before the file is written anew; the empty case leaves
        // no record at all. A stored card n gives the title n + 2: 0 gives Stage 2 and 3 gives
        // Stage 5.
        GameMaster::Instance()->GetProfile().Destroy(ProfileVariableType::StageShowed);
        if (*stored) Save("StageShowed", stored);
        ASSERT_TRUE(world.LoadSceneNow("Home"));
        world.Step(1.f / 60.f);
        EXPECT_EQ(TextOf("CanvasTop/Title/Text"), title);
    }
}

TEST_F(HomeTest, SkinBadgeCountsTheGoldSkinsThePlayerCanPay) {
    // Skins at 100 and 150 gold for the archer, 200 for a bow, one for videos.
    WriteResource("Data/Cupidon", R"({"_cupidonModel":"Game/Prefabs/Cupidon/Cupidon",
        "_skins":[{"_id":"CupidonSkin0","_cost":0},{"_id":"CupidonSkin1","_cost":2,"_costQuantity":100},
                  {"_id":"CupidonSkin2","_cost":2,"_costQuantity":150}],
        "_arrowsSkins":[{"_id":"CupidonArrowSkin0","_cost":0},{"_id":"CupidonArrowSkin1","_cost":1,"_costQuantity":2}],
        "_bowSkins":[{"_id":"CupidonBowSkin0","_cost":0},{"_id":"CupidonBowSkin1","_cost":2,"_costQuantity":200}]})");
    struct Case {
        int gold;
        const char* owned;  // owned archer skins
        const char* badge;  // "" when hidden
    };
    // Each skin is compared with the whole purse, not with what is left after buying another: 150
    // gold counts the skins at 100 and 150, though both together cost 250. A price equal to the
    // gold counts. At 200 the bow joins them, making 3; at 99 nothing is affordable. The arrow
    // skin paid in videos is never counted.
    const Case cases[] = {
        {150, R"(["CupidonSkin0"])", "2"},
        {150, R"(["CupidonSkin0","CupidonSkin1"])", "1"},
        {200, R"(["CupidonSkin0"])", "3"},
        {99, R"(["CupidonSkin0"])", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " " + c.owned);
        Profile& profile = GameMaster::Instance()->GetProfile();
        profile.Set(ProfileVariableType::Gold, c.gold);
        profile.Destroy(ProfileVariableType::CupidonSkins);
        Save("CupidonSkins", c.owned);
        ASSERT_TRUE(world.LoadSceneNow("Home"));
        world.Step(1.f / 60.f);
        auto* badge = Find(std::string(kButtons) + "ButtonSkins/Badge");
        // Asserted separately so that a missing badge cannot pass for a hidden one.
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->ActiveSelf(), *c.badge != 0);
        if (*c.badge) {
            EXPECT_EQ(TextOf(std::string(kButtons) + "ButtonSkins/Badge/Count"), c.badge);
        }
    }
}

TEST_F(HomeTest, CityBadgeShowsTheBuildingsToBuild) {
    struct Case {
        int stages;
        bool entered;
        const char* badge;
    };
    // The badge shows LastOpenStage as it stands, but only once the city has been entered: 3
    // stages without a visit show nothing, and neither do 0 stages with one.
    const Case cases[] = {{1, true, "1"}, {3, true, "3"}, {0, true, ""}, {3, false, ""}};
    for (const auto& [stages, entered, badge] : cases) {
        SCOPED_TRACE(stages);
        GameMaster::Instance()->GetProfile().Set(ProfileVariableType::LastOpenStage, stages);
        GameMaster::Instance()->GetProfile().Set(ProfileVariableType::EnteredCity, entered);
        ASSERT_TRUE(world.LoadSceneNow("Home"));
        world.Step(1.f / 60.f);
        EXPECT_EQ(Shown(std::string(kButtons) + "ButtonCity/Badge"), *badge != 0);
        if (*badge) {
            EXPECT_EQ(TextOf(std::string(kButtons) + "ButtonCity/Badge/Count"), badge);
        }
    }
}

TEST_F(HomeTest, TheLockedCityOnlyShakes) {
    EnterHome("B");
    EXPECT_TRUE(Shown(std::string(kButtons) + "ButtonCity/Locked"));
    EXPECT_FALSE(Shown(std::string(kButtons) + "ButtonCity/Open"));
    Press("ButtonCity");
    world.RunSeconds(0.3f);  // the button's own motion comes first
    // Read in the middle of the shake, where the angle must differ from 0; 1.5 s later it must be
    // back at rest. The moment matters, as the same check before or after the shake would fail.
    EXPECT_NE(Find(std::string(kButtons) + "ButtonCity/Locked")->transform().LocalEulerAngles().z, 0.f);
    world.RunSeconds(1.5f);
    EXPECT_EQ(world.ActiveSceneName(), "Home");
    // Together with the scene name this shows that no load is under way either. The click still
    // sounds once, although the press leads nowhere.
    EXPECT_FALSE(SceneManager::Instance()->IsLoading());
    EXPECT_NEAR(Find(std::string(kButtons) + "ButtonCity/Locked")->transform().LocalEulerAngles().z, 0.f,
                1e-3f);
    EXPECT_EQ(Played("ButtonClick"), 1);
}

TEST_F(HomeTest, OnceEnteredTheCityOpensFromHome) {
    // Has to be stored before coming home, where it decides whether the open or the locked picture
    // of the button is shown.
    Save("EnteredCity", "true");
    EnterHome("B");
    EXPECT_TRUE(Shown(std::string(kButtons) + "ButtonCity/Open"));
    EXPECT_FALSE(Shown(std::string(kButtons) + "ButtonCity/Locked"));
    Press("ButtonCity");
    world.RunSeconds(1.5f);
    EXPECT_EQ(world.ActiveSceneName(), "City");
}

// The bonus round costs a ticket: the button shows those held, a press spends one; with none the button
// offers a video instead, and a video that does not come leaves the player at home.
TEST_F(HomeTest, TheBonusButtonSpendsATicketOnTheZombieRoundAndRefusesWithNone) {
    EnterHome("B");
    std::string badge = std::string(kButtons) + "ButtonBonus/Tickets/";
    EXPECT_TRUE(Shown(badge + "Video")) << "no ticket yet: a video earns one";
    EXPECT_FALSE(Shown(badge + "Ticket"));
    Press("ButtonBonus");
    world.RunSeconds(1.5f);
    EXPECT_EQ(world.ActiveSceneName(), "Home") << "no ticket, no video: no round";
    EXPECT_EQ(BonusTickets::Count(), 0);

    BonusTickets::Earn(5);
    EXPECT_EQ(BonusTickets::Count(), BonusTickets::Max) << "at most three are kept";
    // One frame is enough for the button already on screen to change from the video to the ticket
    // picture; the scene is not loaded again.
    world.RunFrames(1, 60.f);
    EXPECT_TRUE(Shown(badge + "Ticket"));
    EXPECT_EQ(Find(badge + "Ticket/Count")->GetComponent<engine::Text>()->GetText(), "x3");
    Press("ButtonBonus");
    world.RunSeconds(1.5f);
    EXPECT_EQ(world.ActiveSceneName(), LevelHomeUi::BonusScene);
    EXPECT_EQ(BonusTickets::Count(), 2);
    // Reading the file first flushes the waiting saves, so this proves that the spent ticket
    // reached the disk and not just the count in memory.
    EXPECT_EQ(testing::ReadText(SavePath("BonusTickets")), "2");
}

TEST_F(HomeTest, SkinsAndSettingsWaitForTheirWindows) {
    EnterHome("B");
    const std::pair<const char*, const char*> buttons[] = {{"ButtonSkins", LevelHomeUi::SkinShopWindow},
                                                           {"ButtonSettings", LevelHomeUi::SettingsWindow}};
    for (const auto& [name, window] : buttons) {
        SCOPED_TRACE(name);
        // The expectation comes from the content itself: a button shows exactly when the prefab of
        // its window exists. Continue and the city have no such condition.
        EXPECT_EQ(Shown(std::string(kButtons) + name),
                  engine::Resources::Exists(std::string("Game/Prefabs/Windows/") + window));
    }
    EXPECT_TRUE(Shown(std::string(kButtons) + "ButtonContinue"));
    EXPECT_TRUE(Shown(std::string(kButtons) + "ButtonCity"));
}

TEST_F(HomeTest, TheSkinShopTakesTheArcherAndGivesItBack) {
    WriteResource("Data/Cupidon", R"({"_cupidonModel":"Game/Prefabs/Cupidon/Cupidon",
        "_skins":[{"_id":"CupidonSkin0","_cost":0},{"_id":"CupidonSkin1","_cost":2,"_costQuantity":100}],
        "_arrowsSkins":[{"_id":"CupidonArrowSkin0","_cost":0}],"_bowSkins":[{"_id":"CupidonBowSkin0","_cost":0}]})");
    // Exactly the price of CupidonSkin1, the one item sold for gold here, so the badge starts out
    // visible.
    Save("Gold", "100");
    EnterHome("B");
    const std::string badge = std::string(kButtons) + "ButtonSkins/Badge";
    ASSERT_TRUE(Shown(badge));
    // This reference is used until the end of the test, which holds only because the home scene is
    // never loaded again in between.
    engine::Transform& cupidon = Find("CupidonCanvas/CupidonPlace/Cupidon")->transform();

    Press("ButtonSkins");
    Press("ButtonContinue");  // ignored during the archer's flight
    // Part of the way through the flight the archer has risen and shrunk. With the 0.8 s that
    // follow, about 1.4 s have passed since the first press, enough for the button's motion and
    // the flight.
    world.RunSeconds(0.5f);
    EXPECT_GT(cupidon.LocalPosition().y, 0.f);
    EXPECT_LT(cupidon.LocalScale().x, 1.f);
    world.RunSeconds(0.8f);  // the button's motion, then the archer's 1 s flight
    // The shop is looked up by type name among the active windows, since a closed window may still
    // be in the list.
    WindowBase* shop = nullptr;
    for (auto* w : WindowManager::Instance()->Windows())
        if (w->TypeName() == std::string(LevelHomeUi::SkinShopWindow) && w->gameObject().ActiveSelf())
            shop = w;
    ASSERT_TRUE(shop);
    EXPECT_FALSE(Shown(std::string(kButtons) + "ButtonContinue"));
    EXPECT_FALSE(cupidon.gameObject().ActiveSelf());
    // Proves that the Continue pressed during the flight was ignored and not merely delayed.
    EXPECT_FALSE(SceneManager::Instance()->IsLoading());

    // A skin bought in the shop; closing it brings the screen back with the badge counted again.
    Profile& profile = GameMaster::Instance()->GetProfile();
    // The purchase is imitated by setting both the owned list and the worn skin. The gold stays at
    // 100, so the badge vanishes later because nothing is left to buy, not because the purse is
    // empty.
    profile.Set(ProfileVariableType::CupidonSkins, StringList{"CupidonSkin0", "CupidonSkin1"});
    profile.Set(ProfileVariableType::CupidonSkin, std::string("CupidonSkin1"));
    shop->Close();
    world.RunSeconds(0.1f);
    EXPECT_TRUE(Shown(std::string(kButtons) + "ButtonContinue"));
    EXPECT_TRUE(cupidon.gameObject().ActiveSelf());
    // Compared exactly: the archer has to be put back at his place and size, not left near them by
    // the flight.
    EXPECT_EQ(cupidon.LocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(cupidon.LocalScale(), engine::Vector3::One());
    EXPECT_FALSE(Shown(badge));
    auto* dressed = cupidon.gameObject().GetComponentInChildren<CupidonBase>();
    ASSERT_TRUE(dressed && dressed->Skin());
    EXPECT_EQ(dressed->Skin()->Id(), "CupidonSkin1");
    EXPECT_EQ(world.ActiveSceneName(), "Home");
}

TEST_F(HomeTest, TheBackdropFollowsTheStyleOfTheCurrentLevel) {
    // B in the second style, C in a style without a backdrop of its own.
    std::string levels = ReadText(content.Path() + "/Resources/Data/Levels.json");
    // Patches the catalogue as text: "Id":"B" becomes "Style":1,"Id":"B", which stays valid JSON
    // thanks to the trailing comma. The search relies on Catalogue writing no spaces; if the text
    // were not found, insert would throw.
    for (auto [id, style] : {std::pair{"\"Id\":\"B\"", 1}, std::pair{"\"Id\":\"C\"", 7}})
        levels.insert(levels.find(id), "\"Style\":" + std::to_string(style) + ",");
    WriteText(content.Path() + "/Resources/Data/Levels.json", levels);
    struct Case {
        int level;
        const char* backdrop;  // "" for none
        bool withoutTheFirst;
    };
    // Levels 2 and 3 are B and C. Style 1 gives HomeStyle2, as styles count from 0, and style 7
    // falls back to HomeStyle1. The case that deletes HomeStyle1 must stay last because the file
    // is not put back.
    const Case cases[] = {{2, "HomeStyle2", false}, {3, "HomeStyle1", false}, {3, "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        if (c.withoutTheFirst) {
            // Without this the folder could be a link, and the removal would reach through it and
            // delete the shipped file. Afterwards only a link in the test content is removed.
            OwnFolder("Resources/Game/Prefabs/HomeStyle");
            fs::remove(content.Path() + "/Resources/Game/Prefabs/HomeStyle/HomeStyle1.json");
        }
        GameMaster::Instance()->GetProfile().Set(ProfileVariableType::CurrentLevel,
                                                 DtoLevelState{c.level, true});
        ASSERT_TRUE(world.LoadSceneNow("Home"));
        world.Step(1.f / 60.f);
        engine::Transform& style = Find("Style")->transform();
        ASSERT_EQ(style.ChildCount(), *c.backdrop ? 1 : 0);
        if (*c.backdrop) {
            EXPECT_EQ(style.GetChild(0)->gameObject().Name, c.backdrop);
        }
    }
}

TEST_F(HomeTest, CloudsDriftAroundWhereTheyWerePlaced) {
    EnterHome("B");
    auto clouds = world.FindObjectsOfType<LevelHomeCloud>();
    ASSERT_FALSE(clouds.empty());
    // Keeps the largest distance seen per cloud over 30 samples a second apart, because a moving
    // cloud may be close to its origin at any single sample.
    std::vector<float> farthest(clouds.size(), 0.f);
    for (int second = 0; second < 30; ++second) {
        world.RunSeconds(1.f);
        for (size_t i = 0; i < clouds.size(); ++i)
            farthest[i] =
                std::max(farthest[i],
                         (clouds[i]->transform().LocalPosition() - clouds[i]->originPosition).Magnitude());
    }
    for (float f : farthest) {
        EXPECT_GT(f, 0.1f);   // each drifts
        EXPECT_LE(f, 0.61f);  // and no farther than its range (at most 0.6 in the backdrops)
    }
}

// ---------------------------------------------------------------------------------------------------------
// The stage map.

std::string State(const engine::Transform& point) {
    // Indexed by child index, so the order must follow the StageProgressUi values from OpenState
    // to IconImage. Active states are joined, as in "open+icon", so a point showing two at once
    // fails a comparison with a single state.
    const char* names[] = {"", "open", "pre", "closed", "icon"};
    std::string out;
    for (int i = StageProgressUi::OpenState; i <= StageProgressUi::IconImage; ++i)
        if (point.GetChild(i)->gameObject().ActiveSelf())
            out += (out.empty() ? "" : "+") + std::string(names[i]);
    return out;
}

// Lists the group points in map order; a point that no longer exists reads "gone", so the result
// keeps its length and position.
std::vector<std::string> States(const StageProgressUi& map) {
    std::vector<std::string> out;
    for (const auto& p : map.OpenGroupBubbles())
        out.push_back(p ? State(*p) : "gone");
    return out;
}

struct MapCase {
    const char* name;
    // -1 stands for no newly opened group.
    int newOpenGroup;
    bool showed;
    std::vector<std::string> states;  // the group points of stage 0 (groups 0, 1 and 2), from B in group 1
    bool animated;                    // a group opens with the burst and its sound
};

void PrintTo(const MapCase& c, std::ostream* os) {
    *os << c.name;
}

class StageMapTest : public HomeTest, public ::testing::WithParamInterface<MapCase> {};

// Visits home twice. The first visit may play the opening, and the second must show the same
// result without it.
TEST_P(StageMapTest, OpensOnceThenShowsTheSameState) {
    const MapCase& c = GetParam();
    Save("CurrentLevel", R"({"LevelNumber":2,"IsComplete":true})");
    Save("NewOpenGroup", std::to_string(c.newOpenGroup));
    Save("NewOpenGroupShowed", c.showed ? "true" : "false");
    EnterHome("B");
    // Outlasts the whole opening, so the states and scales read below are the final ones.
    world.RunSeconds(3.f);
    auto* map = engine::FindObjectOfType<StageProgressUi>();
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->IsOpening());
    // Two, although three points are listed: the points include group 0, the tutorial's.
    EXPECT_EQ(map->Groups(), 2);
    EXPECT_EQ(States(*map), c.states);
    EXPECT_EQ(Played("WinConfetti"), c.animated ? 1 : 0);
    // The opening must leave every scale at exactly one, or a point would stay visibly too large
    // or too small.
    for (const auto& p : map->OpenGroupBubbles()) {
        EXPECT_EQ(p->GetChild(StageProgressUi::OpenState)->LocalScale(), engine::Vector3::One());
        EXPECT_EQ(p->GetChild(StageProgressUi::OpenState)->GetChild(0)->LocalScale(), engine::Vector3::One());
        EXPECT_EQ(p->GetChild(StageProgressUi::PreOpenRing)->LocalScale(), engine::Vector3::One());
    }
    if (c.newOpenGroup != -1) {
        EXPECT_EQ(ReadText(SavePath("NewOpenGroupShowed")), "true");
    }

    // A later visit shows the same at once and plays nothing.
    engine::Audio::System().ClearPlayed();
    // Loading the scene again replaces its objects, so the map has to be looked up anew. The
    // states are checked after one frame and again after 3 s, so neither a late start nor a late
    // change goes unnoticed.
    ASSERT_TRUE(world.LoadSceneNow("Home"));
    world.Step(1.f / 60.f);
    map = engine::FindObjectOfType<StageProgressUi>();
    ASSERT_TRUE(map);
    EXPECT_EQ(States(*map), c.states);
    world.RunSeconds(3.f);
    EXPECT_EQ(States(*map), c.states);
    EXPECT_EQ(Played("WinConfetti"), 0);
}

// A new group n shows the groups before it open, itself as pre and the later ones closed: 1 gives
// open, pre, closed. 4 lies past the last group, so all are open and nothing bursts. With -1 the
// level's own group decides: B is in group 1, so only group 0 is open.
const MapCase kMapCases[] = {
    {"NothingNewShowsTheLevelsGroups", -1, false, {"open", "closed", "closed"}, false},
    {"TheFirstGroupOpens", 0, false, {"pre", "closed", "closed"}, true},
    {"AGroupFinishedAndTheNextOpened", 1, false, {"open", "pre", "closed"}, true},
    {"TheLastGroupOpened", 2, false, {"open", "open", "pre"}, true},
    {"TheStageIsDone", 4, false, {"open", "open", "open"}, false},
    {"AlreadyShownAGroupFinished", 1, true, {"open", "pre", "closed"}, false},
    {"AlreadyShownTheLastGroup", 2, true, {"open", "open", "pre"}, false},
};

INSTANTIATE_TEST_SUITE_P(Home, StageMapTest, ::testing::ValuesIn(kMapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeTest, TheFinishedGroupGetsItsCheckBeforeTheNewGroupItsRing) {
    Save("CurrentLevel", R"({"LevelNumber":2,"IsComplete":true})");
    Save("NewOpenGroup", "2");
    // Both scenes are loaded directly because EnterHome would run 1.5 s and skip the early steps
    // of the opening.
    ASSERT_TRUE(world.LoadSceneNow("B"));
    ASSERT_TRUE(world.LoadSceneNow("Home"));
    world.Step(1.f / 60.f);
    auto* map = engine::FindObjectOfType<StageProgressUi>();
    ASSERT_TRUE(map);
    using Row = std::vector<std::string>;
    // The first frame still shows the map as it was before group 2 opened. After about 0.6 s group
    // 1 changes from pre to open, and by 1.1 s group 2 has its ring and the burst has sounded. The
    // outer parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(States(*map), (Row{"open", "pre", "closed"}));
    world.RunSeconds(0.6f);
    EXPECT_EQ(States(*map), (Row{"open", "open", "closed"}));
    EXPECT_EQ(Played("WinConfetti"), 0);
    world.RunSeconds(0.5f);
    EXPECT_EQ(States(*map), (Row{"open", "open", "pre"}));
    EXPECT_EQ(Played("WinConfetti"), 1);
    EXPECT_TRUE(map->IsOpening());
    world.RunSeconds(0.5f);
    EXPECT_FALSE(map->IsOpening());
}

TEST_F(HomeTest, TheMapEndsWithTheDateTheBuildingAndTheNextStage) {
    Save("CurrentLevel", R"({"LevelNumber":2,"IsComplete":true})");
    EnterHome("B");
    auto* map = engine::FindObjectOfType<StageProgressUi>();
    ASSERT_TRUE(map);
    engine::Transform& points = *map->OpenGroupBubbles().front()->Parent();
    // Three group points, then the date, the building and the next stage. The count is asserted
    // because the loop below indexes the children.
    ASSERT_EQ(points.ChildCount(), 6);
    // A connector leads on to the following point, so only the last point has none.
    const bool connectors[] = {true, true, true, true, true, false};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        engine::Transform& p = *points.GetChild(i);
        EXPECT_EQ(p.GetChild(StageProgressUi::Connector)->gameObject().ActiveSelf(), connectors[i]);
        if (i >= 3) {
            EXPECT_EQ(State(p), "icon");
            EXPECT_EQ(p.GetChild(StageProgressUi::IconImage)->ChildCount(), 1);
        }
    }
    EXPECT_EQ(points.GetChild(3)->GetChild(StageProgressUi::IconImage)->GetChild(0)->gameObject().Name,
              "Date");
    EXPECT_EQ(points.GetChild(4)->GetChild(StageProgressUi::IconImage)->GetChild(0)->gameObject().Name,
              "Build");
    EXPECT_EQ(points.GetChild(5)->GetChild(StageProgressUi::IconImage)->GetChild(0)->gameObject().Name,
              "Stage1");
}

TEST_F(HomeTest, GetIconFallsBackToTheFirstStyle) {
    EnterHome("B");
    auto* map = engine::FindObjectOfType<StageProgressUi>();
    ASSERT_TRUE(map);
    auto first = map->GetIcon(0);
    ASSERT_TRUE(first);
    EXPECT_NE(map->GetIcon(1), first);
    EXPECT_NE(map->GetIcon(2), first);
    // Styles 0 to 2 are covered above; these lie below them, just past them and far past them, and
    // all must give the very same icon as style 0.
    for (int style : {-1, 3, 1000})
        EXPECT_EQ(map->GetIcon(style), first) << style;
}

}  // namespace
}  // namespace game
