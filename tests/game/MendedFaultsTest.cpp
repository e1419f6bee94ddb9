#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/core/Profile.h"
#include "game/core/data/Settings.h"
#include "game/ui/WindowWaitAds.h"
#include "tests/game/AdsTestSupport.h"

namespace game {
namespace {

using testing::AdsServiceTest;
using testing::ReadText;
using testing::WriteText;

// A kid list written by a build that knows more about kids keeps every kid this build can read, and the
// next kid saved joins them instead of replacing the collection.
TEST(MendedFaults, AProfileRecordWithAnUnknownMemberKeepsItsKnownMembers) {
    testing::TempFolder data;
    engine::World world(testing::Options(data.Path()));
    WriteText(
        data.Path() + "/Saves/Kinds",
        R"([{"Place":3,"Id":"CatCat","Seen":true,"Nickname":"Mittens"},{"Place":-1,"Id":"DogDog","Seen":false}])");
    WriteText(data.Path() + "/Saves/CurrentLevel", R"({"LevelNumber":7,"IsComplete":true,"Stars":3})");
    Profile profile;
    const auto& kids = profile.GetKids();
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_EQ(kids[0].Id, "CatCat");
    EXPECT_EQ(kids[0].Place, 3);
    EXPECT_TRUE(kids[0].Seen);
    EXPECT_EQ(profile.Get<ProfileVariableType::CurrentLevel>().LevelNumber, 7);
    profile.SaveKid("EurAfro");
    std::string saved = ReadText(data.Path() + "/Saves/Kinds");
    EXPECT_NE(saved.find("CatCat"), std::string::npos);
    EXPECT_NE(saved.find("DogDog"), std::string::npos);
    EXPECT_NE(saved.find("EurAfro"), std::string::npos);
    // Damage is still damage: a file that is not a kid list reads as the default.
    WriteText(data.Path() + "/Saves/Buildings", R"({"not":"a list"})");
    EXPECT_TRUE(profile.Get<ProfileVariableType::Buildings>().empty());
}

// The aiming switch is a reported choice.
TEST(MendedFaults, TheControlSwitchSendsTheSettingsEvent) {
    testing::TempFolder data;
    engine::World world(testing::Options(data.Path()));
    ASSERT_TRUE(world.LoadSceneNow("Home"));
    auto* settings = GameMaster::Instance()->Data()->LoadData<data::Settings>();
    EXPECT_TRUE(settings->SetControlType(false, true));
    EXPECT_FALSE(settings->SetControlType(true, false)) << "stored already";
    std::string events = ReadText(data.Path() + "/analytics/events.jsonl");
    EXPECT_NE(events.find(R"({"event":"settings","params":{"control_type":false}})"), std::string::npos);
    EXPECT_EQ(events.find(R"("control_type":true)"), std::string::npos);
}

// A loaded video that expires before anyone asks for it is loaded again, so a window waiting for a video
// gets one instead of spinning for good.
TEST_F(AdsServiceTest, AnExpiredVideoIsLoadedAgainAndTheWaitingWindowGetsIt) {
    engine::AdsSettings s = sdk->Settings();
    s.ExpiryMinutes = 2.f / 60.f;  // two seconds
    sdk->Configure(s);
    RunToFirstLoad();        // ready at 6.5 s
    world.RunSeconds(2.5f);  // gone at 8.5 s
    engine::LogCapture log;
    int runs = 0;
    auto* window = WindowManager::Instance()->Show<WindowWaitAds>();
    ASSERT_NE(window, nullptr);
    window->InitReward([&] { ++runs; });
    world.RunSeconds(4.f, 20.f);
    EXPECT_EQ(runs, 1) << "a new video was loaded and the window went on";
    EXPECT_FALSE(WindowManager::Instance()->IsOpen<WindowWaitAds>());
}

}  // namespace
}  // namespace game
