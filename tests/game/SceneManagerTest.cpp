/*
 * Checks how the scene manager moves play through a small catalogue, with T0, A, B and C in stage
 * 0 and D and E in stage 1. Direct queries are tested first, then what the manager makes of a
 * stored level when it is created, then whole turns of the phase loop. The manager, the profile
 * and the save files share one state, so the tests seed files before the manager exists and read
 * them back afterwards. A load changes the current level at once, but the active scene follows
 * after frames have run.
 */
#include "game/core/SceneManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/core/GameMaster.h"
#include "tests/game/FlowTestSupport.h"

namespace game {
namespace {

using testing::FlowTest;
using testing::ReadText;
using testing::WriteText;
using Phase = GamePhase::PhaseType;

class CatalogueTest : public FlowTest {
protected:
    // The catalogue is put in place before the manager is first asked for, because the queries are
    // answered from it.
    CatalogueTest() {
        StandardCatalogue();
        manager = SceneManager::Instance();
    }
    SceneManager* manager = nullptr;
};

// What the catalogue answers about each level (as the current level where the query needs one).
struct CatalogueCase {
    const char* id;
    const char* next;
    bool lastInGroup;
    // False for B although it ends its group, because C's group still follows in stage 0; true for
    // C.
    bool lastGroupInStage;
    bool firstInGroup;
    int countInGroup;
    int indexInGroup;
    int stageIndex;
    bool lastStage;
    // After the last stage this wraps to T0, the very first level, while the next level after E is
    // A.
    const char* nextStageFirst;
};

TEST_F(CatalogueTest, GroupsStagesAndNextLevels) {
    const CatalogueCase cases[] = {
        {"T0", "A", true, false, true, 1, 0, 0, false, "D"},
        {"A", "B", false, false, true, 2, 0, 0, false, "D"},
        {"B", "C", true, false, false, 2, 1, 0, false, "D"},
        {"C", "D", true, true, true, 1, 0, 0, false, "D"},
        {"D", "E", true, false, true, 1, 0, 1, true, "T0"},
        // The last level goes on with the first usual level, skipping the tutorial; its stage is the last.
        {"E", "A", true, true, true, 1, 0, 1, true, "T0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // No frame runs between rows, so this call itself must change the current level; the
        // queries below without an argument depend on it.
        manager->LoadLevel(manager->GetLevelBySceneName(c.id));
        ASSERT_EQ(manager->CurrentLevel()->Id, c.id);
        EXPECT_EQ(manager->GetNextLevel(c.id)->Id, c.next);
        EXPECT_EQ(manager->IsLastLevelInGroup(), c.lastInGroup);
        EXPECT_EQ(manager->IsLastGroupInStage(), c.lastGroupInStage);
        EXPECT_EQ(manager->IsFirstLevelInGroup(), c.firstInGroup);
        EXPECT_EQ(manager->GetLevelsCountInGroup(), c.countInGroup);
        EXPECT_EQ(manager->GetLevelIndexInGroup(), c.indexInGroup);
        EXPECT_EQ(manager->GetStageIndex(), c.stageIndex);
        EXPECT_EQ(manager->IsLastStage(), c.lastStage);
        EXPECT_EQ(manager->GetNextStageFirstLevel()->Id, c.nextStageFirst);
    }
    // T0, B and C each end a group in stage 0, yet the expected count is 2, so it is not simply
    // the number of rows marked last in their group.
    EXPECT_EQ(manager->GetGroupCountInStage(manager->GetLevels()->Stages()[0]), 2);
    // A level the catalogue does not know.
    EXPECT_EQ(manager->GetNextLevel("Nowhere")->Id, "A");
    // An unknown name gives false or null here, whereas the next level above falls back to the
    // first usual one.
    EXPECT_FALSE(manager->IsLastLevelInGroup("Nowhere"));
    EXPECT_FALSE(manager->IsLastGroupInStage("Nowhere"));
    EXPECT_EQ(manager->GetLevelBySceneName("Nowhere"), nullptr);
    EXPECT_EQ(manager->GetStageBySceneName("Nowhere"), nullptr);
    EXPECT_EQ(manager->GetFirstLevel(Level::LevelType::Tutorial)->Id, "T0");
    EXPECT_EQ(manager->GetLevelByNumber(4)->Id, "D");
}

TEST_F(CatalogueTest, LoadingByNameFollowsLevelsOnlyAndAMissingLevelFallsBackToTheFirstUsual) {
    manager->LoadScene("B");
    EXPECT_EQ(manager->CurrentLevel()->Id, "B");
    // Home is not a level, so the current scene changes while B stays the level that later queries
    // use.
    manager->LoadScene("Home");
    EXPECT_EQ(manager->CurrentLevel()->Id, "B");
    EXPECT_EQ(manager->CurrentScene(), "Home");

    engine::LogCapture log;
    // A null level is a handled input: one logged line, then level A takes its place.
    manager->LoadLevel(nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Level not exist, load usual first"});
    EXPECT_EQ(manager->CurrentLevel()->Id, "A");
    world.RunSeconds(1.5f);
    EXPECT_EQ(world.ActiveSceneName(), "A");
}

// With no usual level the fallback has nothing to load either, so the call must end with two
// logged lines and no load pending instead of falling back again.
TEST_F(FlowTest, ACatalogueWithoutUsualLevelsRefusesAMissingLevelOnce) {
    Catalogue({{"T0", 0, 0, Level::LevelType::Tutorial}});
    engine::LogCapture log;
    SceneManager* manager = SceneManager::Instance();
    manager->LoadFirst(Level::LevelType::Usual);
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_FALSE(manager->IsLoading());
    EXPECT_EQ(manager->GetNextLevel("T0")->Id, "T0")
        << "with no usual level the first level follows the last";
}

TEST_F(FlowTest, CreationOutsideALevelClearsTheStoredCompletionMark) {
    StandardCatalogue();
    // Number 4 is level D. The mark is cleared in the file, but the level itself stays current.
    WriteText(SavePath("CurrentLevel"), R"({"LevelNumber":4,"IsComplete":true})");
    ASSERT_TRUE(world.LoadSceneNow("Initialize"));
    SceneManager* manager = SceneManager::Instance();
    EXPECT_EQ(ReadText(SavePath("CurrentLevel")), R"({"LevelNumber":4,"IsComplete":false})");
    EXPECT_EQ(manager->CurrentLevel()->Id, "D");
}

TEST_F(FlowTest, CreationWithALostLevelNumberFallsBackToLevelZero) {
    StandardCatalogue();
    WriteText(SavePath("CurrentLevel"), R"({"LevelNumber":40,"IsComplete":true})");
    engine::LogCapture log;
    ASSERT_TRUE(world.LoadSceneNow("Initialize"));
    // The file is reset to level 0, yet no level becomes current, which the second half of this
    // test relies on.
    EXPECT_EQ(SceneManager::Instance()->CurrentLevel(), nullptr);
    // The replaced value is said once, so a lost save is never silent.
    auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Saves/CurrentLevel: level 40 is not in the catalogue; play goes on from level 0");
    EXPECT_EQ(ReadText(SavePath("CurrentLevel")), R"({"LevelNumber":0,"IsComplete":false})");

    // Without a current level the stored stage stands, so its kids are kept.
    WriteText(SavePath("CurrentStage"), "1");
    WriteText(SavePath("KidsInStage"), R"([{"Place":-1,"Id":"CoupleEurEur","Seen":false}])");
    // If a missing level were taken for stage 0, it would differ from the stored stage 1 and the
    // kids would be dropped, as they are on a real change of stage.
    EXPECT_TRUE(GameMaster::Instance()->GetProfile().HasKidInCurrentStage("CoupleEurEur"));
    EXPECT_TRUE(testing::Exists(SavePath("KidsInStage")));
}

TEST_F(CatalogueTest, KidsOfTheStageFollowTheCurrentLevel) {
    Profile& profile = GameMaster::Instance()->GetProfile();
    manager->LoadLevel(manager->GetLevelBySceneName("B"));
    profile.SaveKidInCurrentStage("CoupleEurEur");
    manager->LoadScene("Home");
    EXPECT_TRUE(profile.HasKidInCurrentStage("CoupleEurEur")) << "Home keeps the level of stage 0 current";
    // D is in stage 1, so the kid saved under B no longer belongs: the list is empty, its file is
    // gone and the stored stage becomes 1.
    manager->LoadLevel(manager->GetLevelBySceneName("D"));
    EXPECT_TRUE(profile.GetKidsInStage().empty());
    EXPECT_FALSE(testing::Exists(SavePath("KidsInStage")));
    EXPECT_EQ(ReadText(SavePath("CurrentStage")), "1");
}

// One turn of the meta loop: the row's scene is loaded with the stored values, its controller reports
// (a level starts its phase and, when won, completes it), then the player moves on.
struct PhaseCase {
    const char* name;
    const char* scene;
    const char* storedPhase;                   // GamePhase file, or empty
    std::optional<DtoLevelState> storedLevel;  // stored once the manager runs
    bool lonelyCharacters;                     // the mini game has someone to date
    int lastOpenStage;                         // stages completed, so one stage building each
    // The phase reported as completed; nullopt means no report, as when a level is lost.
    std::optional<Phase> complete;
    const char* next;
    Phase current;
    // The value expected in the profile after the turn; -1 means no newly opened group.
    int newOpenGroup;
};

// FlowTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PhaseTest : public FlowTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(PhaseTest, OneTurn) {
    const PhaseCase& c = GetParam();
    StandardCatalogue();
    // Tests the first character, so an empty string writes no file and the manager starts without
    // a stored phase.
    if (*c.storedPhase) WriteText(SavePath("GamePhase"), c.storedPhase);
    if (c.lonelyCharacters) WriteText(SavePath("MiniGame"), R"({"CharactersNoLove":["CharacterCatMale"]})");
    WriteText(SavePath("LastOpenStage"), std::to_string(c.lastOpenStage));
    ASSERT_TRUE(world.LoadSceneNow(c.scene));
    SceneManager* manager = SceneManager::Instance();
    Profile& profile = GameMaster::Instance()->GetProfile();
    // Set after creation because a manager created outside a level clears the completion mark: {3,
    // true} written to the file earlier would become {3, false}.
    if (c.storedLevel) profile.Set(ProfileVariableType::CurrentLevel, *c.storedLevel);
    // Only level scenes start a phase here; the MiniGame and City rows go on from the phase stored
    // in their file.
    if (manager->GetLevelBySceneName(c.scene)) manager->StartPhase(Phase::Level);
    if (c.complete) manager->CompletePhase(*c.complete);
    manager->ContinuePhase();
    world.RunSeconds(1.5f);
    EXPECT_EQ(world.ActiveSceneName(), c.next);
    EXPECT_EQ(profile.Get<ProfileVariableType::GamePhase>().Current, c.current);
    EXPECT_EQ(profile.Get<ProfileVariableType::NewOpenGroup>(), c.newOpenGroup);
}

// In these files 1 is Level, 2 is MiniGame and 3 is Building, so this one is a building phase
// entered from the mini game.
constexpr const char* kBuilt = R"({"Current":3,"Prev":2,"Done":false})";
// Prev 3 is what sends a won B straight to C instead of Home, so it must still count after the
// test starts the Level phase.
constexpr const char* kBackFromCity = R"({"Current":1,"Prev":3,"Done":false})";
constexpr const char* kDating = R"({"Current":2,"Prev":1,"Done":false})";
// Level number 3 is C, the last of stage 0, so the next level is D.
constexpr DtoLevelState kCWon{3, true};

// GoogleTest finds this by the type's namespace and prints the row's name in failures instead of
// the raw bytes of the struct.
void PrintTo(const PhaseCase& c, std::ostream* os) {
    *os << c.name;
}

// The three rows that win C show the order of choice: someone lonely leads to MiniGame, otherwise
// a completed stage leads to City, otherwise play passes Home. The rows that move on from C to D
// expect group 1, while the one that stops in City after the mini game still expects -1.
const PhaseCase kPhaseCases[] = {
    {"LostLevelIsReplayed", "A", "", {}, false, 0, std::nullopt, "A", Phase::Level, -1},
    {"WonInsideAGroupGoesOn", "A", "", {}, false, 0, Phase::Level, "B", Phase::Level, 1},
    {"EndOfGroupPassesHome", "B", "", {}, false, 0, Phase::Level, "Home", Phase::Level, 2},
    {"BackFromTheCitySkipsHome", "B", kBackFromCity, {}, false, 0, Phase::Level, "C", Phase::Level, 2},
    {"TutorialOpensGroupZero", "T0", "", {}, false, 0, Phase::Level, "Home", Phase::Level, 0},
    {"EndOfStageStartsTheMiniGame", "C", "", {}, true, 0, Phase::Level, "MiniGame", Phase::MiniGame, 4},
    {"EndOfStageBuildsWithoutLonelyOnes", "C", "", {}, false, 1, Phase::Level, "City", Phase::Building, 4},
    {"EndOfStageWithNothingToDoStaysInLevels", "C", "", {}, false, 0, Phase::Level, "Home", Phase::Level, 4},
    {"AReportOfTheWrongPhaseIsIgnored", "B", "", {}, false, 0, Phase::MiniGame, "B", Phase::Level, -1},
    {"MiniGameDoneGoesBuilding", "MiniGame", kDating, kCWon, false, 1, Phase::MiniGame, "City",
     Phase::Building, -1},
    {"MiniGameWithNobodyLeftGoesToTheNextLevel", "MiniGame", kDating, kCWon, false, 0, std::nullopt, "D",
     Phase::Level, 1},
    {"CityLeftGoesToTheNextLevel", "City", kBuilt, kCWon, false, 0, Phase::Building, "D", Phase::Level, 1},
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// a new row's name must keep to that.
INSTANTIATE_TEST_SUITE_P(Phases, PhaseTest, ::testing::ValuesIn(kPhaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
