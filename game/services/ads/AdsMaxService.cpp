/*
 * Loads, shows and reports interstitial and rewarded ads through the ads SDK. Awake reads the
 * settings and starts the SDK; once that is ready, OnSdkReady subscribes both units, and Update
 * makes the first load, retries failed ones and settles rewarded videos closed without pay. A show
 * request ends in Refuse, which answers no at once, or in Serve, which stores the callback until
 * an SDK event or a timeout reaches Answer. Each format has one Unit holding its load state and
 * its single waiting request.
 */
#include "game/services/ads/AdsMaxService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Network.h"
#include "engine/platform/ads/AttributionSdk.h"
#include "engine/platform/ads/LocalAdsSdk.h"
#include "game/core/GameMaster.h"
#include "game/core/LevelStatistics.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/SceneAnalyticsService.h"
#include "game/core/SceneManager.h"
#include "game/core/data/Settings.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AdsMaxService);

namespace {

using engine::AdFormat;
using engine::AdInfo;

// Gives null without a game master or its data; both switches below then read as off.
const data::Settings* GameSettings() {
    GameMaster* gm = GameMaster::Instance();
    return gm && gm->Data() ? gm->Data()->LoadData<data::Settings>() : nullptr;
}

bool IsDebug() {
    const data::Settings* s = GameSettings();
    return s && s->IsDebug();
}

bool AdsEnable() {
    const data::Settings* s = GameSettings();
    return s && s->AdsEnable();
}

// This clock drives the cooldown, the first load delay and the retries; the grace after closing
// uses unscaled time instead.
double Now() {
    return engine::Time::GameTimePrecise();
}

bool IsReachable() {
    return engine::Network::Get().IsReachable();
}

EventParams Describe(const AdInfo& info) {
    return {{"NetworkName", info.NetworkName},
            {"DspName", info.DemandSourceName},
            {"AdUnitIdentifier", info.AdUnitIdentifier},
            {"NetworkPlacement", info.NetworkPlacement},
            {"Placement", info.Placement}};
}

void Scene(const std::string& name, const EventParams& params = {}) {
    SceneAnalyticsService::Send(name, params);
}

EventParams AdParams(const char* adType, const std::string& placement, const char* result) {
    return {{"ad_type", std::string(adType)},
            {"placement", placement},
            {"result", std::string(result)},
            {"connection", IsReachable()}};
}

// The navigation event names of one format's SDK callbacks.
struct CallbackNames {
    const char* Loaded;
    const char* Displayed;
    const char* DisplayFailed;
    const char* Clicked;
};

const CallbackNames& Names(AdFormat format) {
    static const CallbackNames inter{"OnInterstitialLoadedEvent", "OnInterstitialDisplayedEvent",
                                     "OnInterstitialAdFailedToDisplayEvent", "OnInterstitialClickedEvent"};
    static const CallbackNames reward{"OnRewardedAdLoadedEvent", "OnRewardedAdDisplayedEvent",
                                      "OnRewardedAdFailedToDisplayEvent", "OnRewardedAdClickedEvent"};
    return format == AdFormat::Interstitial ? inter : reward;
}

std::string Finish(const char* name) {
    return std::string(name) + "_finish";
}

}  // namespace

