/*
 * Checks the ways ad settings come in: a JSON file read directly, the same file picked up from the
 * data folder, the words of an outcome script and the --ads flag. The readers fill a struct passed
 * by the caller and return whether the input was accepted, and ReadAdsSettings adds an error text.
 * Faulty input is written to temporary files on the spot, while the good file is a fixture shared
 * by the first two tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/ads/AdsSettings.h"
#include "engine/platform/ads/LocalAdsSdk.h"

namespace engine {
namespace {

const std::string kFixture = std::string(HEARTBOW_FIXTURES_DIR) + "/ads/ads.json";

std::string WriteTemp(const std::string& name, const std::string& text) {
    std::string path = ::testing::TempDir() + name;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(path) << text;
    return path;
}

TEST(AdsSettings, TheFileSetsEveryBehaviour) {
    AdsSettings s;
    std::string error;
    ASSERT_TRUE(ReadAdsSettings(kFixture, s, error)) << error;
    EXPECT_EQ(s.InterstitialUnit, "0123456789abcdef");
    EXPECT_EQ(s.RewardedUnit, "fedcba9876543210");
    EXPECT_EQ(s.Mode, AdsMode::Instant);
    // Exact comparison is fine for these floats: 0.25, 0.5, 1.5 and 2.5 have exact binary forms.
    // Equal ends make the delay a fixed one.
    EXPECT_EQ(s.InitDelayMin, 0.25f);
    EXPECT_EQ(s.InitDelayMax, 0.25f);
    EXPECT_EQ(s.LoadLatencyMin, 1.5f);
    EXPECT_EQ(s.LoadLatencyMax, 2.5f);
    EXPECT_EQ(s.FillRate, 0.5f);
    EXPECT_EQ(s.CloseDelay, 3.f);
    EXPECT_EQ(s.RewardDelay, 7.f);
    EXPECT_EQ(s.Order, RewardOrder::AfterHidden);
    EXPECT_EQ(s.ExpiryMinutes, 30.f);
    EXPECT_EQ(s.InstantOutcome, AdShowOutcome::CloseEarly);
    EXPECT_EQ(s.Seed, 42u);
    EXPECT_EQ(s.Networks, std::vector<std::string>{"Only Network"});
    EXPECT_EQ(s.Reward.Label, "coins");
    EXPECT_EQ(s.Reward.Amount, 5);
    // ASSERT rather than EXPECT, because the next lines index into the list.
    ASSERT_EQ(s.RewardedScript.size(), 2u);
    EXPECT_FALSE(s.RewardedScript[0].Fill);
    EXPECT_EQ(s.RewardedScript[1].Show, AdShowOutcome::Watch);
    EXPECT_TRUE(s.InterstitialScript.empty());
}

TEST(AdsSettings, TheSdkReadsItFromTheDataFolder) {
    WorldOptions o;
    o.dataDir = ::testing::TempDir() + "ads-with-settings";
    std::filesystem::create_directories(o.dataDir);
    // Overwriting lets the test run again over the folder an earlier run left. The copy has to be
    // there before the SDK is fetched from the world.
    std::filesystem::copy_file(kFixture, o.dataDir + "/ads.json",
                               std::filesystem::copy_options::overwrite_existing);
    World world(o);
    auto& sdk = world.GetSystem<LocalAdsSdk>();
    EXPECT_EQ(sdk.Settings().RewardedUnit, "fedcba9876543210");
    EXPECT_EQ(sdk.Settings().Mode, AdsMode::Instant);
}

TEST(AdsSettings, AFaultyFileIsRefusedWholeWithOneLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text breaks one rule, and only part of the message is compared. The last row has a
    // valid fillRate beside a bad seed, which gives the check that nothing is kept something to
    // catch.
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"fillrate": 0.5})", "unknown setting \"fillrate\""},
        {R"({"fillRate": 1.5})", "fillRate: expected a number from 0 to 1"},
        {R"({"loadLatency": [3, 1]})", "loadLatency: expected 0 <= min <= max"},
        {R"({"mode": "loud"})", "mode: expected one of modal, instant"},
        {R"({"script": {"rewarded": ["fill", "maybe"]}})", "script: rewarded: unknown outcome \"maybe\""},
        {R"({"script": {"banner": []}})", "unknown ad format \"banner\""},
        {R"({"networks": []})", "networks: expected a non-empty list"},
        {R"({"fillRate": 0.2, "seed": -1})", "seed: expected a non-negative whole number"},
    };
    for (const Case& c : cases) {
        AdsSettings s;
        std::string error;
        // The same file is rewritten for every case; opening it for output drops the previous
        // text.
        EXPECT_FALSE(ReadAdsSettings(WriteTemp("ads-bad.json", c.text), s, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
        EXPECT_EQ(s.FillRate, AdsSettings{}.FillRate) << "nothing of a refused file is kept";
    }
    AdsSettings s;
    std::string error;
    // A missing file is not an error: the read succeeds with no message, unlike a file that is
    // there but faulty.
    EXPECT_TRUE(ReadAdsSettings(::testing::TempDir() + "no-such-ads.json", s, error));
    EXPECT_TRUE(error.empty());

    WorldOptions o;
    o.dataDir = ::testing::TempDir() + "ads-broken";
    // The folder must exist first, since an output stream creates a file but not its directories.
    std::filesystem::create_directories(o.dataDir);
    WriteTemp("ads-broken/ads.json", R"({"fillRate": "high"})");
    // Set up before the world, so that it hears whatever is logged while the settings load.
    LogCapture log;
    World world(o);
    world.GetSystem<LocalAdsSdk>();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("using the default ad settings"), std::string::npos);
}

TEST(AdsSettings, ScriptWords) {
    struct Case {
        const char* word;
        // Refused words give only the first two values; the rest keep these defaults and are not
        // compared.
        bool valid, fill = false, expire = false;
        AdShowOutcome show = AdShowOutcome::Ask;
    };
    // An ending is accepted only after "fill", it may not be empty, and case counts, so "Fill" is
    // refused.
    const Case cases[] = {
        {"fill", true, true, false, AdShowOutcome::Ask},
        {"nofill", true, false, false, AdShowOutcome::Ask},
        {"fill-then-watch", true, true, false, AdShowOutcome::Watch},
        {"fill-then-close-early", true, true, false, AdShowOutcome::CloseEarly},
        {"fill-then-click", true, true, false, AdShowOutcome::Click},
        {"fill-then-display-fail", true, true, false, AdShowOutcome::DisplayFail},
        {"fill-then-expire", true, true, true, AdShowOutcome::Ask},
        {"fill-then-", false},
        {"nofill-then-watch", false},
        {"Fill", false},
    };
    for (const Case& c : cases) {
        AdOutcome o;
        ASSERT_EQ(ParseAdOutcome(c.word, o), c.valid) << c.word;
        if (!c.valid) continue;
        EXPECT_EQ(o.Fill, c.fill) << c.word;
        EXPECT_EQ(o.Expire, c.expire) << c.word;
        EXPECT_EQ(o.Show, c.show) << c.word;
    }
}

TEST(AdsSettings, TheAdsFlag) {
    for (const char* mode : {"online", "offline", "nofill", "instant"}) {
        auto parsed = ParseCommandLine({"--ads", mode}, "heartbow");
        ASSERT_TRUE(parsed.Ok()) << parsed.error;
        AdsSettings s;
        s.Online = std::string(mode) != "online";  // so that "online" has something to change
        ASSERT_TRUE(ApplyAdsMode(parsed.options.ads, s));
        EXPECT_EQ(s.Online, std::string(mode) != "offline") << mode;
        // Comparing two truth values tests both ways: nofill must bring the rate to 0 and the
        // other three modes must not. The checks around it work alike.
        EXPECT_EQ(s.FillRate == 0.f, std::string(mode) == "nofill") << mode;
        EXPECT_EQ(s.Mode == AdsMode::Instant && s.LoadLatencyMax == 0.f, std::string(mode) == "instant")
            << mode;
    }
    auto bad = ParseCommandLine({"--ads=loud"}, "heartbow");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.error.find("--ads: expected online, offline, nofill or instant"), std::string::npos);
    AdsSettings s;
    // The mode is refused here as well, without the command line parser in front of it.
    EXPECT_FALSE(ApplyAdsMode("loud", s));
}

}  // namespace
}  // namespace engine
