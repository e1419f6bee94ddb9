#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ads/AdsSdk.h"

namespace engine {

// Modal: the ad is drawn full screen and waits for the user. Instant: no picture and no waiting; each
// show plays out on its own (for headless runs).
enum class AdsMode { Modal, Instant };
enum class RewardOrder { BeforeHidden, AfterHidden };

// What a scripted show does by itself; Ask leaves it to the user (or the test).
enum class AdShowOutcome { Ask, Watch, CloseEarly, Click, DisplayFail };

// One scripted answer of the ad server to a load, and what the ad then does when shown.
struct AdOutcome {
    bool Fill = true;
    bool Expire = false;  // the ad expires right after loading
    AdShowOutcome Show = AdShowOutcome::Ask;
};

// Reads a script word: "fill", "nofill", or "fill-then-" followed by "watch", "close-early", "click",
// "display-fail" or "expire".
bool ParseAdOutcome(std::string_view word, AdOutcome& out);

// How the local ad SDK behaves: read from <data folder>/ads.json (keys in camelCase: "fillRate",
// "loadLatency": [min, max], ...) and adjusted by the --ads flag. Times are in real seconds.
struct AdsSettings {
    std::string InterstitialUnit;
    std::string RewardedUnit;
    bool Online = true;  // whether the ad servers answer (the device's network is a separate switch)
    AdsMode Mode = AdsMode::Modal;
    float InitDelayMin = 0.3f, InitDelayMax = 2.f;
    float InitOfflineDelay = 5.f;  // initialising without network succeeds this late; negative: never
    float LoadLatencyMin = 0.5f, LoadLatencyMax = 3.f;
    float OfflineFailDelay = 0.2f;
    float FillRate = 0.9f;
    float DisplayFailRate = 0.f;
    float CloseDelay = 5.f;    // until the close button appears
    float RewardDelay = 10.f;  // until a rewarded ad grants its reward
    RewardOrder Order = RewardOrder::BeforeHidden;
    float ExpiryMinutes = 0.f;                            // 0: loaded ads never expire
    AdShowOutcome InstantOutcome = AdShowOutcome::Watch;  // what a show does by itself in instant mode
    uint64_t Seed = 1;
    std::vector<std::string> Networks = {"Stand-in Exchange", "Local Demo Network", "Test Bidder"};
    float RevenueMin = 0.001f, RevenueMax = 0.02f;
    AdReward Reward{"reward", 1};
    // Scripted outcomes, taken in order by loads of that format before any random draw.
    std::deque<AdOutcome> InterstitialScript;
    std::deque<AdOutcome> RewardedScript;

    std::deque<AdOutcome>& Script(AdFormat f) {
        return f == AdFormat::Interstitial ? InterstitialScript : RewardedScript;
    }
    const std::string& Unit(AdFormat f) const {
        return f == AdFormat::Interstitial ? InterstitialUnit : RewardedUnit;
    }
};

// Reads a settings file over the defaults in out. False with one error line when the file exists but is
// not valid (out is then untouched); a missing file is not an error and leaves out as it was.
bool ReadAdsSettings(const std::string& path, AdsSettings& out, std::string& error);
// Applies a --ads value: online, offline, nofill or instant. False for any other word.
bool ApplyAdsMode(std::string_view mode, AdsSettings& settings);

}  // namespace engine