void AdsMaxService::Awake() {
    // The object outlives scene changes, and with it the SDK subscriptions, the timers and a
    // request still waiting.
    gameObject().SetDontDestroyOnLoad(true);
    if (!engine::Resources::Exists(AdsServiceSettings::Resource))
        engine::Log::Warning("Ads: this build has no ad settings; the SDK gets no key and no ad units");
    else if (!engine::Resources::LoadRecord(AdsServiceSettings::Resource, _settings))
        _settings = {};
    // The ids must be in place before anything loads, because the event handlers compare incoming
    // ids with them.
    _inter.Id = _settings.InterId;
    _reward.Id = _settings.RewardId;
    // Systems are made now, never from inside an SDK callback that runs while the systems step.
    engine::AdsSdk& sdk = engine::AdsSdk::Get();
    engine::AttributionSdk::Get();
    engine::Network::Get();
    // The local SDK plays the mediation dashboard, which knows this build's units; its own ad settings
    // (ads.json in the data folder) may name others.
    if (auto* local = dynamic_cast<engine::LocalAdsSdk*>(&sdk)) {
        engine::AdsSettings s = local->Settings();
        // The local SDK takes this build's units only when it names neither; one name of its own
        // is enough to leave its settings alone.
        if (s.InterstitialUnit.empty() && s.RewardedUnit.empty()) {
            s.InterstitialUnit = _inter.Id;
            s.RewardedUnit = _reward.Id;
            local->Configure(std::move(s));
        }
    }
    // The cooldown runs from waking, so an interstitial asked for before it has passed is refused.
    _interCoolDownTimer = Now() + _interCoolDown;
    Init();
}

void AdsMaxService::Init() {
    if (IsInitialized) return;
    IsInitialized = true;
    engine::AdsSdk& sdk = engine::AdsSdk::Get();
    // The SDK may finish after this component is gone, so the callback holds a Ref and checks it
    // before use.
    engine::Ref<AdsMaxService> self(this);
    // The key and the age flag are handed over before Initialize, so that it starts with them.
    sdk.SetSdkKey(_settings.SdkKey);
    sdk.SetIsAgeRestrictedUser(_settings.AgeRestrictedUser);
    sdk.SetVerboseLogging(false);
    sdk.Initialize([self](const engine::AdsSdkConfiguration&) {
        if (self) self->OnSdkReady();
    });
}

void AdsMaxService::OnSdkReady() {
    IsInitializedSDK = true;
    engine::AdsSdk& sdk = engine::AdsSdk::Get();
    if (IsDebug()) {
        sdk.ShowMediationDebugger();
        sdk.SetVerboseLogging(true);
    }
    Subscribe(_inter);
    Subscribe(_reward);
    sdk.SetHasUserConsent(
        PlayerPrefsHelper::LoadDefault(PlayerPrefsHelper::PlayerPrefsType::Agreement, false));
    // Raised only after subscribing and passing on the consent: TryFirstLoad waits for it, so no
    // load result arrives unheard.
    IsLoadReady = true;
    StartRoutine(StartAttribution());
}

// Events come per format, so each handler drops those of other ad units by id. The handlers keep
// this and a pointer to the unit, so the unit has to stay in place while the subscriptions live.
void AdsMaxService::Subscribe(Unit& unit) {
    engine::AdEvents& e = engine::AdsSdk::Get().Events(unit.Format);
    Unit* u = &unit;
    auto mine = [u](const std::string& id) { return id == u->Id; };
    _subscriptions.push_back(e.Loaded.Subscribe([this, u, mine](const std::string& id, const AdInfo& info) {
        if (mine(id)) OnLoaded(*u, info);
    }));
    _subscriptions.push_back(
        e.LoadFailed.Subscribe([this, u, mine](const std::string& id, const engine::AdError& error) {
            if (mine(id)) OnLoadFailed(*u, error);
        }));
    _subscriptions.push_back(
        e.Displayed.Subscribe([this, u, mine](const std::string& id, const AdInfo& info) {
            if (mine(id)) OnDisplayed(*u, info);
        }));
    _subscriptions.push_back(e.DisplayFailed.Subscribe(
        [this, u, mine](const std::string& id, const engine::AdError&, const AdInfo& info) {
            if (mine(id)) OnDisplayFailed(*u, info);
        }));
    _subscriptions.push_back(e.Clicked.Subscribe([this, u, mine](const std::string& id, const AdInfo& info) {
        if (mine(id)) OnClicked(*u, info);
    }));
    _subscriptions.push_back(e.Hidden.Subscribe([this, u, mine](const std::string& id, const AdInfo&) {
        if (mine(id)) OnHidden(*u);
    }));
    if (unit.Format == AdFormat::Rewarded) {
        _subscriptions.push_back(e.RevenuePaid.Subscribe([](const std::string&, const AdInfo&) {}));
        _subscriptions.push_back(e.ReceivedReward.Subscribe(
            [this, mine](const std::string& id, const engine::AdReward&, const AdInfo& info) {
                if (mine(id)) OnReward(info);
            }));
    }
}

