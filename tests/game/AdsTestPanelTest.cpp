#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/debug/AdsTestPanel.h"
#include "tests/game/AdsTestSupport.h"

namespace game::testing {
namespace {

// The ads test bench played like a developer plays it: taps on its buttons, the ad watched, its answers
// shown.
TEST_F(AdsServiceTest, TheAdsTestBenchShowsWhatEachRequestAnswered) {
    ASSERT_TRUE(world.LoadSceneNow("AdsTest"));
    RunToFirstLoad();
    auto status = [&] { return world.Find("Status")->GetComponent<engine::Text>()->GetText(); };

    TapUi(world, *world.Find("Reward"));
    ASSERT_TRUE(sdk->IsShowing());
    WatchAd();
    EXPECT_EQ(status(), "Reward earned (1 so far)");

    TapUi(world, *world.Find("Interstitial"));
    world.RunFrames(3);
    EXPECT_FALSE(sdk->IsShowing()) << "the cool-down follows a rewarded video";
    EXPECT_EQ(status(), "No interstitial (cool-down or not ready)");

    Net().SetReachable(false);
    TapUi(world, *world.Find("Reward"));
    EXPECT_EQ(status(), "No internet");
}

}  // namespace
}  // namespace game::testing
