// Every stage played through from a fresh data folder, level by level with the stored shots and the windows
// between them, as a player plays it: the natural wins leave a lonely heart the mini game can play, so the
// stage ends with the mini game next.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "game/core/GameMaster.h"
#include "game/core/Levels.h"
#include "game/core/MiniGame.h"
#include "game/core/data/MiniGame.h"
#include "game/level/LevelMaster.h"
#include "tests/game/GameFlowTestSupport.h"

namespace game::testing {
namespace {

std::vector<Stage> Catalogue() {
    TempFolder data;
    engine::World world(Options(data.Path()));
    Levels levels;
    EXPECT_TRUE(engine::Resources::LoadRecord("Data/Levels", levels));
    return levels.Stages();
}

class StageEnds : public ::testing::TestWithParam<int> {
protected:
    // The rating prompt a new player meets is closed by the stored shots; a level is played to its end.
    bool WinLevel() {
        if (!player->PlaySolution()) return false;
        if (!player->StepUntil([] { return LevelMaster::Instance() && LevelMaster::Instance()->IsEnd; },
                               40.f))
            return false;
        return LevelMaster::Instance()->Result == LevelMaster::ResultType::Win;
    }

    TempFolder data;
    std::unique_ptr<GamePlayer> player;
};

TEST_P(StageEnds, TheStagesWinsLeaveALonelyHeartAndTheMiniGameFollows) {
    auto stages = Catalogue();
    ASSERT_LT(size_t(GetParam()), stages.size());
    std::vector<Level> levels;
    for (const Level& l : stages[size_t(GetParam())].Levels)
        if (l.Type == Level::LevelType::Usual) levels.push_back(l);
    ASSERT_FALSE(levels.empty());
    {
        GamePlayer first(data.Path());
        ASSERT_TRUE(first.Start());
        ASSERT_TRUE(first.Press("Card/Ok"));
        ASSERT_TRUE(first.WaitForScene("Tutorial1"));
    }
    WriteText(data.Path() + "/Saves/CurrentLevel",
              R"({"LevelNumber":)" + std::to_string(levels.front().Number) + R"(,"IsComplete":false})");
    player = std::make_unique<GamePlayer>(data.Path());
    ASSERT_TRUE(player->Start());
    ASSERT_TRUE(player->Press("ButtonContinue")) << "home, then the stage's first level";
    for (const Level& level : levels) {
        ASSERT_TRUE(player->GoOnTo(level.Id));
        ASSERT_TRUE(WinLevel()) << level.Id << " is not won by its stored shots";
    }
    player->Wait(3.f);
    Profile& profile = GameMaster::Instance()->GetProfile();
    MiniGame story = MiniGame::Load(profile);
    ASSERT_FALSE(story.CharactersNoLove.empty()) << "someone was left alone in the stage";
    const auto* records = GameMaster::Instance()->Data()->LoadData<data::MiniGame>();
    for (const std::string& id : story.CharactersNoLove)
        EXPECT_TRUE(records->HasCharacter(id)) << id << " is one the mini game can play";
    EXPECT_EQ(profile.Get<ProfileVariableType::GamePhase>().Current, GamePhase::PhaseType::MiniGame);
    EXPECT_TRUE(player->GoOnTo("MiniGame"));
}

INSTANTIATE_TEST_SUITE_P(EveryStage, StageEnds, ::testing::Range(0, 7));

}  // namespace
}  // namespace game::testing
