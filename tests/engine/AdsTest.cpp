/*
 * Drives the local ad SDK through simulated seconds and compares the exact order of what it
 * reports. The fixture pins the delays, subscribes to the events of both formats and writes them
 * into one journal together with the application's pauses and resumes. A test usually initialises,
 * loads, shows and ends an ad, running the world between the steps because answers come on later
 * frames. Taking the journal empties it, so each comparison covers only what happened since the
 * last one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Network.h"
#include "engine/platform/ads/LocalAdsSdk.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

const std::string kInter = "1a2b3c4d5e6f7a8b";
const std::string kReward = "8b7a6f5e4d3c2b1a";

// Writes every pause and resume into the same journal as the ad callbacks.
class PauseProbe : public Component {
public:
    // Has to be set before the first pause arrives, as the handler writes through it unchecked;
    // the fixture does so as it adds the component.
    std::vector<std::string>* out = nullptr;
    void OnApplicationPause(bool paused) override { out->push_back(paused ? "pause" : "resume"); }
};

// A world with the local SDK set up for tests (an empty data folder, so no ads.json of the user's), and a
// journal of every callback with the frame it came in.
class AdsTest : public ::testing::Test {
protected:
    static WorldOptions Options() {
        WorldOptions o;
        o.width = 640;
        o.height = 360;
        o.dataDir = ::testing::TempDir() + "ads-no-settings";
        // Removing a file that does not exist is no error, so this also works on the first run.
        std::filesystem::remove(o.dataDir + "/ads.json");
        return o;
    }

    static AdsSettings Settings() {
        AdsSettings s;
        s.InterstitialUnit = kInter;
        s.RewardedUnit = kReward;
        // Equal ends take the chance out of the delays, so tests can check just before and just
        // after: 0.5 seconds for initialisation and 1 second for a load.
        s.InitDelayMin = s.InitDelayMax = 0.5f;
        s.LoadLatencyMin = s.LoadLatencyMax = 1.f;
        s.FillRate = 1.f;
        // The close button comes at 2 seconds and the reward at 4, which leaves a stretch between
        // them where an ad can be closed without earning anything.
        s.CloseDelay = 2.f;
        s.RewardDelay = 4.f;
        return s;
    }

    AdsTest() {
        sdk.Configure(Settings());
        GameObject::Create("Probe")->AddComponent<PauseProbe>()->out = &journal;
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
            AdEvents& e = sdk.Events(f);
            std::string name = AdFormatName(f);
            // Captures a copy of the name, and the handlers below copy note in turn, because they
            // outlive this pass of the loop. The format goes last, as in "LoadFailed NoFill
            // rewarded".
            auto note = [this, name](std::string what) { journal.push_back(what + " " + name); };
            subs.push_back(e.Loaded.Subscribe([=](const std::string&, const AdInfo&) { note("Loaded"); }));
            subs.push_back(e.LoadFailed.Subscribe([=](const std::string&, const AdError& err) {
                note(std::string("LoadFailed ") + AdErrorCodeName(err.Code));
            }));
            subs.push_back(
                e.Displayed.Subscribe([=](const std::string&, const AdInfo&) { note("Displayed"); }));
            subs.push_back(e.Clicked.Subscribe([=](const std::string&, const AdInfo&) { note("Clicked"); }));
            subs.push_back(e.RevenuePaid.Subscribe([=](const std::string&, const AdInfo& info) {
                EXPECT_GT(info.Revenue, 0.0);
                note("RevenuePaid");
            }));
            subs.push_back(e.Hidden.Subscribe([=](const std::string&, const AdInfo&) { note("Hidden"); }));
            subs.push_back(
                e.DisplayFailed.Subscribe([=](const std::string&, const AdError& err, const AdInfo&) {
                    note(std::string("DisplayFailed ") + AdErrorCodeName(err.Code));
                }));
            subs.push_back(
                e.ReceivedReward.Subscribe([=](const std::string&, const AdReward& r, const AdInfo&) {
                    EXPECT_EQ(r.Amount, 1);
                    note("ReceivedReward");
                }));
        }
    }

    void Initialise() {
        bool done = false;
        sdk.Initialize([&](const AdsSdkConfiguration&) { done = true; });
        // Runs past the 0.5 second delay. A failed ASSERT leaves only this helper, so the calling
        // test would still go on.
        world.RunSeconds(0.6f);
        ASSERT_TRUE(done);
    }

    // Loads the rewarded unit and runs until the SDK answered.
    void LoadRewarded() {
        sdk.LoadRewarded(kReward);
        // The answer comes after 1 second, so a loaded ad is already about 0.2 seconds old on
        // return, which counts in the expiry test.
        world.RunSeconds(1.2f);
    }

    // Returns the entries and leaves the journal empty; some tests call it only to drop what they
    // do not compare.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // Presses and releases the pointer on the middle of a UI object, through the input system.
    void Tap(GameObject& go) {
        // Measured once before the press, so the object is not touched again if the tap makes it
        // go away.
        Rect r = UiSystem::ScreenBounds(go.transform(), go.GetComponent<RectTransform>()->GetRect());
        auto& input = world.GetSystem<InputSystem>();
        for (auto kind : {InputAction::Kind::PointerDown, InputAction::Kind::PointerUp}) {
            InputAction a;
            a.kind = kind;
            a.position = RectCenter(r);
            input.Push(a);
            // A frame runs after each action, so the press and the release reach the UI on
            // separate frames.
            world.Step(1.f / 60.f);
        }
    }

    // The order of these members matters: sdk refers to a system inside world, so world is built
    // first. The subscriptions come last and are therefore dropped first, while the journal and
    // the SDK they use still exist.
    World world{Options()};
    LocalAdsSdk& sdk = world.GetSystem<LocalAdsSdk>();
    std::vector<std::string> journal;
    std::vector<Subscription> subs;
};

TEST_F(AdsTest, InitialisationFinishesOnALaterFrameAfterItsDelay) {
    struct Case {
        const char* name;
        bool online;
        float early, late;  // not done after early seconds, done after late
    };
    // The times bracket the answer: 0.5 seconds lies between 0.4 and 0.6, and the offline answer
    // has to fall between 4.5 and 5.1. Being offline delays initialisation but does not stop it
    // from finishing.
    for (const Case& c :
         {Case{"online", true, 0.4f, 0.6f}, Case{"offline waits its timeout", false, 4.5f, 5.1f}}) {
        // A world of its own for each case, so that the SDK starts out uninitialised both times.
        World w(Options());
        auto& s = w.GetSystem<LocalAdsSdk>();
        s.Configure(Settings());
        w.GetSystem<Network>().SetReachable(c.online);
        std::vector<AdUnit> units;
        bool done = false;
        s.Initialize([&](const AdsSdkConfiguration& config) {
            done = true;
            units = config.Units;
        });
        EXPECT_FALSE(done) << c.name;
        w.RunSeconds(c.early);
        EXPECT_FALSE(done || s.IsInitialized()) << c.name;
        // Only the difference is run, so the total since Initialize is c.late: 0.4 + 0.2 = 0.6.
        w.RunSeconds(c.late - c.early);
        EXPECT_TRUE(done && s.IsInitialized()) << c.name;
        ASSERT_EQ(units.size(), 2u) << c.name;
        EXPECT_EQ(units[1].Id, kReward);
        EXPECT_EQ(units[1].Format, AdFormat::Rewarded);
    }
}

TEST_F(AdsTest, LoadsAnswerOnALaterFrame) {
    struct Case {
        const char* name;
        float fillRate;
        bool serversOnline, networkOnline;
        float latency;
        std::string answer;
        bool ready;
    };
    // A load that cannot reach the network fails after about 0.2 seconds instead of waiting the
    // full load latency; no fill takes as long as a fill.
    const Case cases[] = {
        {"fill", 1.f, true, true, 1.f, "Loaded rewarded", true},
        {"no fill", 0.f, true, true, 1.f, "LoadFailed NoFill rewarded", false},
        {"no network", 1.f, true, false, 0.2f, "LoadFailed NoNetwork rewarded", false},
        {"servers unreachable", 1.f, false, true, 0.2f, "LoadFailed NoNetwork rewarded", false},
    };
    Initialise();
    for (const Case& c : cases) {
        AdsSettings s = Settings();
        s.FillRate = c.fillRate;
        s.Online = c.serversOnline;
        // Each round has to begin with an empty unit: the first row ends with an ad ready and the
        // second expects none.
        sdk.Configure(s);
        Initialise();
        world.GetSystem<Network>().SetReachable(c.networkOnline);
        sdk.LoadRewarded(kReward);
        EXPECT_TRUE(journal.empty()) << c.name << ": answered inside the call";
        // For a latency of 1 second the journal must be silent at 0.9 and hold the answer by 1.2;
        // for 0.2 the two checks fall at 0.1 and 0.4.
        world.RunSeconds(c.latency - 0.1f);
        EXPECT_TRUE(journal.empty()) << c.name << ": answered before its latency";
        world.RunSeconds(0.3f);
        EXPECT_EQ(Take(), std::vector<std::string>{c.answer}) << c.name;
        EXPECT_EQ(sdk.IsRewardedReady(kReward), c.ready) << c.name;
        EXPECT_FALSE(sdk.IsInterstitialReady(kReward)) << "a unit belongs to one format";
    }
}

TEST_F(AdsTest, LoadsBeforeInitialisationOrOfUnknownUnitsFail) {
    // This failure is reported while Initialise runs the world and stays in the journal until the
    // Take below.
    sdk.LoadRewarded(kReward);
    Initialise();
    sdk.LoadRewarded("0000000000000000");
    // A known id asked for in the wrong format fails like an unknown one, and the failure is
    // reported under the format of the call, not of the unit.
    sdk.LoadInterstitial(kReward);
    world.RunFrames(2);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"LoadFailed Internal rewarded", "LoadFailed Internal rewarded",
                                        "LoadFailed Internal interstitial"}));
}

TEST_F(AdsTest, ALoadedAdExpiresSilently) {
    AdsSettings s = Settings();
    // The setting is in minutes, so this is 2 seconds.
    s.ExpiryMinutes = 2.f / 60.f;
    sdk.Configure(s);
    Initialise();
    LoadRewarded();
    EXPECT_TRUE(sdk.IsRewardedReady(kReward));
    // The ad is about 0.2 seconds old here, so it is checked at about 1.7 seconds, still ready,
    // and at about 2.7, gone.
    world.RunSeconds(1.5f);
    EXPECT_TRUE(sdk.IsRewardedReady(kReward));
    world.RunSeconds(1.f);
    EXPECT_FALSE(sdk.IsRewardedReady(kReward));
    // No event tells of the expiry, so a caller learns of it only by asking whether the unit is
    // ready.
    EXPECT_EQ(Take(), std::vector<std::string>{"Loaded rewarded"});
    LoadRewarded();  // the unit is empty again, so a new load goes out
    EXPECT_EQ(Take(), std::vector<std::string>{"Loaded rewarded"});
}

TEST_F(AdsTest, ShowsThatCannotStartFailToDisplayOnALaterFrame) {
    Initialise();
    sdk.ShowRewarded(kReward, "skip_level");
    EXPECT_TRUE(journal.empty());
    world.RunFrames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"DisplayFailed NotReady rewarded"});

    sdk.LoadInterstitial(kInter);
    // Both loads take 1 second, so the time run in this helper brings in the interstitial too.
    LoadRewarded();
    Take();
    sdk.ShowRewarded(kReward);
    // Asked for in the same frame as the rewarded ad: the first call gets the screen and this one
    // is refused.
    sdk.ShowInterstitial(kInter);
    world.RunFrames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"pause", "Displayed rewarded", "RevenuePaid rewarded",
                                                "DisplayFailed AlreadyShowing interstitial"}));
    EXPECT_TRUE(sdk.IsInterstitialReady(kInter)) << "a refused show keeps its ad";
    EXPECT_FALSE(sdk.IsRewardedReady(kReward)) << "a show uses its ad up";
}

TEST_F(AdsTest, RewardedWatchedToTheEndThenClosedWithItsButton) {
    Initialise();
    LoadRewarded();
    Take();
    sdk.ShowRewarded(kReward, "level_chest");
    // One second is enough for the ad to open but short of the 2 second close delay.
    world.RunSeconds(1.f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"pause", "Displayed rewarded", "RevenuePaid rewarded"}));
    EXPECT_NE(world.Find("TestAdScreen"), nullptr);
    EXPECT_EQ(world.Find(AdScreen::CloseButtonName), nullptr) << "no close button before its delay";
    // Now at 4.2 seconds, past both the close button at 2 and the reward at 4. The reward comes
    // while the ad is still on screen.
    world.RunSeconds(3.2f);
    EXPECT_TRUE(sdk.RewardEarned());
    EXPECT_EQ(Take(), std::vector<std::string>{"ReceivedReward rewarded"});
    GameObject* close = world.Find(AdScreen::CloseButtonName);
    ASSERT_NE(close, nullptr);
    Tap(*close);
    world.RunFrames(2);
    // The game is resumed before Hidden is reported, so handlers of Hidden run in a game that is
    // no longer paused.
    EXPECT_EQ(Take(), (std::vector<std::string>{"resume", "Hidden rewarded"}));
    EXPECT_FALSE(sdk.IsShowing());
    EXPECT_EQ(world.Find("TestAdScreen"), nullptr);
}

TEST_F(AdsTest, HowARewardedShowEndsDecidesTheReward) {
    struct Case {
        const char* name;
        RewardOrder order;
        float watch;    // seconds on screen before the action
        bool toTheEnd;  // else closed early
        std::vector<std::string> end;
    };
    // Closing at 2.5 seconds falls after the button appears and before the reward is due. The
    // order setting moves only the reward; resume still comes right before Hidden.
    const Case cases[] = {
        {"closed early", RewardOrder::BeforeHidden, 2.5f, false, {"resume", "Hidden rewarded"}},
        {"watched to the end",
         RewardOrder::BeforeHidden,
         0.5f,
         true,
         {"ReceivedReward rewarded", "resume", "Hidden rewarded"}},
        {"reward after hidden",
         RewardOrder::AfterHidden,
         0.5f,
         true,
         {"resume", "Hidden rewarded", "ReceivedReward rewarded"}},
    };
    for (const Case& c : cases) {
        AdsSettings s = Settings();
        s.Order = c.order;
        sdk.Configure(s);
        Initialise();
        LoadRewarded();
        sdk.ShowRewarded(kReward);
        world.RunSeconds(c.watch);
        // Drops the load and opening entries, so that only the ending is compared.
        Take();
        for (int twice = 0; twice < 2; ++twice)  // a second close does nothing more
            c.toTheEnd ? sdk.WatchToEnd() : sdk.CloseAd();
        // Runs well past the 4 second reward time, so a reward that still came after an early
        // close would show up.
        world.RunSeconds(5.f);
        EXPECT_EQ(Take(), c.end) << c.name;
    }
}

TEST_F(AdsTest, TappingTheAdCountsAClick) {
    Initialise();
    sdk.LoadInterstitial(kInter);
    world.RunSeconds(1.2f);
    sdk.ShowInterstitial(kInter, "level");
    world.RunFrames(2);
    Take();
    Tap(*world.Find(AdScreen::BodyName));
    world.RunFrames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"Clicked interstitial"});
    // A click leaves the ad open; it does not end the show.
    EXPECT_TRUE(sdk.IsShowing());
}

TEST_F(AdsTest, ScriptedOutcomesComeInOrder) {
    AdsSettings s = Settings();
    // Applied on top of the fixture's settings; it takes the load latency to 0, which is why a few
    // frames per round are enough below.
    ASSERT_TRUE(ApplyAdsMode("instant", s));
    for (const char* word : {"nofill", "fill-then-close-early", "fill", "fill-then-display-fail",
                             "fill-then-click", "fill-then-expire"}) {
        AdOutcome o;
        ASSERT_TRUE(ParseAdOutcome(word, o)) << word;
        s.RewardedScript.push_back(o);
    }
    sdk.Configure(s);
    Initialise();
    std::vector<std::vector<std::string>> rounds;
    // Each load uses up the next scripted outcome, so the number of rounds has to match the six
    // words above.
    for (int i = 0; i < 6; ++i) {
        sdk.LoadRewarded(kReward);
        world.RunFrames(3);
        // Rounds 0 and 5 have no ad ready at this point; showing anyway would add a "DisplayFailed
        // NotReady" entry to them.
        if (sdk.IsRewardedReady(kReward)) sdk.ShowRewarded(kReward);
        world.RunFrames(4);
        rounds.push_back(Take());
    }
    using V = std::vector<std::string>;
    EXPECT_EQ(rounds[0], V{"LoadFailed NoFill rewarded"});
    EXPECT_EQ(rounds[1], (V{"Loaded rewarded", "pause", "Displayed rewarded", "RevenuePaid rewarded",
                            "resume", "Hidden rewarded"}));
    // A plain "fill" names no ending, and instant mode here plays it as watched to the end, reward
    // included.
    EXPECT_EQ(rounds[2], (V{"Loaded rewarded", "pause", "Displayed rewarded", "RevenuePaid rewarded",
                            "ReceivedReward rewarded", "resume", "Hidden rewarded"}));
    // The ad never opened, so there is no pause and no resume around the failure.
    EXPECT_EQ(rounds[3], (V{"Loaded rewarded", "DisplayFailed Internal rewarded"}));
    EXPECT_EQ(rounds[4], (V{"Loaded rewarded", "pause", "Displayed rewarded", "RevenuePaid rewarded",
                            "Clicked rewarded", "ReceivedReward rewarded", "resume", "Hidden rewarded"}));
    EXPECT_EQ(rounds[5], V{"Loaded rewarded"}) << "expired before it could be shown";
    EXPECT_EQ(world.Find("TestAdScreen"), nullptr) << "instant mode draws nothing";
}

TEST_F(AdsTest, MediationDebuggerListsStateFlagsUnitsAndTheLastError) {
    AdsSettings s = Settings();
    // With nothing ever filled, the load below is sure to fail and gives the report its last
    // error.
    s.FillRate = 0.f;
    sdk.Configure(s);
    Initialise();
    // Only consent is set, so the report must tell a flag set to no from one that was not set at
    // all.
    sdk.SetHasUserConsent(false);
    sdk.LoadRewarded(kReward);
    world.RunSeconds(1.2f);
    // Begins after the failed load, so the line looked for below has to come from the debugger
    // calls and not from the failure itself.
    LogCapture log;
    sdk.ShowMediationDebugger();
    std::string report = sdk.DebuggerReport();
    for (const std::string& part :
         std::vector<std::string>{"SDK: initialised", "User consent: no", "Age-restricted user: not set",
                                  "rewarded " + kReward + ": empty", "interstitial " + kInter + ": empty",
                                  "Last error: load rewarded " + kReward + ": NoFill"})
        EXPECT_NE(report.find(part), std::string::npos) << part << "\nin\n" << report;
    EXPECT_TRUE(log.Contains("Last error: load rewarded"));
    // The debugger's object is looked for after a frame has run, both when it opens and when the
    // toggle closes it.
    world.RunFrames(1);
    EXPECT_NE(world.Find("MediationDebugger"), nullptr);
    sdk.ToggleMediationDebugger();
    world.RunFrames(1);
    EXPECT_EQ(world.Find("MediationDebugger"), nullptr);
}

TEST_F(AdsTest, TheTestAdIsDrawnOverEverything) {
    auto& render = world.GetSystem<RenderSystem>();
    Initialise();
    LoadRewarded();
    sdk.ShowRewarded(kReward);
    // Past the 2 second close delay, so the picture is taken with the close button up.
    world.RunSeconds(2.5f);
    ASSERT_TRUE(sdk.CloseButtonShown());
    std::string path = ::testing::TempDir() + "test-ad.png";
    ASSERT_TRUE(render.SaveScreenshot(path));
    Color32 body = render.GetGraphics().ReadPixel(320, 120);  // below the title, inside the pink card
    // Limits instead of exact values leave room for small differences in drawing: much red with
    // less green for the card, little red for the backdrop.
    EXPECT_GT(body.r, 200);
    EXPECT_LT(body.g, 130);
    // Close to the left edge at half the 360 pixel height, outside the card, where the backdrop
    // must hide the game.
    Color32 backdrop = render.GetGraphics().ReadPixel(20, 180);
    EXPECT_LT(backdrop.r, 40);
    // A rough lower limit in bytes, enough to catch an empty or cut-off image file.
    EXPECT_TRUE(std::filesystem::file_size(path) > 1000);
}

}  // namespace
}  // namespace engine