engine::Routine AdsMaxService::StartAttribution() {
    engine::AttributionSdk& attribution = engine::AttributionSdk::Get();
    attribution.SetDebug(IsDebug());
    engine::Log::Info("Ads: initialising the attribution SDK");
    co_await engine::Wait(0.5f);
    engine::AttributionListener listener{
        [](const std::map<std::string, std::string>& data) {
            engine::Log::Info(engine::Str("Ads: attribution conversion data (", data.size(), " values)"));
        },
        [](const std::string& error) {
            engine::Log::Info("Ads: attribution conversion data failed: " + error);
        }};
    attribution.Init(_settings.AttributionDevKey, _settings.AttributionAppId, std::move(listener));
    attribution.Start();
    engine::Log::Info("Ads: attribution SDK running");
}

void AdsMaxService::Update() {
    TryFirstLoad();
    double now = Now();
    double real = engine::Time::UnscaledTimePrecise();
    for (Unit* unit : {&_inter, &_reward}) {
        // SDKs drop a loaded ad that waited too long without a word; that is a failed load, or a waiting
        // window would wait for a video that never comes.
        if (unit->Ready && !unit->Waiting && !engine::AdsSdk::Get().IsAdReady(unit->Format, unit->Id))
            OnLoadFailed(*unit, {engine::AdErrorCode::NoFill, "the loaded ad expired"});
        // A RetryAt of -1 means no retry is planned. It is cleared before Load, so a failure
        // reported during that call can plan the next one.
        if (unit->RetryAt >= 0 && now >= unit->RetryAt) {
            unit->RetryAt = -1;
            Load(*unit);
        }
        // The close may be reported before the reward. The request therefore stays open for the
        // grace time, in which OnReward can still answer yes.
        if (unit->Waiting && unit->ClosedAt >= 0 && real >= unit->ClosedAt + _rewardCloseGrace) {
            engine::Log::Info(
                engine::Str("Ads: the ", unit->AdType, " ad closed before it paid; answering no"));
            Answer(*unit, false);
        }
    }
}

void AdsMaxService::TryFirstLoad() {
    if (_isAdsLoaded || !IsInitializedSDK || !IsLoadReady) return;
    if (!IsReachable()) {
        // Logged once per spell without a connection, not on every frame.
        if (!std::exchange(_notReach, true)) engine::Log::Info("NotReach");
        return;
    }
    _notReach = false;
    // The delay starts on the first frame with a connection; losing the connection later does not
    // restart it.
    if (!_isLoadAdsDelay) {
        _loadAdsTime = Now() + _loadAdsDelay;
        _isLoadAdsDelay = true;
    }
    if (Now() < _loadAdsTime) return;
    engine::Log::Info("Try LoadAds");
    // This path runs once. Later loads come from a retry, a closed ad or a failed display.
    _isAdsLoaded = true;
    engine::Log::Info("LoadAds");
    Load(_inter);
    Load(_reward);
}

void AdsMaxService::Load(Unit& unit) {
    engine::AdsSdk::Get().LoadAd(unit.Format, unit.Id);
}

