/*
 * Simulates an ad SDK as a set of timers and state machines driven from BeginFrame. Public calls
 * mostly record state: initialisation, a load per unit and at most one show. Each frame first
 * delivers the queued callbacks, then moves those states on. Results reach the game through Post,
 * so its ad handlers run from DeliverDue and not inside the call that caused them. An ad goes from
 * LoadAd through FinishLoad to ShowAd, Display and CloseAd, and the unit must be loaded again
 * after each show. Random draws share one seeded generator, so their order affects later results.
 */
#include "engine/platform/ads/LocalAdsSdk.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Network.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Infinity needs no special case in the timer checks: no clock value reaches it.
constexpr double Never = std::numeric_limits<double>::infinity();

const char* YesNo(const std::optional<bool>& flag) {
    return !flag ? "not set" : *flag ? "yes" : "no";
}

// Whole seconds left, rounded up, as a countdown shows them.
int SecondsLeft(double left) {
    // The small subtraction keeps rounding noise from adding a second: 3.0000000001 shows 3, not
    // 4. 2.3 shows 3, and a time already past shows 0.
    return std::max(0, int(std::ceil(left - 1e-9)));
}

}  // namespace

LocalAdsSdk::LocalAdsSdk(World& world) : _world(world), _network(world.GetSystem<Network>()) {
    world.GetSystem<UiSystem>();  // systems are made up front, never while frame stages run
    AdsSettings settings;
    std::string error;
    if (!ReadAdsSettings(DataFolder() + "/ads.json", settings, error))
        Log::Error(error + "; using the default ad settings");
    Configure(std::move(settings));
}

LocalAdsSdk::~LocalAdsSdk() = default;

// Rebuilds the units from scratch, so loads in progress and ready ads are dropped. A format with
// an empty id gets no unit, and loading or showing it then fails.
void LocalAdsSdk::Configure(AdsSettings settings) {
    _settings = std::move(settings);
    _random.seed(_settings.Seed);
    _units.clear();
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        const std::string& id = _settings.Unit(format);
        if (id.empty()) continue;
        Unit unit;
        unit.format = format;
        _units.push_back({id, unit});
    }
}

void LocalAdsSdk::SetSdkKey(const std::string& key) {
    _sdkKey = key;
    // Logs the length only, which keeps the key itself out of the log.
    Log::Info(Str("ads: SDK key set (", key.size(), " characters)"));
}

void LocalAdsSdk::Initialize(InitCallback onInitialized) {
    // The callback passed to this second call is dropped; the first caller's is kept.
    if (_init == InitState::Running) return Verbose("initialise while initialising: ignored");
    _onInitialized = std::move(onInitialized);
    // Already done, so TickInit skips the wait and queues the new callback at once. It is still
    // raised on a later frame.
    if (_init == InitState::Done) {
        TickInit(Now());
        return;
    }
    if (_sdkKey.empty()) Log::Warning("ads: initialising without an SDK key");
    _init = InitState::Running;
    _initStartedAt = Now();
    _initDelay = Between(_settings.InitDelayMin, _settings.InitDelayMax);
    Verbose(Str("initialising (", _initDelay, " s)"));
}

// The answer is kept for the getter and the debugger report; loading and showing do not depend on
// it.
void LocalAdsSdk::SetHasUserConsent(bool consent) {
    _consent = consent;
    Log::Info(Str("ads: user consent ", consent ? "given" : "not given"));
}

void LocalAdsSdk::SetIsAgeRestrictedUser(bool restricted) {
    _ageRestricted = restricted;
    Log::Info(Str("ads: age-restricted user ", restricted ? "yes" : "no"));
}

// An unknown unit or an uninitialised SDK is answered with LoadFailed. A unit that is loading or
// loaded gets no callback for the repeated call, so callers must not count on one answer per call.
void LocalAdsSdk::LoadAd(AdFormat format, const std::string& id) {
    Unit* unit = FindUnit(format, id);
    if (!unit) return Fail(format, id, {AdErrorCode::Internal, "unknown ad unit"}, nullptr);
    if (!IsInitialized())
        return Fail(format, id, {AdErrorCode::Internal, "the SDK is not initialised"}, nullptr);
    if (unit->state != UnitState::Empty)
        return Verbose(Str(AdFormatName(format), " ", id, ": load while ",
                           unit->state == UnitState::Loading ? "loading" : "loaded", ": ignored"));
    unit->state = UnitState::Loading;
    // Remembered for FinishLoad: a load begun offline fails even if the network returns during the
    // wait. A load begun online also fails if the network is gone when it ends.
    unit->noNetwork = Offline();
    float wait = unit->noNetwork ? _settings.OfflineFailDelay
                                 : Between(_settings.LoadLatencyMin, _settings.LoadLatencyMax);
    unit->doneAt = Now() + wait;
    Verbose(Str(AdFormatName(format), " ", id, ": loading"));
}

