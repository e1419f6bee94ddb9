/*
 * Checks that the attribution SDK answers through its callbacks on a later frame, with a status
 * when the network is reachable and a reason when it is not, and that starting it before Init
 * leaves it stopped with a logged message.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Network.h"
#include "engine/platform/ads/AttributionSdk.h"

namespace engine {
namespace {

TEST(AdsAttribution, ConversionDataArrivesOnALaterFrameOrFailsOffline) {
    for (bool online : {true, false}) {
        World world;
        Network::Get().SetReachable(online);
        auto& sdk = AttributionSdk::Get();
        std::vector<std::string> heard;
        sdk.Init("devkey0123456789abcdef", "1234567890",
                 {[&](const std::map<std::string, std::string>& data) { heard.push_back(data.at("status")); },
                  [&](const std::string& why) { heard.push_back("failed: " + why); }});
        sdk.Start();
        EXPECT_TRUE(heard.empty());
        world.RunFrames(3);
        // Comparing the whole list also catches a callback that comes twice, or both callbacks in
        // one pass.
        EXPECT_EQ(heard, std::vector<std::string>{online ? "organic" : "failed: no network"});
    }
}

TEST(AdsAttribution, StartBeforeInitIsRefused) {
    World world;
    LogCapture log;
    auto& sdk = world.GetSystem<LocalAttributionSdk>();
    sdk.Start();
    EXPECT_FALSE(sdk.Started());
    EXPECT_TRUE(log.Contains("Start before Init"));
}

}  // namespace
}  // namespace engine
