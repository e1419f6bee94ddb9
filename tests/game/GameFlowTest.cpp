// The game played from a fresh start as a new player plays it: the consent, both tutorials, the home
// screen, the first stage's levels with their stored shots and the buttons of the windows between them,
// the gold after a group, and a restart of the game that resumes where the player left, gold and kids kept.
#include <gtest/gtest.h>

#include <string>

#include "game/level/LevelMaster.h"
#include "tests/game/GameFlowTestSupport.h"

namespace game::testing {
namespace {

// Plays the level now loaded by its stored shots until it is won.
bool WinLevel(GamePlayer& player) {
    if (!player.PlaySolution()) return false;
    return player.StepUntil([] { return LevelMaster::Instance() && LevelMaster::Instance()->IsEnd; }, 40.f);
}

int StoredGold(const TempFolder& data) {
    std::string text = ReadText(data.Path() + "/Saves/Gold");
    return text.empty() ? 0 : std::stoi(text);
}

size_t StoredKids(const TempFolder& data) {
    std::string text = ReadText(data.Path() + "/Saves/Kinds");
    size_t n = 0;
    for (size_t at = text.find("\"Id\""); at != std::string::npos; at = text.find("\"Id\"", at + 1))
        ++n;
    return n;
}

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

// A player who finished the tutorials and closed the game on the home screen starts there again, not in
// the second tutorial.
TEST(GameFlow, AGameClosedOnTheHomeScreenAfterTheTutorialsStartsThere) {
    TempFolder data;
    {
        GamePlayer player(data.Path());
        ASSERT_TRUE(player.Start());
        ASSERT_TRUE(player.Press("Card/Ok"));
        for (const char* tutorial : {"Tutorial1", "Tutorial2"}) {
            ASSERT_TRUE(player.WaitForScene(tutorial)) << player.Scene();
            ASSERT_TRUE(WinLevel(player)) << tutorial;
        }
        ASSERT_TRUE(player.WaitForScene("Home"));
        player.Wait(1.f);
        player.world.SendApplicationQuit();
    }
    GamePlayer player(data.Path());
    ASSERT_TRUE(player.Start());
    ASSERT_TRUE(player.StepUntil([&] { return player.Scene() == "Home" || player.Scene() == "Tutorial2"; }));
    EXPECT_EQ(player.Scene(), "Home");
    ASSERT_TRUE(player.WaitForScene("Home"));
    ASSERT_TRUE(player.Press("ButtonContinue"));
    EXPECT_TRUE(player.WaitForScene("Level1")) << "Continue goes on with the first level: " << player.Scene();
}

TEST(GameFlow, TheFirstStageIsPlayedThroughItsWindowsAndAResumedGameKeepsGoldAndKids) {
    TempFolder data;
    {
        GamePlayer player(data.Path());
        ASSERT_TRUE(player.Start());
        ASSERT_TRUE(player.Press("Card/Ok"));
        for (const char* tutorial : {"Tutorial1", "Tutorial2"}) {
            ASSERT_TRUE(player.WaitForScene(tutorial)) << player.Scene();
            ASSERT_TRUE(WinLevel(player)) << tutorial;
        }
        ASSERT_TRUE(player.WaitForScene("Home"));
        ASSERT_TRUE(player.Press("ButtonContinue"));
        for (const char* level : {"Level1", "Level2", "Level3"}) {
            ASSERT_TRUE(player.WaitForScene(level)) << "instead: " << player.Scene();
            ASSERT_TRUE(WinLevel(player)) << level;
            ASSERT_TRUE(player.Press("ButtonNext")) << "the win window of " << level;
        }
        ASSERT_TRUE(player.Press("ButtonNoThanks")) << "the gold window after the group";
        ASSERT_TRUE(player.Press("ButtonFree")) << "the first chest, a gift";
        ASSERT_TRUE(player.Press("ButtonCollect"));
        ASSERT_TRUE(player.WaitForScene("Home")) << "a new group starts from the home screen";
        EXPECT_EQ(ReadText(data.Path() + "/Saves/CupidonSkin"), "\"CupidonSkin1\"") << "the gift is worn";
        EXPECT_EQ(StoredGold(data), 420);
    }
    size_t kids = StoredKids(data);
    EXPECT_GE(kids, 3u);

    // A new run of the game on the same data folder.
    GamePlayer player(data.Path());
    ASSERT_TRUE(player.Start());
    ASSERT_TRUE(player.WaitForScene("Home")) << "the consent is remembered and a usual level resumes at home";
    EXPECT_EQ(StoredGold(data), 420);
    EXPECT_EQ(StoredKids(data), kids);
    ASSERT_TRUE(player.Press("ButtonContinue"));
    ASSERT_TRUE(player.WaitForScene("Level3"))
        << "the start clears the last level's completion, so it is replayed";
    ASSERT_TRUE(WinLevel(player));
    ASSERT_TRUE(player.Press("ButtonNext"));
    ASSERT_TRUE(player.Press("ButtonAds")) << "the gold window again, this time for the video";
    ASSERT_TRUE(player.Press("ButtonNoThanks", 5.f)) << "a chest that costs a video, declined";
    ASSERT_TRUE(player.WaitForScene("Home"));
    EXPECT_EQ(StoredGold(data), 420 + 840);
    ASSERT_TRUE(player.Press("ButtonContinue"));
    ASSERT_TRUE(player.WaitForScene("Level4"));
}

}  // namespace
}  // namespace game::testing