bool LocalAdsSdk::IsAdReady(AdFormat format, const std::string& id) const {
    const Unit* unit = FindUnit(format, id);
    return IsInitialized() && unit && unit->state == UnitState::Ready;
}

void LocalAdsSdk::ShowAd(AdFormat format, const std::string& id, const std::string& placement) {
    Unit* unit = FindUnit(format, id);
    AdInfo info = unit ? unit->info : AdInfo{};
    info.AdUnitIdentifier = id;
    info.Placement = placement;
    // Readiness is tested before the running show, so asking for an empty unit while an ad is up
    // reports NotReady. AlreadyShowing means this unit had an ad, and it stays ready for later.
    if (!IsAdReady(format, id)) return Fail(format, id, {AdErrorCode::NotReady, "no ad is ready"}, &info);
    if (_show) return Fail(format, id, {AdErrorCode::AlreadyShowing, "another full-screen ad is up"}, &info);
    unit->state = UnitState::Empty;  // a show uses the ad up
    AdShowOutcome outcome = unit->outcome.Show;
    // In instant mode there is no screen to press, so Ask is replaced by a configured outcome. In
    // modal mode it stays Ask and the ad waits for the user.
    if (outcome == AdShowOutcome::Ask && _settings.Mode == AdsMode::Instant)
        outcome = _settings.InstantOutcome;
    // With a rate of 0 no number is drawn, which leaves the random sequence for later loads
    // unchanged. A failure from here on has already used the ad up.
    bool broken = _settings.DisplayFailRate > 0.f && Between(0.f, 1.f) < _settings.DisplayFailRate;
    if (outcome == AdShowOutcome::DisplayFail || broken)
        return Fail(format, id, {AdErrorCode::Internal, "the ad could not be shown"}, &info);
    // Set before the ad is visible, so a second ShowAd is refused in the meantime. Display runs
    // from the queue on a later frame and sets displayed, which CloseAd, WatchToEnd and ClickAd
    // require.
    _show = Show{format, id, info, outcome};
    // Drops presses left over from an earlier ad, which would otherwise act on this one.
    _userClose = _userClick = false;
    Verbose(Str(AdFormatName(format), " ", id, ": showing at \"", placement, "\""));
    Post([this] { Display(); });
}

void LocalAdsSdk::Display() {
    if (!_show) return;
    _show->displayed = true;
    _show->shownAt = Now();
    // Revenue is drawn only here, so the info sent with Loaded or DisplayFailed still carries 0.
    _show->info.Revenue = Between(_settings.RevenueMin, _settings.RevenueMax);
    ++_impressions;
    if (_settings.Mode == AdsMode::Modal)
        _screen = std::make_unique<AdScreen>(
            _show->format, _show->info, [this] { _userClose = true; }, [this] { _userClick = true; });
    ShowStatus(0.0);
    _world.SendApplicationPause(true);
    if (!_show) return;  // a pause handler closed the ad
    Show show = *_show;  // a handler may close the ad
    AdEvents& events = Events(show.format);
    events.Displayed(show.unitId, show.info);
    events.RevenuePaid(show.unitId, show.info);
}

bool LocalAdsSdk::CloseButtonShown() const {
    return _show && _show->displayed && Now() - _show->shownAt >= CloseDelay() - 1e-9;
}

