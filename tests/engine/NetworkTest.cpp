/*
 * Covers the reachability switch in Network, the command-line flag that presets it, and its effect
 * on an ad load in progress. The tests flip the switch by hand and collect what subscribers hear.
 * The last one drives LocalAdsSdk through simulated time, so the order of configure, initialize,
 * load and switch matters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/CommandLine.h"
#include "engine/platform/Network.h"
#include "engine/platform/ads/LocalAdsSdk.h"

namespace engine {
namespace {

TEST(Network, ChangesAreAnnouncedOnce) {
    World world;
    auto& network = Network::Get();
    std::vector<bool> seen;
    auto sub = network.Changed.Subscribe([&](bool on) { seen.push_back(on); });
    EXPECT_TRUE(network.IsReachable());
    network.SetReachable(true);
    network.SetReachable(false);
    network.SetReachable(false);
    EXPECT_STREQ(network.ConnectionName(), "offline");
    network.SetReachable(true);
    // Four calls give two announcements, because setting the state it already has is silent.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST(Network, TheFlag) {
    EXPECT_FALSE(ParseCommandLine({}, "heartbow").options.network.has_value());
    EXPECT_EQ(ParseCommandLine({"--network", "offline"}, "heartbow").options.network, false);
    EXPECT_EQ(ParseCommandLine({"--network=online"}, "heartbow").options.network, true);
    auto bad = ParseCommandLine({"--network", "wifi"}, "heartbow");
    EXPECT_NE(bad.error.find("--network: expected online or offline"), std::string::npos);
}

TEST(Network, ALoadFailsWhenTheNetworkGoesAwayWhileItRuns) {
    WorldOptions o;
    o.dataDir = ::testing::TempDir() + "network-ads";
    std::filesystem::remove(o.dataDir + "/ads.json");
    World world(o);
    auto& sdk = world.GetSystem<LocalAdsSdk>();
    AdsSettings s;
    s.RewardedUnit = "8b7a6f5e4d3c2b1a";
    // Equal minimum and maximum fix the timing: no wait to initialize, one second for a load.
    s.InitDelayMin = s.InitDelayMax = 0.f;
    s.LoadLatencyMin = s.LoadLatencyMax = 1.f;
    s.FillRate = 1.f;
    sdk.Configure(s);
    sdk.Initialize(nullptr);
    world.RunFrames(2);
    std::vector<AdErrorCode> failures;
    auto sub = sdk.Rewarded.LoadFailed.Subscribe(
        [&](const std::string&, const AdError& e) { failures.push_back(e.Code); });
    sdk.LoadRewarded(s.RewardedUnit);
    world.RunSeconds(0.5f);
    // Half a second into the one-second load; the next full second carries it past its end.
    Network::Get().SetReachable(false);
    world.RunSeconds(1.f);
    EXPECT_EQ(failures, std::vector<AdErrorCode>{AdErrorCode::NoNetwork});
    EXPECT_FALSE(sdk.IsRewardedReady(s.RewardedUnit));
}

}  // namespace
}  // namespace engine
