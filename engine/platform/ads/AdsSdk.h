#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// The two full-screen ad formats the game uses, one ad unit each.
enum class AdFormat { Interstitial, Rewarded };

// Why a load or a show failed.
enum class AdErrorCode { NoFill, NoNetwork, Timeout, NotReady, AlreadyShowing, Internal };

// A loaded ad as the mediation layer describes it.
struct AdInfo {
    std::string NetworkName;
    std::string DemandSourceName;
    std::string AdUnitIdentifier;
    std::string NetworkPlacement;
    std::string Placement;  // what the game passed to the show
    double Revenue = 0.0;   // what this impression earned, once shown
};

struct AdError {
    AdErrorCode Code = AdErrorCode::Internal;
    std::string Message;
};

struct AdReward {
    std::string Label;
    int Amount = 0;
};

struct AdUnit {
    AdFormat Format = AdFormat::Interstitial;
    std::string Id;
};

// What the SDK reports once initialised: the ad units it was set up with.
struct AdsSdkConfiguration {
    std::vector<AdUnit> Units;
};

// The callbacks of one format; the first argument is always the ad unit id. The SDK raises them on the
// main thread, always on a later frame than the call that caused them.
struct AdEvents {
    Event<const std::string&, const AdInfo&> Loaded;
    Event<const std::string&, const AdError&> LoadFailed;
    Event<const std::string&, const AdInfo&> Displayed;
    Event<const std::string&, const AdInfo&> Clicked;
    Event<const std::string&, const AdInfo&> RevenuePaid;
    Event<const std::string&, const AdInfo&> Hidden;
    Event<const std::string&, const AdError&, const AdInfo&> DisplayFailed;
    Event<const std::string&, const AdReward&, const AdInfo&> ReceivedReward;  // rewarded only
};

// The ad-mediation SDK as the game's ad service sees it. The platform's SDK sits behind it; on this build
// that is the local stand-in (LocalAdsSdk).
class AdsSdk {
public:
    using InitCallback = std::function<void(const AdsSdkConfiguration&)>;

    virtual ~AdsSdk() = default;
    // The SDK of the running world.
    static AdsSdk& Get();

    virtual void SetSdkKey(const std::string& key) = 0;
    // Starts initialising; onInitialized runs on a later frame once the SDK is ready.
    virtual void Initialize(InitCallback onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual void ShowMediationDebugger() = 0;

    // At most one ad is cached per unit. A load while one is loading or loaded is ignored.
    virtual void LoadAd(AdFormat format, const std::string& unitId) = 0;
    // From Loaded until the ad is shown (or expires).
    virtual bool IsAdReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void ShowAd(AdFormat format, const std::string& unitId, const std::string& placement = {}) = 0;

    AdEvents& Events(AdFormat format) { return format == AdFormat::Interstitial ? Interstitial : Rewarded; }
    AdEvents Interstitial;
    AdEvents Rewarded;

    void LoadInterstitial(const std::string& id) { LoadAd(AdFormat::Interstitial, id); }
    void LoadRewarded(const std::string& id) { LoadAd(AdFormat::Rewarded, id); }
    bool IsInterstitialReady(const std::string& id) const { return IsAdReady(AdFormat::Interstitial, id); }
    bool IsRewardedReady(const std::string& id) const { return IsAdReady(AdFormat::Rewarded, id); }
    void ShowInterstitial(const std::string& id, const std::string& placement = {}) {
        ShowAd(AdFormat::Interstitial, id, placement);
    }
    void ShowRewarded(const std::string& id, const std::string& placement = {}) {
        ShowAd(AdFormat::Rewarded, id, placement);
    }
};

const char* AdFormatName(AdFormat format);      // "interstitial", "rewarded"
const char* AdErrorCodeName(AdErrorCode code);  // "NoFill", ...

}  // namespace engine