// Does not check the close delay, so a tool can close at any time once the ad is displayed. The
// show is cleared before the callback is queued, so the Hidden handler can already start another
// ad.
void LocalAdsSdk::CloseAd() {
    if (!_show || !_show->displayed) return;
    Show show = std::move(*_show);
    _show.reset();
    if (_screen) _screen->Remove();
    _screen.reset();
    Verbose(Str(AdFormatName(show.format), " ", show.unitId, show.earned ? ": closed" : ": closed early"));
    bool rewardLate =
        show.format == AdFormat::Rewarded && show.earned && _settings.Order == RewardOrder::AfterHidden;
    // The app is resumed before Hidden is raised, and a late reward follows Hidden in the same
    // call. With BeforeHidden the reward was queued earlier by EarnReward, and the queue keeps its
    // order, so it arrives first.
    Post([this, show, rewardLate] {
        _world.SendApplicationPause(false);
        AdEvents& events = Events(show.format);
        events.Hidden(show.unitId, show.info);
        if (rewardLate) events.ReceivedReward(show.unitId, _settings.Reward, show.info);
    });
}

void LocalAdsSdk::WatchToEnd() {
    if (!_show || !_show->displayed) return;
    // Has to come before CloseAd, which reads the earned flag to decide on a late reward.
    if (_show->format == AdFormat::Rewarded && !_show->earned) EarnReward();
    CloseAd();
}

void LocalAdsSdk::ClickAd() {
    if (!_show || !_show->displayed) return;
    Verbose(Str(AdFormatName(_show->format), " ", _show->unitId, ": clicked"));
    // Copies the format, id and info because the show may be closed before the click is delivered.
    Post([this, format = _show->format, id = _show->unitId, info = _show->info] {
        Events(format).Clicked(id, info);
    });
}

// Callers must make sure a show exists and is not yet earned, or the reward would be queued twice.
// With AfterHidden this only sets the flag, and CloseAd pays out.
void LocalAdsSdk::EarnReward() {
    _show->earned = true;
    Verbose(Str(AdFormatName(_show->format), " ", _show->unitId, ": reward earned"));
    if (_settings.Order == RewardOrder::BeforeHidden)
        Post([this, id = _show->unitId, info = _show->info] {
            Rewarded.ReceivedReward(id, _settings.Reward, info);
        });
}

void LocalAdsSdk::BeginFrame() {
    double now = Now();
    DeliverDue();
    TickInit(now);
    TickUnits(now);
    TickShow(now);
    // The page's button only sets a flag, so the page is destroyed here and not from within its
    // own callback.
    if (std::exchange(_hideDebugger, false)) HideMediationDebugger();
    if (_debugger) _debugger->SetText(DebuggerReport());
}

void LocalAdsSdk::Post(std::function<void()> call) {
    _queue.push_back({_world.GetClock().frameCount, std::move(call)});
}

