#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/services/ads/EmptyAdsService.h"
#include "tests/game/AdsTestSupport.h"
#include "tests/game/ArcherTestSupport.h"

namespace game {
namespace {

using testing::AdsServiceTest;

// Returns the text of the first parameter with this key. The two bracketed results keep a missing
// key or a non-text value from throwing, so a failed comparison prints what was wrong instead.
std::string Text(const EventParams& params, const std::string& key) {
    for (const auto& [k, v] : params)
        if (k == key) return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : "(not text)";
    return "(missing)";
}

TEST_F(AdsServiceTest, TheSdkIsSetUpFromTheSettingsAndToldTheStoredConsent) {
    // Both values are tried, so a fixed default in the SDK cannot pass for the stored choice.
    for (bool agreed : {false, true}) {
        // The choice is stored before the new world is built on the same data folder, because
        // start-up is where the service has to pick it up.
        PlayerPrefsHelper::Save(PlayerPrefsHelper::PlayerPrefsType::Agreement, agreed);
        engine::World fresh(testing::Options(data.Path(), content.Path()));
        auto& local = fresh.GetSystem<engine::LocalAdsSdk>();
        GameMaster::Instance();
        fresh.RunSeconds(1.f, 20.f);
        EXPECT_EQ(local.HasUserConsent(), agreed);
        EXPECT_EQ(local.IsAgeRestrictedUser(), false) << "the shipped setting";
        EXPECT_TRUE(local.IsInitialized());
        EXPECT_EQ(local.Settings().RewardedUnit, Ads().ServiceSettings().RewardId)
            << "a data folder without ads.json gets the build's units";
    }
}

TEST_F(AdsServiceTest, InterstitialsWaitTheCoolDownAfterStartAndAfterARewardedVideo) {
    // This leaves the clock at about 7 s. The later steps add 54 s and 60 s, which puts the
    // requests at 7, 61 and 121 s, on both sides of the 120 s cool-down that also applies from
    // start.
    RunToFirstLoad();
    ASSERT_TRUE(Ads().IsCanShowReward());
    EXPECT_FALSE(Ads().ShowInter("level", Note())) << "7 s after start";
    world.RunSeconds(54.f, 20.f);
    EXPECT_FALSE(Ads().ShowInter("level", Note())) << "61 s after start: two minutes of play between them";
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // The attempt itself is still journalled, as the count of two below shows; only the
    // availability event is left out. A request refused because no ad is loaded does send that
    // event, with its reason.
    EXPECT_EQ(journal.Count("video_ads_available"), 0) << "a cool-down refusal sends no availability";
    EXPECT_EQ(journal.Count("TryShowInter"), 2);

    world.RunSeconds(60.f, 20.f);  // 121 s
    EXPECT_TRUE(Ads().ShowInter("level", Note()));
    // The return value only says the request was taken. The callback's yes comes once the ad is
    // displayed, so some frames have to run first.
    world.RunFrames(3);
    EXPECT_EQ(answers.back(), true) << "answered when the interstitial is on screen";
    sdk->CloseAd();
    EXPECT_EQ(Text(journal.Last("video_ads_watch"), "placement"), "level");
    EXPECT_EQ(Text(journal.Last("video_ads_watch"), "ad_type"), "interstitial");

    world.RunSeconds(125.f, 20.f);  // the interstitial cool-down is over, and the reloads are done
    ASSERT_TRUE(Ads().ShowReward("buy_gold", Note()));
    WatchAd();
    world.RunSeconds(90.f, 20.f);
    EXPECT_FALSE(Ads().ShowInter("level", Note())) << "90 s after a rewarded video";
    // In order: two refusals in the first cool-down, the interstitial, the rewarded video, and the
    // refusal that shows the video started the cool-down again.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, true, false}));
    world.RunSeconds(31.f, 20.f);
    EXPECT_TRUE(Ads().ShowInter("level", Note())) << "121 s after it";
}

// A lost level holds the interstitials back for 30 s of play, even once the cool-down is over.
TEST_F(AdsServiceTest, NoInterstitialWithinHalfAMinuteOfALoss) {
    RunToFirstLoad();
    // Brings the clock to about 127 s, past the cool-down, so that only the hold can be the cause
    // of the refusal below.
    world.RunSeconds(120.f, 20.f);
    Ads().HoldInter(30.f);
    world.RunSeconds(29.f, 20.f);
    EXPECT_FALSE(Ads().ShowInter("level", Note())) << "29 s after the loss";
    EXPECT_TRUE(Ads().ShowReward("skip_level", Note())) << "rewarded videos stay as they are";
    WatchAd();
    // The video just watched restarted the 120 s cool-down. 200 s clears both that and the first
    // hold, so the next part tests the two new holds alone.
    world.RunSeconds(200.f, 20.f);
    Ads().HoldInter(30.f);
    Ads().HoldInter(5.f);
    // At 10 s the 5 s hold would be over but the 30 s one is not. The 21 s further down bring it
    // to 31 s, when both have ended.
    world.RunSeconds(10.f, 20.f);
    EXPECT_FALSE(Ads().ShowInter("level", Note())) << "a shorter hold does not shorten a longer one";
    world.RunSeconds(21.f, 20.f);
    EXPECT_TRUE(Ads().ShowInter("level", Note()));
}

// Twenty minutes of play from Level9 on as the game asks for ads: the "level" interstitial at every level
// start (also the retry after a loss and the city's way back), a loss now and then, a skip for a video.
// Before: a minute between interstitials and none held back after a loss; now two minutes and a 30 s hold.
int InterstitialsInTwentyMinutes(engine::World& world, AdsMaxService& ads, engine::LocalAdsSdk& sdk,
                                 bool paced, std::vector<double>* shownAt = nullptr,
                                 std::vector<double>* lostAt = nullptr) {
    // One level of the simulated session. The table below is repeated from its start until the
    // time is up; one round is 290 s of play plus 8 pauses of 6 s, or 338 s without the ads.
    struct Step {
        float play;  // seconds from this level's start to its end
        bool lost;   // lost (then retried), else won or left for the city
        bool skipForVideo;
    };
    const Step steps[] = {{48.f, false, false}, {22.f, true, false}, {41.f, false, false},
                          {35.f, false, false}, {18.f, true, true},  {52.f, false, false},
                          {30.f, true, false},  {44.f, false, false}};
    // Only the unpaced run changes the cool-down; the paced one uses the service's own value. The
    // unpaced run also skips the hold after a loss further down.
    if (!paced) testing::SetFields(ads, R"({"_interCoolDown": 60})");
    int shown = 0;
    double start = engine::Time::GameTimePrecise();
    // The time is checked only between levels, so the last one may run past twenty minutes, but no
    // level start, and so no interstitial request, comes after that.
    for (size_t i = 0; engine::Time::GameTimePrecise() - start < 20.0 * 60.0; ++i) {
        const Step& step = steps[i % std::size(steps)];
        if (ads.ShowInter("level", nullptr)) {
            ++shown;
            // The moment of the request is noted, before the ad's own five seconds, so gaps
            // between entries run from start to start.
            if (shownAt) shownAt->push_back(engine::Time::GameTimePrecise());
            world.RunFrames(2);
            world.RunSeconds(5.f, 20.f);  // the interstitial's five seconds
            sdk.CloseAd();
        }
        world.RunSeconds(step.play, 20.f);
        if (step.lost) {
            if (lostAt) lostAt->push_back(engine::Time::GameTimePrecise());
            // The hold has to begin at the loss, before the 6 s pause. After the 22 s level the
            // retry starts 6 s after the loss and is held back; the next start comes 6 + 41 + 6 =
            // 53 s after it, when the hold is over.
            if (paced) ads.HoldInter(30.f);
            if (step.skipForVideo && ads.ShowReward("skip_level", nullptr)) {
                world.RunFrames(2);
                sdk.WatchToEnd();
            }
        }
        world.RunSeconds(6.f, 20.f);  // the result window, or the failed panel, to the next start
    }
    return shown;
}

TEST_F(AdsServiceTest, TwentyMinutesOfPlayShowAnInterstitialAtMostEveryTwoMinutesAndNoneRightAfterALoss) {
    RunToFirstLoad();
    std::vector<double> shownAt, lostAt;
    int now = InterstitialsInTwentyMinutes(world, Ads(), *sdk, true, &shownAt, &lostAt);
    // With fewer than two interstitials this loop checks nothing; the lower bound at the end keeps
    // such a run from passing.
    for (size_t i = 1; i < shownAt.size(); ++i)
        EXPECT_GE(shownAt[i] - shownAt[i - 1], 120.0 - 1e-3) << "interstitial " << i;
    // Every interstitial is compared with every loss. Losses that came after it are skipped by the
    // first half of the condition.
    for (double shown : shownAt)
        for (double lost : lostAt)
            EXPECT_FALSE(shown > lost && shown - lost < 30.0) << shown << " s, lost at " << lost << " s";
    RecordProperty("interstitials_now", now);
    std::printf("interstitials in 20 minutes of play: %d now\n", now);
    // The run begins about 7 s after start, so the first interstitial can come 113 s into it and
    // the tenth at 113 + 9 * 120 = 1193 s. An eleventh does not fit into 1200 s.
    EXPECT_LE(now, 10);
    EXPECT_GE(now, 6) << "the interstitials still come";
}

// The comparison run: with a 60 s cool-down and no holds the same session must show more than the
// ten that the paced run is limited to.
TEST_F(AdsServiceTest, TwentyMinutesOfPlayBeforeThePacing) {
    RunToFirstLoad();
    int before = InterstitialsInTwentyMinutes(world, Ads(), *sdk, false);
    RecordProperty("interstitials_before", before);
    std::printf("interstitials in 20 minutes of play: %d with the old pacing\n", before);
    EXPECT_GT(before, 10);
}

TEST_F(AdsServiceTest, RewardedVideosIgnoreTheAdsSwitchAndTheCoolDown) {
    RunToFirstLoad();
    GameSettings().SetAds(false);
    EXPECT_FALSE(Ads().ShowInter("level", Note()));
    EXPECT_FALSE(Ads().ShowBanner());
    // Asked for at about 7 s with ads switched off, when the start cool-down is still running too,
    // and served all the same.
    EXPECT_TRUE(Ads().ShowReward("skip_level", Note()));
    WatchAd();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(AdsServiceTest, ARequestWithNothingReadyIsAnsweredNoAtOnceWithTheReason) {
    struct Case {
        float after;  // seconds of start-up run first
        const char* result;
    };
    // Both cases share one world and its clock, so the order counts: the SDK must still be
    // uninitialised in the first. Two seconds later it is ready, but the first load, which waits 5
    // s, has not begun.
    for (Case c : {Case{0.f, "not_initialized"}, Case{2.f, "not_available"}}) {
        SCOPED_TRACE(c.result);
        Ads();
        world.RunSeconds(c.after, 20.f);
        answers.clear();
        EXPECT_FALSE(Ads().ShowReward("level_chest", Note()));
        EXPECT_EQ(answers, std::vector<bool>{false});
        EventParams available = journal.Last("video_ads_available");
        EXPECT_EQ(Text(available, "result"), c.result);
        EXPECT_EQ(Text(available, "placement"), "level_chest");
        EXPECT_EQ(Text(available, "ad_type"), "reward");
    }
}

TEST_F(AdsServiceTest, AServedRewardedVideoReportsEachStepInOrderAndReloads) {
    StandardCatalogue();
    RunToFirstLoad();
    // Drops the start-up events, so the list compared below begins with this request.
    journal.Names.clear();
    ASSERT_TRUE(Ads().ShowReward("buy_gold", Note()));
    WatchAd();
    EXPECT_EQ(answers, std::vector<bool>{true});
    std::vector<std::string> expected = {"TryShowReward",
                                         "TryShowReward_success",
                                         "video_ads_available",
                                         "video_ads_started",
                                         "TryShowReward_finish",
                                         "OnRewardedAdDisplayedEvent",
                                         "OnRewardedAdDisplayedEvent_finish",
                                         "OnRewardedAdReceivedRewardEvent",
                                         "video_ads_watch",
                                         "OnRewardedAdReceivedRewardEvent_finish"};
    // The whole sequence is compared, so an extra, missing or moved event fails. The watch event
    // must be sent inside the reward handling, before its finish event.
    EXPECT_EQ(journal.Names, expected);
    EventParams watch = journal.Last("video_ads_watch");
    // Stops the test here if the event has another size, since the level number is read by
    // position below.
    ASSERT_EQ(watch.size(), 8u);
    EXPECT_EQ(Text(watch, "result"), "watched");
    EXPECT_EQ(Text(watch, "level_name"), "T0");
    EXPECT_EQ(std::get<int>(watch[6].second), 1) << "the level's Number plus one";
    world.RunSeconds(1.5f, 20.f);
    EXPECT_EQ(journal.Count("OnRewardedAdLoadedEvent"), 1) << "reloaded after it closed";
    EXPECT_TRUE(Ads().IsCanShowReward());
}

TEST_F(AdsServiceTest, EachRequestIsAnsweredOnceWhateverOrderOrNumberOfCallbacksTheSdkSends) {
    enum class User { Watch, CloseEarly, None };
    struct Case {
        const char* name;
        const char* script;
        engine::RewardOrder order;
        User user;
        bool answer;
    };
    const Case cases[] = {
        {"watched, reward before close", "fill", engine::RewardOrder::BeforeHidden, User::Watch, true},
        {"watched, reward after close", "fill", engine::RewardOrder::AfterHidden, User::Watch, true},
        {"closed early", "fill", engine::RewardOrder::BeforeHidden, User::CloseEarly, false},
        {"display failed", "fill-then-display-fail", engine::RewardOrder::BeforeHidden, User::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no cool-down, loaded ad or open request carries over from
        // the one before.
        engine::World fresh(testing::Options(data.Path(), content.Path()));
        auto& local = fresh.GetSystem<engine::LocalAdsSdk>();
        engine::AdsSettings s = sdk->Settings();
        s.Order = c.order;
        // Only the first load follows the script; loads after its end fill as usual.
        s.RewardedScript.resize(1);
        ASSERT_TRUE(engine::ParseAdOutcome(c.script, s.RewardedScript[0]));
        // The settings must be in place before the service starts and asks for its first ad.
        local.Configure(s);
        Ads();
        fresh.RunSeconds(7.f, 20.f);
        answers.clear();
        // True even for the display failure: the return value means the request was accepted, and
        // the outcome arrives only through the callback.
        ASSERT_TRUE(Ads().ShowReward("buy_skin_bow", Note()));
        fresh.RunFrames(2);
        if (c.user == User::Watch) local.WatchToEnd();
        if (c.user == User::CloseEarly) local.CloseAd();
        // Leaves time for a reward that the SDK reports after the ad has closed.
        fresh.RunSeconds(1.f);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        // A doubled reward from the SDK pays nothing more.
        local.Rewarded.ReceivedReward(s.RewardedUnit, s.Reward, engine::AdInfo{});
        // Run for the refused cases as well: a late reward must not add a yes after the no already
        // given.
        fresh.RunSeconds(1.f);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
    }
}

TEST_F(AdsServiceTest, ACallbackThatThrowsIsLoggedAndTheServiceGoesOn) {
    RunToFirstLoad();
    // Capturing starts after the first load, so the single error counted below can only come from
    // the show.
    engine::LogCapture log;
    ASSERT_TRUE(Ads().ShowReward("minigame_skin", [](bool) { throw std::runtime_error("broken window"); }));
    WatchAd();
    world.RunSeconds(2.f, 20.f);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("broken window"), std::string::npos);
    // The handler must reach its last event although the callback threw in the middle of it.
    EXPECT_EQ(journal.Count("OnRewardedAdReceivedRewardEvent_finish"), 1);
    EXPECT_TRUE(Ads().IsCanShowReward()) << "reloaded";
}

TEST_F(AdsServiceTest, LoadFailuresRetryAfterTwoFourEightUpToSixtyFourSeconds) {
    engine::AdOutcome noFill;
    noFill.Fill = false;
    engine::AdsSettings s = sdk->Settings();
    s.RewardedScript.assign(8, noFill);
    sdk->Configure(s);
    std::vector<double> failedAt;
    // Subscribed before the first load, so that the first failure is recorded too.
    auto sub = sdk->Rewarded.LoadFailed.Subscribe([&](const std::string&, const engine::AdError&) {
        failedAt.push_back(engine::Time::GameTimePrecise());
    });
    RunToFirstLoad();
    // The seven gaps add up to 3 + 5 + 9 + 17 + 33 + 65 + 65 = 197 s, so the eighth failure falls
    // within these 200 s and the ninth load, 65 s after it, does not.
    world.RunSeconds(200.f, 20.f);
    ASSERT_EQ(failedAt.size(), 8u);
    const double waits[] = {2, 4, 8, 16, 32, 64, 64};
    // Each gap is the retry wait plus about one second that the load itself takes. The wait
    // doubles up to 64 s and then stays there.
    for (size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(failedAt[i + 1] - failedAt[i], waits[i] + 1.0, 0.2) << "after failure " << i + 1;
    world.RunSeconds(70.f, 20.f);
    EXPECT_TRUE(Ads().IsCanShowReward()) << "the ninth load fills";
}

TEST_F(AdsServiceTest, OfflineTheFirstLoadWaitsAndLogsOnceThenLoadsWhenTheNetworkIsBack) {
    // The network goes down before the service is first asked for, so its very first load finds it
    // offline.
    Net().SetReachable(false);
    engine::LogCapture log;
    Ads();
    world.RunSeconds(20.f, 20.f);
    EXPECT_TRUE(Ads().IsInitializedSDK) << "the SDK initialises offline too, late";
    EXPECT_EQ(
        std::count_if(log.Lines().begin(), log.Lines().end(), [](auto& l) { return l.text == "NotReach"; }),
        1);
    EXPECT_FALSE(log.Contains("LoadAds"));
    EXPECT_FALSE(Ads().ShowReward("buy_building", Note()));
    EXPECT_EQ(Text(journal.Last("video_ads_available"), "result"), "not_available");
    EXPECT_EQ(journal.Last("video_ads_available").back().second, EventValue(false)) << "connection";

    Net().SetReachable(true);
    world.RunSeconds(4.5f, 20.f);
    EXPECT_FALSE(log.Contains("LoadAds")) << "the 5 s delay starts once online";
    // 6.5 s after the network came back: the 5 s delay and about one second of loading are over.
    world.RunSeconds(2.f, 20.f);
    EXPECT_TRUE(log.Contains("Try LoadAds"));
    EXPECT_TRUE(Ads().IsCanShowReward());
}

TEST_F(AdsServiceTest, TheEmptyServiceGrantsEverythingAtOnce) {
    EmptyAdsService* empty = engine::GameObject::Create("NoAds")->AddComponent<EmptyAdsService>();
    EXPECT_TRUE(empty->ShowReward("buy_gold", Note()));
    EXPECT_TRUE(empty->ShowInter("level", Note()));
    EXPECT_TRUE(empty->ShowInter("develop", nullptr));
    // Two answers for three requests, since the last one passed no callback, which must be
    // accepted. No frame runs in this test, so the answers were given during the calls.
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_TRUE(empty->IsCanShowReward());
}

}  // namespace
}  // namespace game