// Returns true when the ad was handed to the SDK, not when it was seen; the outcome comes through
// onEnd. Disabled ads and a running cooldown are refused without a video_ads_available event, the
// other refusals with one.
bool AdsMaxService::ShowInter(const std::string& from, OnEnd onEnd) {
    Scene("TryShowInter", {{"from", from}});
    if (!AdsEnable()) return Refuse(_inter, from, nullptr, onEnd);
    if (!IsInitializedSDK) return Refuse(_inter, from, "not_initialized", onEnd);
    if (_interCoolDownTimer > Now()) return Refuse(_inter, from, nullptr, onEnd);
    if (!engine::AdsSdk::Get().IsInterstitialReady(_inter.Id))
        return Refuse(_inter, from, "not_available", onEnd);
    return Serve(_inter, from, std::move(onEnd), "TryShowInter");
}

void AdsMaxService::HoldInter(float seconds) {
    // A hold can lengthen the cooldown but never shorten it: with 20 s left, 5 leaves 20 and 30
    // makes it 30.
    _interCoolDownTimer = std::max(_interCoolDownTimer, Now() + double(seconds));
}

// Rewarded videos heed neither the ads switch nor the interstitial cooldown.
bool AdsMaxService::ShowReward(const std::string& from, OnEnd onEnd) {
    Scene("TryShowReward", {{"from", from}});
    if (!IsInitializedSDK) return Refuse(_reward, from, "not_initialized", onEnd);
    if (!engine::AdsSdk::Get().IsRewardedReady(_reward.Id))
        return Refuse(_reward, from, "not_available", onEnd);
    return Serve(_reward, from, std::move(onEnd), "TryShowReward");
}

// Callers have checked readiness already; from here on the request is settled through Answer.
bool AdsMaxService::Serve(Unit& unit, const std::string& from, OnEnd onEnd, const std::string& request) {
    if (unit.Loaded) Scene(request + "_success", Describe(*unit.Loaded));
    GameMaster::SendEvent("video_ads_available", AdParams(unit.AdType, from, "success"));
    // Kept for Watch, since the SDK events arrive later and the report needs the placement asked
    // for.
    _from = from;
    // Either format restarts this cooldown, so an interstitial cannot closely follow a rewarded
    // video.
    _interCoolDownTimer = Now() + _interCoolDown;
    // An older request still unanswered gets its no now; the callback is in place before the SDK may answer.
    if (unit.Waiting) Answer(unit, false);
    unit.Callback = std::move(onEnd);
    unit.Waiting = true;
    unit.Ready = false;  // the SDK's one ad is on screen now
    // If the SDK answers inside this call, the watch event goes out before the start event below.
    engine::AdsSdk::Get().ShowAd(unit.Format, unit.Id, from);
    GameMaster::SendEvent("video_ads_started", AdParams(unit.AdType, from, "start"));
    Scene(request + "_finish");
    return true;
}

// Calls onEnd before returning, so a caller gets its no during the show call itself. A null result
// skips the analytics event.
bool AdsMaxService::Refuse(Unit& unit, const std::string& from, const char* result, OnEnd& onEnd) {
    if (result) GameMaster::SendEvent("video_ads_available", AdParams(unit.AdType, from, result));
    if (onEnd) onEnd(false);
    return false;
}

// Ends the waiting request and calls its callback at most once.
void AdsMaxService::Answer(Unit& unit, bool a) {
    unit.Waiting = false;
    // A closing time left behind would make Update answer no to the next request.
    unit.ClosedAt = -1;
    // The callback is moved out and the state cleared before the call, so the callback may itself
    // ask for another ad without its new request being wiped.
    OnEnd callback = std::exchange(unit.Callback, nullptr);
    if (!callback) return;
    // An exception from game code stops here and does not pass into the SDK's event dispatch or
    // cut Update short.
    try {
        callback(a);
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Str("Ads: the ", unit.AdType, " callback failed: ", e.what()));
    } catch (...) {
        engine::Log::Error(engine::Str("Ads: the ", unit.AdType, " callback failed"));
    }
}

