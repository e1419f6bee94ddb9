/*
 * Drives the ad button, the waiting window and the no-internet window through real worlds whose
 * ads come from a local SDK, so loading, showing and finishing a video follow simulated time. Each
 * test sets the ad or network state, lets frames pass, and only then looks at what is active or
 * open. The window tests go through the shared WindowManager instance and hand the window an
 * action, then count its runs or watch the video it starts. The last test also reads rendered
 * pixels, to tie the window's state to what the player sees.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/RenderSystem.h"
#include "game/services/ads/ButtonAdsChecker.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowNoInternet.h"
#include "game/ui/WindowWaitAds.h"
#include "tests/game/AdsTestSupport.h"

namespace game {
namespace {

using testing::AdsServiceTest;

TEST_F(AdsServiceTest, TheAdButtonFollowsReadinessAndTheNetwork) {
    WriteScene("Shop", R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera"},
        {"name": "Offer", "components": [{"type": "ButtonAdsChecker", "_enable": "Offer/Enable",
                                          "_disable": "Offer/Disable", "_logo": "Offer/Logo"}],
         "children": [{"name": "Enable"}, {"name": "Disable", "active": false}, {"name": "Logo"}]}]})");
    ASSERT_TRUE(world.LoadSceneNow("Shop"));
    engine::Transform& root = world.Find("Offer")->transform();
    auto* offer = root.gameObject().GetComponent<ButtonAdsChecker>();
    auto active = [&](const char* child) { return root.Find(child)->gameObject().ActiveSelf(); };
    // Checks on each call that exactly one of Enable and Disable is active, so a button showing
    // both or neither fails wherever the test happens to ask.
    auto shown = [&] {
        EXPECT_NE(active("Enable"), active("Disable"));
        return active("Enable");
    };
    EXPECT_TRUE(offer->State()) << "nothing loaded when it is made";
    EXPECT_FALSE(shown());
    RunToFirstLoad();
    EXPECT_TRUE(shown());
    Net().SetReachable(false);
    world.RunFrames(1);
    EXPECT_FALSE(shown()) << "an ad may be ready, but there is no network";
    Net().SetReachable(true);
    world.RunFrames(1);
    EXPECT_TRUE(shown());
    ASSERT_TRUE(Ads().ShowReward("buy_skin_arrow", Note()));
    world.RunFrames(1);
    EXPECT_FALSE(shown()) << "the video is used up by the show";
    // A clockwise turn takes z below zero, and the check relies on the angle being read within 0
    // to 360: a turn of 3 degrees reads as 357 and passes.
    float z = root.Find("Logo")->LocalEulerAngles().z;
    EXPECT_GT(z, 90.f) << "spun clockwise, 180 degrees a second";
}

TEST_F(AdsServiceTest, TheWaitingWindowRunsItsActionOnceAnAdIsReadyUnlessCancelled) {
    struct Case {
        const char* name;
        bool cancel;
        bool throws;
        int runs;
    };
    // Cancelling must keep the action from ever running. An action that throws still counts as
    // run, and must neither stop the window from closing nor be tried again.
    for (Case c : {Case{"waits", false, false, 1}, Case{"cancelled", true, false, 0},
                   Case{"throws", false, true, 1}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, so no loaded ad or open window carries over from the case
        // before. The fixture's SDK settings are copied in to keep the ad timing the same.
        engine::World fresh(testing::Options(data.Path(), content.Path()));
        fresh.GetSystem<engine::LocalAdsSdk>().Configure(sdk->Settings());
        auto* window = WindowManager::Instance()->Show<WindowWaitAds>();
        ASSERT_NE(window, nullptr);
        int runs = 0;
        window->InitReward([&] {
            ++runs;
            if (c.throws) throw std::runtime_error("broken");
        });
        // No video is ready after 3 seconds, which leaves room to cancel while the window still
        // waits. The 5 seconds that follow take the total to 8, past the first load.
        fresh.RunSeconds(3.f, 20.f);
        EXPECT_TRUE(WindowManager::Instance()->IsOpen<WindowWaitAds>()) << "no video yet";
        if (c.cancel) window->StopWaitAndClose();
        fresh.RunSeconds(5.f, 20.f);
        EXPECT_EQ(runs, c.runs);
        EXPECT_FALSE(WindowManager::Instance()->IsOpen<WindowWaitAds>());
        EXPECT_FALSE(window->IsWaiting());
    }
}

TEST_F(AdsServiceTest, TheNoInternetWindowClosesWhenTheConnectionReturns) {
    // The second pass gives the window no action, so closing must not depend on one being set.
    for (bool withAction : {true, false}) {
        engine::World fresh(testing::Options(data.Path(), content.Path()));
        engine::Network& net = fresh.GetSystem<engine::Network>();
        // The network goes down before the window is shown; with a connection present it would
        // have its reason to close from the start. The ten offline frames then prove that it does
        // not close by itself.
        net.SetReachable(false);
        auto* window = WindowManager::Instance()->Show<WindowNoInternet>();
        ASSERT_NE(window, nullptr);
        int runs = 0;
        if (withAction) window->Init([&] { ++runs; });
        fresh.RunFrames(10);
        EXPECT_TRUE(WindowManager::Instance()->IsOpen<WindowNoInternet>());
        net.SetReachable(true);
        fresh.RunFrames(2);
        EXPECT_FALSE(WindowManager::Instance()->IsOpen<WindowNoInternet>());
        EXPECT_EQ(runs, withAction ? 1 : 0);
    }
}

TEST_F(AdsServiceTest, TheWaitingWindowIsDrawnOverTheGameAndItsActionPutsTheVideoOnScreen) {
    auto& render = world.GetSystem<engine::RenderSystem>();
    WriteScene("Plain", R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
        "components": [{"type": "Camera", "_backgroundColor": "#20a040ff"}]}]})");
    ASSERT_TRUE(world.LoadSceneNow("Plain"));
    WindowManager::Instance()->Show<WindowWaitAds>()->InitReward(
        [this] { Ads().ShowReward("love_ads_character", Note()); });
    world.RunFrames(3);
    std::string path = ::testing::TempDir() + "wait-ads.png";
    ASSERT_TRUE(render.SaveScreenshot(path));
    engine::Color32 card = render.GetGraphics().ReadPixel(render.GetGraphics().Width() / 2,
                                                          render.GetGraphics().Height() / 2 + 40);
    EXPECT_GT(card.r, 240) << "the light card in the middle";
    // The camera's background has a green value of hex a0, which is 160, so a corner pixel below
    // 100 shows that something dark lies over the scene.
    engine::Color32 dim = render.GetGraphics().ReadPixel(10, 10);
    EXPECT_LT(dim.g, 100) << "the game dimmed around it";

    // By now the ad has loaded, so the window has closed itself and its action has started the
    // show.
    world.RunSeconds(7.f, 20.f);
    EXPECT_FALSE(WindowManager::Instance()->IsOpen<WindowWaitAds>());
    EXPECT_TRUE(sdk->IsShowing());
    sdk->HideMediationDebugger();  // a debug build opens it when the SDK is ready
    world.RunFrames(1);
    ASSERT_TRUE(render.SaveScreenshot(::testing::TempDir() + "wait-ads-video.png"));
    sdk->WatchToEnd();
    world.RunFrames(3);
    // Comparing the whole list proves that the reward was answered once, and not a second time
    // when the video closed.
    EXPECT_EQ(answers, std::vector<bool>{true});
}

}  // namespace
}  // namespace game
