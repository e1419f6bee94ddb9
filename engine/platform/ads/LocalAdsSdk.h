#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/ads/AdsOverlay.h"
#include "engine/platform/ads/AdsSdk.h"
#include "engine/platform/ads/AdsSettings.h"

namespace engine {

class Network;

// The ad SDK of this build: a local stand-in that behaves like a mediation SDK (slow initialisation,
// loads with latency, no-fill and offline failures, expiry, a full-screen ad that pauses the app) without
// any ad server. Every callback is queued and raised at the start of a later frame. Its timers run on real
// (unscaled) time, as a platform's full-screen ad does. Settings come from <data folder>/ads.json.
class LocalAdsSdk : public Subsystem, public AdsSdk {
public:
    explicit LocalAdsSdk(World& world);
    ~LocalAdsSdk() override;
    int Order() const override { return -80; }  // after input and the UI's pointer dispatch
    void BeginFrame() override;

    // Replaces the settings (before Initialize): reseeds the draws and restarts the scripts.
    void Configure(AdsSettings settings);
    const AdsSettings& Settings() const { return _settings; }

    void SetSdkKey(const std::string& key) override;
    void Initialize(InitCallback onInitialized) override;
    bool IsInitialized() const override { return _init == InitState::Done; }
    void SetHasUserConsent(bool consent) override;
    void SetIsAgeRestrictedUser(bool restricted) override;
    void SetVerboseLogging(bool on) override { _verbose = on; }
    void ShowMediationDebugger() override;
    void LoadAd(AdFormat format, const std::string& unitId) override;
    bool IsAdReady(AdFormat format, const std::string& unitId) const override;
    void ShowAd(AdFormat format, const std::string& unitId, const std::string& placement = {}) override;

    std::optional<bool> HasUserConsent() const { return _consent; }
    std::optional<bool> IsAgeRestrictedUser() const { return _ageRestricted; }
    bool VerboseLogging() const { return _verbose; }

    // The user's side of a full-screen ad, for tests and tools (the ad's buttons do the same).
    bool IsShowing() const { return _show.has_value(); }
    bool CloseButtonShown() const;
    bool RewardEarned() const { return _show && _show->earned; }
    void CloseAd();     // close now; a rewarded ad closed before its reward grants none
    void WatchToEnd();  // skip to the end: the reward (if any), then close
    void ClickAd();

    // The debugger page (also written to the log when opened).
    std::string DebuggerReport() const;
    bool DebuggerShown() const { return _debugger != nullptr; }
    void HideMediationDebugger();
    void ToggleMediationDebugger();

private:
    enum class InitState { Idle, Running, Done };
    enum class UnitState { Empty, Loading, Ready };
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        UnitState state = UnitState::Empty;
        double doneAt = 0.0;     // loading: when the answer comes
        double expiresAt = 0.0;  // ready: 0 for never
        bool noNetwork = false;
        AdOutcome outcome;
        AdInfo info;
    };
    struct Show {
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        AdInfo info;
        AdShowOutcome outcome = AdShowOutcome::Ask;
        bool displayed = false;
        double shownAt = 0.0;
        bool earned = false;
    };

    // Queues a callback for the next frame.
    void Post(std::function<void()> call);
    void DeliverDue();
    void TickInit(double now);
    void TickUnits(double now);
    void TickShow(double now);
    void FinishLoad(const std::string& id, Unit& unit, double now);
    void Display();
    void EarnReward();
    void Fail(AdFormat format, const std::string& id, AdError error, const AdInfo* info);
    Unit* FindUnit(AdFormat format, const std::string& id);
    const Unit* FindUnit(AdFormat format, const std::string& id) const;
    bool Offline() const;
    float Between(float min, float max);
    double Now() const;
    double CloseDelay() const;
    double RewardDelay() const;
    void Verbose(const std::string& line) const;

    World& _world;
    Network& _network;
    AdsSettings _settings;
    std::mt19937_64 _random;
    std::vector<std::pair<std::string, Unit>> _units;
    struct Pending {
        long frame;
        std::function<void()> call;
    };
    std::vector<Pending> _queue;
    InitState _init = InitState::Idle;
    InitCallback _onInitialized;
    std::string _sdkKey;
    std::optional<bool> _consent;
    std::optional<bool> _ageRestricted;
    bool _verbose = false;
    std::optional<Show> _show;
    std::unique_ptr<AdScreen> _screen;
    std::unique_ptr<DebuggerPage> _debugger;
    std::string _lastError = "none";
    int _impressions = 0;
    bool _userClose = false;  // pressed on the ad screen, handled at the next frame start
    bool _userClick = false;
    bool _hideDebugger = false;
    double _initStartedAt = 0.0;
    float _initDelay = 0.f;
};

}  // namespace engine
