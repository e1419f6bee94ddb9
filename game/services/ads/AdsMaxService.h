#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/platform/ads/AdsSdk.h"
#include "game/services/ads/IAdsService.h"

namespace game {

// The build's advertising configuration, read from the resource "Settings/AdsService": the SDK key,
// the two ad units, the attribution SDK's keys and whether the player is declared age-restricted.
struct AdsServiceSettings {
    std::string SdkKey;
    std::string InterId;
    std::string RewardId;
    std::string AttributionDevKey;
    std::string AttributionAppId;
    bool AgeRestrictedUser = false;

    static constexpr const char* Resource = "Settings/AdsService";

    template <class B>
    static void Reflect(B& b) {
        b.Field("SdkKey", &AdsServiceSettings::SdkKey)
            .Field("InterId", &AdsServiceSettings::InterId)
            .Field("RewardId", &AdsServiceSettings::RewardId)
            .Field("AttributionDevKey", &AdsServiceSettings::AttributionDevKey)
            .Field("AttributionAppId", &AdsServiceSettings::AttributionAppId)
            .Field("AgeRestrictedUser", &AdsServiceSettings::AgeRestrictedUser);
    }
};

// The advertising service of the game, on the object "Ads" made by the root object: it drives the ad
// SDK's interstitial and rewarded units, keeps the interstitial cool-down, loads ads after start-up and
// again after every show or failure, starts the attribution SDK and reports everything to analytics.
// Each request is answered exactly once.
class AdsMaxService : public engine::Component, public IAdsService {
public:
    ENGINE_COMPONENT(AdsMaxService)

    void Init() override;
    bool ShowReward(const std::string& from, OnEnd onEnd) override;
    bool ShowInter(const std::string& from, OnEnd onEnd) override;
    void HoldInter(float seconds) override;
    bool IsCanShowReward() const override;
    bool ShowBanner() override;

    bool IsInitialized = false;
    bool IsInitializedSDK = false;
    bool IsLoadReady = false;

    const AdsServiceSettings& ServiceSettings() const { return _settings; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_interCoolDown", &AdsMaxService::_interCoolDown)
            .Field("_loadAdsDelay", &AdsMaxService::_loadAdsDelay)
            .Field("_rewardCloseGrace", &AdsMaxService::_rewardCloseGrace);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    // One ad unit and the request it is serving.
    struct Unit {
        Unit(engine::AdFormat format, const char* adType) : Format(format), AdType(adType) {}
        engine::AdFormat Format;
        const char* AdType;  // "interstitial" or "reward", as analytics names it
        std::string Id;
        OnEnd Callback;        // the caller of the show on screen
        bool Waiting = false;  // a show is on and has not answered yet
        double ClosedAt = -1;  // unscaled time the ad closed unanswered; negative: it has not
        std::optional<engine::AdInfo> Loaded;
        bool Ready = false;  // a loaded ad sits in the SDK, as far as its callbacks told
        int RetryAttempt = 0;
        double RetryAt = -1;  // game time of the next load after a failure; negative: none
    };

    void OnSdkReady();
    void Subscribe(Unit& unit);
    void TryFirstLoad();
    void Load(Unit& unit);
    bool Serve(Unit& unit, const std::string& from, OnEnd onEnd, const std::string& request);
    bool Refuse(Unit& unit, const std::string& from, const char* result, OnEnd& onEnd);
    void Answer(Unit& unit, bool a);
    void Watch(const Unit& unit, const char* result) const;
    void OnLoaded(Unit& unit, const engine::AdInfo& info);
    void OnLoadFailed(Unit& unit, const engine::AdError& error);
    void OnDisplayed(Unit& unit, const engine::AdInfo& info);
    void OnDisplayFailed(Unit& unit, const engine::AdInfo& info);
    void OnClicked(Unit& unit, const engine::AdInfo& info);
    void OnHidden(Unit& unit);
    void OnReward(const engine::AdInfo& info);
    engine::Routine StartAttribution();

    // Two minutes of play between interstitials: one a level at the old minute came far too often.
    float _interCoolDown = 120.f;
    double _interCoolDownTimer = 0.0;
    float _loadAdsDelay = 5.f;
    double _loadAdsTime = 0.0;  // when the first load happens, once the delay runs
    // A rewarded video that closes is answered false this long (real seconds) after, unless its reward
    // comes late; SDKs deliver the two in either order.
    float _rewardCloseGrace = 0.5f;
    std::string _bannerId;
    std::string _from;
    bool _isAdsLoaded = false;
    bool _isLoadAdsDelay = false;
    bool _notReach = false;  // the first load is waiting for the network (logged once)
    AdsServiceSettings _settings;
    Unit _inter{engine::AdFormat::Interstitial, "interstitial"};
    Unit _reward{engine::AdFormat::Rewarded, "reward"};
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace game