// Reports how the last served ad went; the level fields are added only while there is a current
// level.
void AdsMaxService::Watch(const Unit& unit, const char* result) const {
    EventParams params = AdParams(unit.AdType, _from, result);
    SceneManager* scenes = SceneManager::Instance();
    if (const Level* level = scenes ? scenes->GetCurrentLevel() : nullptr) {
        params.emplace_back("level_loop", LevelStatistics::LevelLoop());
        params.emplace_back("level_count", LevelStatistics::LevelCount());
        // Levels are reported counting from one, so Number 0 goes out as 1.
        params.emplace_back("level_number", level->Number + 1);
        params.emplace_back("level_name", level->Id);
    }
    GameMaster::SendEvent("video_ads_watch", params);
}

void AdsMaxService::OnLoaded(Unit& unit, const AdInfo& info) {
    unit.Loaded = info;
    unit.Ready = true;
    Scene(Names(unit.Format).Loaded, Describe(info));
    // A successful load brings the next failure back to the shortest wait.
    unit.RetryAttempt = 0;
}

void AdsMaxService::OnLoadFailed(Unit& unit, const engine::AdError& error) {
    unit.Ready = false;
    ++unit.RetryAttempt;
    // The waits are 2, 4, 8, 16, 32 and then 64 s for each further failure.
    double wait = std::pow(2.0, std::min(6, unit.RetryAttempt));
    unit.RetryAt = Now() + wait;
    engine::Log::Info(engine::Str("Ads: ", unit.AdType, " load failed (", engine::AdErrorCodeName(error.Code),
                                  error.Message.empty() ? "" : ": " + error.Message, "); next try in ", wait,
                                  " s"));
}

void AdsMaxService::OnDisplayed(Unit& unit, const AdInfo& info) {
    const char* name = Names(unit.Format).Displayed;
    Scene(name, Describe(info));
    // Showing a rewarded video settles nothing; its request waits for the reward or for the grace
    // time after closing.
    if (unit.Format == AdFormat::Rewarded) {
        Scene(Finish(name));
        return;
    }
    if (!unit.Waiting) return;  // a doubled callback
    // An interstitial counts as watched once it appears, so its callback runs while the ad may
    // still be on screen.
    Answer(unit, true);
    Scene(Finish(name));
    Watch(unit, "watched");
}

void AdsMaxService::OnDisplayFailed(Unit& unit, const AdInfo& info) {
    const char* name = Names(unit.Format).DisplayFailed;
    Scene(name, Describe(info));
    Answer(unit, false);
    Scene(Finish(name));
    Watch(unit, "failed");
    // Asks for a replacement straight away, without the growing wait used after failed loads.
    Load(unit);
}

void AdsMaxService::OnClicked(Unit& unit, const AdInfo& info) {
    const char* name = Names(unit.Format).Clicked;
    Scene(name, Describe(info));
    Watch(unit, "clicked");
    Scene(Finish(name));
}

void AdsMaxService::OnHidden(Unit& unit) {
    // Only a request still open starts the grace time. An interstitial answered on display, or a
    // video that has already paid, just loads its successor.
    if (unit.Waiting) unit.ClosedAt = engine::Time::UnscaledTimePrecise();
    Load(unit);
}

void AdsMaxService::OnReward(const AdInfo& info) {
    // A repeated reward, or one arriving after the grace time has answered no, finds no waiting
    // request and pays nothing.
    if (!_reward.Waiting) {
        engine::Log::Info("Ads: a reward with no rewarded video waiting for it; ignored");
        return;
    }
    Scene("OnRewardedAdReceivedRewardEvent", Describe(info));
    Answer(_reward, true);
    Watch(_reward, "watched");
    Scene("OnRewardedAdReceivedRewardEvent_finish");
}

// The show button can rely on the same two checks ShowReward makes, though the ad may still expire
// in between.
bool AdsMaxService::IsCanShowReward() const {
    return IsInitializedSDK && engine::AdsSdk::Get().IsRewardedReady(_reward.Id);
}

// Displays nothing itself; it only tells whether ads are switched on and the SDK is ready.
bool AdsMaxService::ShowBanner() {
    return AdsEnable() && IsInitializedSDK;
}

}  // namespace game
