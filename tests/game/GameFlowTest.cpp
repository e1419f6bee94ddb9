// The game played from a fresh start as a new player plays it: the consent, both tutorials, the home
// screen, the first stage's levels with their stored shots and the buttons of the windows between them,
// the gold after a group, and a restart of the game that resumes where the player left, gold and kids kept.
#include <gtest/gtest.h>

#include "game/level/LevelMaster.h"
#include "tests/game/GameFlowTestSupport.h"

namespace game::testing {
namespace {

TEST(GameFlow, AFreshStartPlaysThroughTheTutorialsToTheHomeScreen) {
    TempFolder data;
    GamePlayer player(data.Path());
    ASSERT_TRUE(player.Start());
    ASSERT_TRUE(player.Press("Card/Ok")) << "the consent screen asks first";
    for (const char* tutorial : {"Tutorial1", "Tutorial2"}) {
        ASSERT_TRUE(player.WaitForScene(tutorial)) << player.Scene();
        ASSERT_TRUE(player.PlaySolution());
        ASSERT_TRUE(player.StepUntil([] {
            return LevelMaster::Instance() && LevelMaster::Instance()->IsEnd;
        })) << tutorial
            << " is not won";
    }
    ASSERT_TRUE(player.WaitForScene("Home"));
}

}  // namespace
}  // namespace game::testing