void LocalAdsSdk::DeliverDue() {
    // A call queued in frame 7 is delivered in frame 8. Due calls are moved to a local list first,
    // because a handler may Post again and grow the queue; what it adds carries the current frame
    // and waits.
    long frame = _world.GetClock().frameCount;
    std::vector<Pending> due;
    std::erase_if(_queue, [&](Pending& p) {
        if (p.frame >= frame) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (auto& p : due)
        p.call();
}

void LocalAdsSdk::TickInit(double now) {
    if (_init == InitState::Idle) return;
    if (_init == InitState::Running) {
        // Checked again each frame, with the time always counted from Initialize. A negative
        // offline delay holds initialisation until the network returns: with a 1 s delay and a 10
        // s outage, it finishes on the first frame back online.
        double wait =
            Offline() ? (_settings.InitOfflineDelay < 0.f ? Never : _settings.InitOfflineDelay) : _initDelay;
        if (now < _initStartedAt + wait) return;
        _init = InitState::Done;
        Log::Info(Str("ads: SDK initialised with ", _units.size(), " ad units"));
    }
    if (!_onInitialized) return;
    AdsSdkConfiguration config;
    for (const auto& [id, unit] : _units)
        config.Units.push_back({unit.format, id});
    // The exchange empties the stored callback, so later ticks do not queue it again.
    Post([done = std::exchange(_onInitialized, nullptr), config] { done(config); });
}

// Handlers are queued and not called here, so none can change the units during the loop. The else
// matters too: an ad that finished loading in this pass is not tested for expiry until the next
// frame.
void LocalAdsSdk::TickUnits(double now) {
    for (auto& [id, unit] : _units) {
        if (unit.state == UnitState::Loading && now >= unit.doneAt) {
            FinishLoad(id, unit, now);
        } else if (unit.state == UnitState::Ready && now >= unit.expiresAt) {
            unit.state = UnitState::Empty;
            Verbose(Str(AdFormatName(unit.format), " ", id, ": the loaded ad expired"));
        }
    }
}

void LocalAdsSdk::FinishLoad(const std::string& id, Unit& unit, double now) {
    // Emptied first, so each failing return below leaves the unit free to load again.
    unit.state = UnitState::Empty;
    if (unit.noNetwork || Offline())
        return Fail(unit.format, id, {AdErrorCode::NoNetwork, "no network"}, nullptr);
    AdOutcome outcome;
    auto& script = _settings.Script(unit.format);
    // A scripted outcome is consumed by each load that gets this far; offline failures return
    // earlier and leave the script untouched. Once it runs out, the fill rate decides: at 0.8, a
    // draw of 0.35 fills and 0.9 does not.
    if (!script.empty()) {
        outcome = script.front();
        script.pop_front();
    } else {
        outcome.Fill = Between(0.f, 1.f) < _settings.FillRate;
    }
    if (!outcome.Fill) return Fail(unit.format, id, {AdErrorCode::NoFill, "no ad to show"}, nullptr);
    const auto& networks = _settings.Networks;
    std::string network = networks[std::uniform_int_distribution<size_t>(0, networks.size() - 1)(_random)];
    unit.state = UnitState::Ready;
    unit.outcome = outcome;
    unit.info = {network, network + " bidding",
                 id,      Str("test-", AdFormatName(unit.format), "-", _impressions + 1),
                 "",      0.0};
    // An ad scripted to expire is still ready when its Loaded callback is raised, since the next
    // frame delivers callbacks before TickUnits empties the unit. Otherwise 30 minutes means now +
    // 1800 s, and zero or less means no expiry.
    unit.expiresAt = outcome.Expire                ? now
                     : _settings.ExpiryMinutes > 0 ? now + _settings.ExpiryMinutes * 60.0
                                                   : Never;
    Verbose(Str(AdFormatName(unit.format), " ", id, ": loaded from ", network));
    Post([this, format = unit.format, id, info = unit.info] { Events(format).Loaded(id, info); });
}

void LocalAdsSdk::TickShow(double now) {
    if (!_show || !_show->displayed) return;
    double elapsed = now - _show->shownAt;
    bool rewarded = _show->format == AdFormat::Rewarded;
    // The click goes before the close, so pressing both within one frame still reports the click;
    // after CloseAd there is no show left to click.
    if (std::exchange(_userClick, false)) ClickAd();
    if (std::exchange(_userClose, false) || _show->outcome == AdShowOutcome::CloseEarly) return CloseAd();
    if (_show->outcome == AdShowOutcome::Click) {
        ClickAd();
        // Reports the click once, then lets the ad run to its end as if watched.
        _show->outcome = AdShowOutcome::Watch;
    }
    // Comes before the close test, so in instant mode, where both delays are 0, the reward is
    // earned and the ad closed in the same tick.
    if (rewarded && !_show->earned && elapsed >= RewardDelay() - 1e-9) EarnReward();
    bool closeable = elapsed >= CloseDelay() - 1e-9;
    // With a reward at 5 s and closing at 3 s, a watched rewarded ad closes at 5 s. An Ask ad does
    // not close by itself.
    if (_show->outcome == AdShowOutcome::Watch && closeable && (!rewarded || _show->earned)) return CloseAd();
    ShowStatus(elapsed);
}

// With 1.2 s elapsed, a reward at 5 s and closing at 3 s, a rewarded ad shows "Reward in 4 s" and
// "Close in 2 s". Instant mode has no screen and returns at once.
void LocalAdsSdk::ShowStatus(double elapsed) {
    if (!_screen) return;
    bool rewarded = _show->format == AdFormat::Rewarded;
    bool closeable = elapsed >= CloseDelay() - 1e-9;
    std::string status;
    if (rewarded)
        status =
            _show->earned ? "Reward earned" : Str("Reward in ", SecondsLeft(RewardDelay() - elapsed), " s");
    if (!closeable)
        status += Str(status.empty() ? "" : "    ", "Close in ", SecondsLeft(CloseDelay() - elapsed), " s");
    _screen->SetStatus(status, closeable);
}

// The info pointer selects the event: set, it is a failed show; null, a failed load. It may point
// to the caller's local variable, so the queued call takes a copy. The error text is kept for the
// debugger report even when verbose logging is off.
void LocalAdsSdk::Fail(AdFormat format, const std::string& id, AdError error, const AdInfo* info) {
    _lastError = Str(info ? "show " : "load ", AdFormatName(format), " ", id, ": ",
                     AdErrorCodeName(error.Code), " (", error.Message, ")");
    Verbose(_lastError);
    if (info)
        Post([this, format, id, error, info = *info] { Events(format).DisplayFailed(id, error, info); });
    else
        Post([this, format, id, error] { Events(format).LoadFailed(id, error); });
}

void LocalAdsSdk::ShowMediationDebugger() {
    Log::Info("ads: mediation debugger\n" + DebuggerReport());
    if (_settings.Mode == AdsMode::Modal && !_debugger)
        _debugger = std::make_unique<DebuggerPage>([this] { _hideDebugger = true; });
    if (_debugger) _debugger->SetText(DebuggerReport());
}

void LocalAdsSdk::HideMediationDebugger() {
    if (_debugger) _debugger->Remove();
    _debugger.reset();
}

void LocalAdsSdk::ToggleMediationDebugger() {
    if (_debugger)
        HideMediationDebugger();
    else
        ShowMediationDebugger();
}

std::string LocalAdsSdk::DebuggerReport() const {
    // Indexed by the enum values, so both lists must keep the order of InitState and UnitState.
    static const char* initNames[] = {"not initialised", "initialising", "initialised"};
    static const char* unitNames[] = {"empty", "loading", "ready"};
    std::string text =
        Str("SDK: ", initNames[int(_init)], "\n",
            "Mode: ", _settings.Mode == AdsMode::Modal ? "modal" : "instant", ", ad servers ",
            _settings.Online ? "online" : "offline", ", network ", _network.ConnectionName(), "\n",
            "User consent: ", YesNo(_consent), "    Age-restricted user: ", YesNo(_ageRestricted),
            "    Verbose logging: ", _verbose ? "on" : "off", "\n", "Units:\n");
    if (_units.empty()) text += "  none (set interstitialUnit and rewardedUnit in ads.json)\n";
    for (const auto& [id, unit] : _units) {
        text += Str("  ", AdFormatName(unit.format), " ", id, ": ", unitNames[int(unit.state)]);
        if (unit.state == UnitState::Ready) text += " (" + unit.info.NetworkName + ")";
        text += "\n";
    }
    text +=
        "Showing: " + (_show ? Str(AdFormatName(_show->format), " ", _show->unitId) : std::string("none")) +
        "\n";
    std::string networks;
    for (const auto& n : _settings.Networks)
        networks += (networks.empty() ? "" : ", ") + n;
    text += Str("Networks: ", networks, "\n", "Fill rate: ", _settings.FillRate,
                "    Impressions: ", _impressions, "\n", "Last error: ", _lastError);
    return text;
}

// Id and format must both match, so an interstitial's id asked for as rewarded finds nothing. The
// pointer is good only until Configure rebuilds the list.
LocalAdsSdk::Unit* LocalAdsSdk::FindUnit(AdFormat format, const std::string& id) {
    for (auto& [unitId, unit] : _units)
        if (unitId == id && unit.format == format) return &unit;
    return nullptr;
}

const LocalAdsSdk::Unit* LocalAdsSdk::FindUnit(AdFormat format, const std::string& id) const {
    return const_cast<LocalAdsSdk*>(this)->FindUnit(format, id);
}

bool LocalAdsSdk::Offline() const {
    return !_settings.Online || !_network.IsReachable();
}

// Draws a number even when min equals max, so each call advances the sequence. From 0.5 to 1.5, a
// draw of 0.25 gives 0.75.
float LocalAdsSdk::Between(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>(0.f, 1.f)(_random);
}

double LocalAdsSdk::Now() const {
    return _world.GetClock().unscaledTime;
}

double LocalAdsSdk::CloseDelay() const {
    return _settings.Mode == AdsMode::Instant ? 0.0 : _settings.CloseDelay;
}

double LocalAdsSdk::RewardDelay() const {
    return _settings.Mode == AdsMode::Instant ? 0.0 : _settings.RewardDelay;
}

void LocalAdsSdk::Verbose(const std::string& line) const {
    if (_verbose) Log::Info("ads: " + line);
}

}  // namespace engine
