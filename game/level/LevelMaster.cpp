/*
 * Runs one level from its start to its result. Awake gathers the characters and subscribes to the
 * bow, the characters and the jamming detector; their events, and the routines that play a
 * couple's scene, lead to Check, which weighs couples made, characters left and arrows spent.
 * Complete then closes the level, with IsEnd keeping later results out, and either starts
 * WinRoutine or raises the failure event. Next, Skip and Restart take the player on from there,
 * while StartEvents and EndEvents report the level to analytics.
 */
#include "game/level/LevelMaster.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Network.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameMaster.h"
#include "game/core/LeaveSessionEventHelper.h"
#include "game/core/LevelStatistics.h"
#include "game/core/MiniGame.h"
#include "game/core/SceneAnalyticsService.h"
#include "game/core/SceneManager.h"
#include "game/core/SingleInstance.h"
#include "game/core/data/Characters.h"
#include "game/core/data/Couples.h"
#include "game/core/data/MiniGame.h"
#include "game/core/data/Settings.h"
#include "game/level/Arrow.h"
#include "game/level/Bow.h"
#include "game/level/Character.h"
#include "game/level/CheckingCharactersJamming.h"
#include "game/level/Cupidon.h"
#include "game/level/LuckyBox.h"
#include "game/services/AudioManager.h"
#include "game/services/TimeManager.h"
#include "game/services/Vibration.h"
#include "game/ui/FailedPanelUi.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowNoInternet.h"
#include "game/ui/WindowWaitAds.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelMaster);

namespace {

using Result = LevelMaster::ResultType;
using Phase = GamePhase::PhaseType;
constexpr float CoupleTime = 1.5f;
constexpr float NoInterAfterLoss = 30.f;  // seconds of play

// Per result: the analytics word and the name the "CompleteLevel" event carries.
struct ResultNames {
    const char* word;
    const char* name;
};
// Indexed by the numeric value of ResultType, so the rows must keep the order of that enum.
constexpr ResultNames kResultNames[] = {
    {"win", "Win"}, {"lose", "Loose"}, {"restart", "Restart"}, {"leave", "Leave"}, {"skip", "Skip"},
};
const ResultNames& NamesOf(Result r) {
    return kResultNames[int(r)];
}

// Null when there is no database, so code that reads a record has to test it first.
template <class T>
const T* Record() {
    auto* db = GameMaster::Instance()->Data();
    return db ? db->LoadData<T>() : nullptr;
}

Profile& GetProfile() {
    return GameMaster::Instance()->GetProfile();
}

std::int64_t NowSeconds() {
    return TimeManager::Instance()->NowUnixSeconds();
}

bool IsTutorial(const Level* level) {
    return level && level->Type == Level::LevelType::Tutorial;
}

bool IsWinLike(Result r) {
    return r == Result::Win || r == Result::Skip;
}

}  // namespace

LevelMaster* LevelMaster::Instance() {
    if (GameMaster::IsApplicationQuit() || !engine::World::Current()) return nullptr;
    return SingleInstance<LevelMaster>::InScene();
}

Cupidon* LevelMaster::GetCupidon() const {
    return _cupidon.Get();
}

void LevelMaster::Awake() {
    SingleInstance<LevelMaster>::Remember(this);
    // Settings stored with the scene count only when they are flagged as custom; otherwise the
    // defaults replace them whole.
    if (!_settings.UseCustom) _settings = LevelSettings::Default();
    Record<data::Couples>();
    Record<data::MiniGame>();
    Record<data::Characters>();
    for (auto* c : engine::FindObjectsOfType<Character>())
        _characters.emplace_back(c);
    // Characters held by lucky boxes join the same list, so Check counts them among the living and
    // a level that needs them is not lost early.
    for (auto* box : engine::FindObjectsOfType<LuckyBox>())
        for (auto* c : box->GetCharacters())
            _characters.emplace_back(c);
    // The archer must be found before SubscribeBow, and the list filled before
    // SubscribeCharacters, because both read what the lines above have stored.
    _cupidon = engine::FindObjectOfType<Cupidon>();
    SubscribeBow();
    SubscribeCharacters();
    _jamming = engine::FindObjectOfType<CheckingCharactersJamming>();
    if (_jamming)
        _subscriptions.push_back(
            _jamming->OnJammingEvent.Subscribe([this](ILoveSubject*, ILoveSubject*) { Check(); }));
    _vibro = gameObject().AddComponent<Vibration>();
    engine::Physics2D::SetGravity(_settings.Gravity);
    StartEvents();
    ShowLevelStartAds();
}

void LevelMaster::SubscribeBow() {
    Bow* bow = _cupidon ? _cupidon->GetBow() : nullptr;
    if (!bow) return;
    _subscriptions.push_back(bow->OnFireEvent.Subscribe([this] { OnFie(); }));
    _subscriptions.push_back(bow->OnHitEvent.Subscribe([this](const engine::Collision2D&) { Check(); }));
    _subscriptions.push_back(bow->OnDeactivateEvent.Subscribe([this] { Check(); }));
    _subscriptions.push_back(bow->OnHitTriggerEvent.Subscribe([this](engine::Collider2D&) { Check(); }));
}

void LevelMaster::SubscribeCharacters() {
    for (auto& ref : _characters) {
        Character* c = ref.Get();
        c->SetLevelMaster(this);
        _subscriptions.push_back(c->OnDeadEvent().Subscribe([this](Character*) { Check(); }));
        _subscriptions.push_back(
            c->OnDestroyEvent.Subscribe([this](Character* d) { OnDestroyCharacter(d); }));
    }
}

// The interstitial appears only with ads enabled, from the level number set for the rating prompt
// on, and, while that prompt is enabled, only after it has been shown. With a threshold of 5,
// level 4 shows nothing; a scene with no level record counts as number 0.
void LevelMaster::ShowLevelStartAds() {
    const auto* settings = Record<data::Settings>();
    if (!settings || !settings->AdsEnable()) return;
    auto* scenes = SceneManager::Instance();
    const Level* level = scenes ? scenes->GetLevelBySceneName() : nullptr;
    if ((level ? level->Number : 0) < settings->RateUsShowLevelNumber()) return;
    if (!GetProfile().Get<ProfileVariableType::RateUsShowed>() && settings->EnableRateUs()) return;
    IAdsService* ads = GameMaster::Instance()->AdsService();
    if (!ads) return;
    // The callback may come after this level is gone, so it holds a Ref it can test instead of a
    // bare pointer.
    engine::Ref<LevelMaster> self = this;
    ads->ShowInter("level", [self](bool shown) {
        if (!shown || !self) return;
        self->OnShowAdsEvent.Invoke();
        // Logged when the interstitial was shown, as the game always has.
        engine::Log::Info("SHOW NO ADS");
    });
}

void LevelMaster::Start() {
    StartRoutine(StartGameRoutine());
}

engine::Routine LevelMaster::StartGameRoutine() {
    // The phase and _level are set before the first wait, so listeners of both start events find
    // them in place.
    if (auto* scenes = SceneManager::Instance()) {
        scenes->StartPhase(Phase::Level);
        _level = scenes->GetLevelBySceneName();
    }
    co_await engine::NextFrame();
    // A listener that throws is logged and passed over; otherwise the exception would end this
    // routine and the level would never reach OnStartGameEvent.
    try {
        OnAwakeGameEvent.Invoke();
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Str("OnAwakeGameEvent: ", e.what()));
    } catch (...) {
        engine::Log::Error("OnAwakeGameEvent: unknown error");
    }
    co_await engine::NextFrame();
    if (_startDelay > 0.f) co_await engine::Wait(_startDelay);
    // Holds are counted, so the start waits until every holder has let go; the count is looked at
    // once a frame, after the fixed delay.
    while (_startHolds > 0)
        co_await engine::NextFrame();
    OnStartGameEvent.Invoke();
    Check();
}

void LevelMaster::OnDestroy() {
    // The handlers capture this, so they are dropped before the controller goes away.
    _subscriptions.clear();
    SingleInstance<LevelMaster>::Forget(this);
}

// The first shot opens the way for Check to declare a loss. Shots are counted only when the archer
// has a limit; -1 means unlimited arrows.
void LevelMaster::OnFie() {
    _hasShot = true;
    Cupidon* cupidon = GetCupidon();
    if (!cupidon || cupidon->ArrowLimit() == -1) {
        Check();
        return;
    }
    ++_fireCount;
    // With a limit of 3, the third shot disables the archer but does not end the level: that arrow
    // may still make a couple, and Check decides once nothing is pending.
    if (_fireCount == cupidon->ArrowLimit()) cupidon->Disable(true);
    Check();
}

void LevelMaster::OnDestroyCharacter(Character* character) {
    std::erase_if(_characters, [character](const engine::Ref<Character>& c) { return !c || c == character; });
    // While the application quits, characters vanish as part of the shutdown, and a Check then
    // could report a loss that never happened.
    if (!GameMaster::IsApplicationQuit()) Check();
}

// Gives back one hold, never going below zero. Holds put off only the loss for spent arrows, so
// Check runs again in case this was the last thing keeping the level open.
void LevelMaster::Release() {
    if (_holds > 0) --_holds;
    Check();
}

// Decides whether the level is over and may be called at any time and any number of times. The
// order matters: a win is tested first, so a couple made with the last arrow wins even if too few
// characters remain. Next comes the loss for too few characters, and last the loss for spent
// arrows.
void LevelMaster::Check() {
    if (IsEnd) return;
    auto alive =
        std::count_if(_characters.begin(), _characters.end(), [](auto& c) { return c && !c->IsFailed(); });
    if (CurrentCouple >= requireCouples) {
        Complete(Result::Win, false);
        return;
    }
    // What happens before the first shot (a zombie on its way, a character falling) is the level's set-up;
    // the player's first shot is the first moment the level can be lost.
    if (!_hasShot) return;
    // An odd character left over counts as half a couple.
    if (float(alive) * 0.5f < float(requireCouples - CurrentCouple)) {
        // With two couples still needed, three characters give 1.5 and the level is lost, while
        // four give 2 and it goes on.
        Complete(Result::Loose, false);
        return;
    }
    const auto* settings = Record<data::Settings>();
    Cupidon* cupidon = GetCupidon();
    if (!settings || !settings->EnableArrowLimit() || !cupidon || cupidon->ArrowLimit() == -1) return;
    if (_fireCount < cupidon->ArrowLimit() || _holds > 0) return;
    // With no arrow left the level lives on while lovers are on their way: two in love with each other, or
    // one lured to a partner who does not love back (the succubus), who makes a couple alone. Lovers
    // reported stuck apart (a wall between them) will never meet.
    int onTheWay = 0;
    for (auto& c : _characters) {
        if (!c || !c->InLove() || c->IsCoupled() || (_jamming && _jamming->IsJammed(c.Get()))) continue;
        ++onTheWay;
        ILoveSubject* partner = c->LoveSubject();
        Character* lure =
            partner && partner->Object() ? partner->Object()->GetComponent<Character>() : nullptr;
        // The lure is not in love, so the loop does not count it by itself; adding it here brings
        // the pair to 2. A struck character still waiting for a partner adds only 1, which is not
        // enough to keep the level open.
        if (lure && !lure->InLove()) ++onTheWay;
    }
    auto arrows = engine::FindObjectsOfType<Arrow>();
    // An arrow still active may yet strike someone, so the loss waits for it.
    bool flying = std::any_of(arrows.begin(), arrows.end(), [](Arrow* a) { return a->IsActive; });
    if (onTheWay < 2 && !flying) Complete(Result::Loose, false);
}

// Joins two uncoupled characters and returns true, or returns false with nothing changed. The
// pair's record picks the scene: a kid when there is a record and the sexes differ, otherwise only
// a heart.
bool LevelMaster::MakeCouple(ILoveSubject* a, ILoveSubject* b) {
    if (!a || !b || a->IsCoupled() || b->IsCoupled()) return false;
    Character* ca = a->Object() ? a->Object()->GetComponent<Character>() : nullptr;
    Character* cb = b->Object() ? b->Object()->GetComponent<Character>() : nullptr;
    // A subject that is not a character (a dummy) never makes a couple, so it cannot win the level.
    if (!ca || !cb) return false;
    // Raised before the scene plays, so any Check from here on sees the new couple. The routine
    // started below calls Check itself about 1.7 seconds later, which finds the win if nothing
    // else has.
    ++CurrentCouple;
    const auto* couples = Record<data::Couples>();
    const data::Couple* couple = couples ? couples->GetCouple(ca->Type(), cb->Type()) : nullptr;
    engine::Vector3 place = (ca->transform().Position() + cb->transform().Position()) * 0.5f;
    PlaySound("Sex");
    a->MakeCouple(CoupleTime);
    b->MakeCouple(CoupleTime);
    if (couple) {
        AddLovers(*ca);
        AddLovers(*cb);
    }
    OnMakeCoupleEvent.Invoke(ca, cb, place);

    using data::SexType;
    // A hermaphrodite matches any partner, so such a pair never counts as being of the same sex.
    bool sameSex =
        ca->Sex() != SexType::Hermaphrodite && cb->Sex() != SexType::Hermaphrodite && ca->Sex() == cb->Sex();
    if (!couple || sameSex) {
        // WinRoutine reads this flag and leaves out the cheering voices when the last couple had
        // no kid.
        IsLastNoKids = true;
        StartRoutine(HeartRoutine(place, CoupleTime));
        return true;
    }

    IsLastNoKids = false;
    Profile& profile = GetProfile();
    const std::string& name = couple->Id();
    // Read before the save, so it tells whether the kid was known before this couple; read
    // afterwards it would always look known.
    bool has = profile.HasKid(name);
    if (!has) profile.SaveKid(name);
    bool inStage = false;
    bool stageLevel = _level && !IsTutorial(_level);
    if (stageLevel) {
        inStage = profile.HasKidInCurrentStage(name);
        if (!has && !inStage) profile.SaveKidInCurrentStage(name);
    }
    using data::CharacterType;
    bool mixed = ca->Type() != cb->Type();
    bool eurAfr = (ca->Type() == CharacterType::Eur && cb->Type() == CharacterType::Afr) ||
                  (ca->Type() == CharacterType::Afr && cb->Type() == CharacterType::Eur);
    // When the types differ, characters not in love turn to face the couple; the one pairing
    // tested above is left out.
    if (mixed && !eurAfr)
        for (auto& c : _characters)
            if (c && !c->InLove()) c->LookAt(ca->transform());
    // Only kids new to both the profile and the current stage are listed, and none in a tutorial.
    // OnGameCompleteEvent hands out this list.
    if (stageLevel && !has && !inStage) _createdChildrenPrefabs.push_back(couple);
    StartRoutine(KidRoutine(couple->GetChild3D(), place, has, CoupleTime));
    return true;
}

// Gives null when no effect is set, so callers test the result before destroying it.
engine::GameObject* LevelMaster::ShowLoveEffect(engine::Vector3 place) {
    StartRoutine(VibrationRoutine(0.2f, 1.f));
    return _loveEffect ? engine::Instantiate(_loveEffect, place) : nullptr;
}

// The scene of a couple without a kid. With a time of 1.5 the heart appears at 0.2 seconds, and
// the text and sound follow at 1.7.
engine::Routine LevelMaster::HeartRoutine(engine::Vector3 centre, float time) {
    co_await engine::Wait(0.2f);
    engine::Ref<engine::GameObject> heart = ShowLoveEffect(centre);
    co_await engine::Wait(time);
    if (_loveEffectNoKids) {
        engine::GameObject* text = engine::Instantiate(_loveEffectNoKids, centre);
        // The text rises for 1 second, fades from 1 to 1.5 seconds and is removed at 2, so it is
        // already invisible when it goes.
        engine::DOMoveY(text->transform(), centre.y + 4.f, 1.f);
        for (auto* visual : text->GetComponentsInChildren<engine::ColorTarget>(true)) {
            engine::Color clear = visual->GetTweenColor();
            clear.a = 0.f;
            engine::DOColor(*visual, clear, 0.5f).SetDelay(1.f);
        }
        engine::Destroy(text, 2.f);
    }
    if (!_noKidsSound.empty())
        PlaySound(_noKidsSound[size_t(engine::Random::Range(0, int(_noKidsSound.size())))]);
    if (heart) engine::Destroy(heart.Get());
    Check();
}

// The path is taken by value because the routine is suspended at each wait, and a reference could
// outlast the caller's string.
engine::Routine LevelMaster::KidRoutine(std::string kidPath, engine::Vector3 place, bool has, float time) {
    co_await engine::Wait(0.2f);
    engine::Ref<engine::GameObject> heart = ShowLoveEffect(place);
    co_await engine::Wait(time);
    PlaySound("BabyAppear");
    // If the template does not load, no kid appears and OnCreateKidEvent is not raised, but the
    // sounds, the vibration and the final Check still happen.
    if (auto kidTemplate = engine::Resources::Load(kidPath)) {
        engine::GameObject* kid = engine::Instantiate(kidTemplate, place);
        engine::Ref<engine::GameObject> kidRef = kid;
        // The move dies with the kid (its target) or with this controller (the callback's owner).
        engine::DOMove(kid->transform(), {0.f, 0.f, 0.f}, 0.5f)
            .SetLink(*this)
            .OnComplete([this, kidRef, has] {
                if (kidRef) OnCreateKidEvent.Invoke(kidRef.Get(), has);
            });
        // The kid reaches the world's origin after 0.5 seconds, then shrinks from 1 to 2 seconds,
        // so it has dwindled to nothing as it is removed.
        engine::Destroy(kid, 2.f);
        engine::DOScale(kid->transform(), 0.f, 1.f).SetDelay(1.f);
    }
    PlaySound(engine::Random::Range(0, 100) <= 50 ? "Baby2" : "Baby1");
    Vibrate(150);
    if (heart) engine::Destroy(heart.Get());
    Check();
}

// Sends a 50 ms pulse each time tick seconds have gathered, until total has passed; 0.2 and 1 give
// about four or five pulses. Resetting the timer to zero drops the remainder, so pulses come
// slightly more than a tick apart at uneven frame rates.
engine::Routine LevelMaster::VibrationRoutine(float tick, float total) {
    float start = engine::Time::GameTime();
    float timer = 0.f;
    while (engine::Time::GameTime() - start < total) {
        timer += engine::Time::DeltaTime();
        if (timer >= tick) {
            Vibrate(50);
            timer = 0.f;
        }
        co_await engine::NextFrame();
    }
}

void LevelMaster::Vibrate(int milliseconds) {
    if (_vibro) _vibro->Vibrate(milliseconds);
}

void LevelMaster::PlaySound(const std::string& name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(name);
}

// The first result stands, and later calls do nothing while IsEnd is set. Only a loss sends no
// finish event here; Restart sends it, because the player may still skip the level and turn the
// loss into a pass.
void LevelMaster::Complete(ResultType res, bool instant) {
    if (IsEnd) return;
    IsEnd = true;
    Result = res;
    switch (res) {
        case Result::Win:
        case Result::Skip:
            StartRoutine(WinRoutine(instant));
            EndEvents(Result);
            break;
        case Result::Loose:
            // A player who just lost gets to try again before any interstitial.
            if (IAdsService* ads = GameMaster::Instance()->AdsService()) ads->HoldInter(NoInterAfterLoss);
            OnFailedEvent.Invoke();  // the end event waits for the restart
            break;
        case Result::Restart:
        case Result::Leave:
            EndEvents(res);
            break;
    }
    // Raised after the switch, so a finish event sent there carries the count from before this
    // increase.
    LevelStatistics::SetLevelCount(LevelStatistics::LevelCount() + 1);
    SceneAnalyticsService::Send(std::string("CompleteLevel") + NamesOf(res).name);
}

engine::Routine LevelMaster::WinRoutine(bool instant) {
    if (Cupidon* cupidon = GetCupidon()) cupidon->Disable(true);
    if (!IsWinLike(Result)) co_return;
    // Only a real win records the characters left alone; a skipped level says nothing about who
    // found a partner.
    if (Result == Result::Win)
        for (auto& c : _characters)
            if (c && !c->IsCoupled()) AddLonely(*c);
    PlaySound("WinConfetti");
    if (!IsLastNoKids) PlaySound("WinVoices");
    if (_confettiPrefab) {
        engine::Instantiate(_confettiPrefab, {-8.f, -1.66f, 0.f},
                            engine::Quaternion::Euler({-60.f, 90.f, 0.f}));
        engine::Instantiate(_confettiPrefab, {8.f, -1.66f, 0.f},
                            engine::Quaternion::Euler({-60.f, -90.f, 90.f}));
    }
    auto* scenes = SceneManager::Instance();
    const Level* level = scenes ? scenes->GetLevelBySceneName() : nullptr;
    if (level && !IsTutorial(level) && scenes->IsLastLevelInGroup(level->Id) &&
        scenes->IsLastGroupInStage(level->Id)) {
        Profile& profile = GetProfile();
        int lastOpen = profile.Get<ProfileVariableType::LastOpenStage>();
        // A stage moves LastOpenStage on once, when its last level is passed. If that value is 2
        // and stage 2 is finished, it becomes 3 and stage 2 is remembered; finishing stage 2 again
        // straight away leaves it at 3.
        if (profile.Get<ProfileVariableType::LastSavedStage>() != level->Stage) {
            profile.Set(ProfileVariableType::LastOpenStage, lastOpen + 1);
            profile.Set(ProfileVariableType::LastSavedStage, level->Stage);
        }
    }
    // The profile and the phase are updated before the wait below, so progress does not depend on
    // this routine living through those two seconds.
    if (scenes) scenes->CompletePhase(Phase::Level);
    if (!instant) co_await engine::Wait(2.f);
    OnGameCompleteEvent.Invoke(IsWinLike(Result), _createdChildrenPrefabs, instant);
    // Without a level record IsTutorial is false, so the longer delay applies.
    if (_autoNext) Invoke("Next", IsTutorial(level) ? 0.f : 2.f, [this] { Next(); });
}

// The number goes up before ContinuePhase, so whatever loads next already reads the new one.
void LevelMaster::Next() {
    OnStartGameLoadEvent.Invoke();
    LevelStatistics::SetLevelNumber(LevelStatistics::LevelNumber() + 1);
    if (auto* scenes = SceneManager::Instance()) scenes->ContinuePhase();
}

// Turns a lost level into a passed one in exchange for a rewarded video. The network is tested
// before the ad, so an offline player is told about the connection and not asked to wait for a
// video.
void LevelMaster::Skip() {
    IAdsService* ads = GameMaster::Instance()->AdsService();
    if (!ads) return;
    engine::Ref<LevelMaster> self = this;
    // A tap before the video can play says why nothing happens yet, and skips once it can.
    auto again = [self] {
        // By the time a window calls back, the level may have been restarted or skipped already,
        // so the retry goes ahead only if it is still lost.
        if (self && self->IsEnd && self->Result == Result::Loose) self->Skip();
    };
    if (!engine::Network::Get().IsReachable()) {
        if (auto* window = WindowManager::Instance()->Show<WindowNoInternet>()) window->Init(again);
        return;
    }
    if (!ads->IsCanShowReward()) {
        if (auto* window = WindowManager::Instance()->Show<WindowWaitAds>()) window->InitReward(again);
        return;
    }
    ads->ShowReward("skip_level", [self](bool b) {
        engine::Log::Info(engine::Str("skip_level: ", b ? "true" : "false"));
        // A video that was not watched to its reward leaves the level lost, with the failure panel
        // still open.
        if (!b || !self) return;
        LevelStatistics::SetLevelNumber(LevelStatistics::LevelNumber() + 1);
        if (auto* panel = engine::FindObjectOfType<FailedPanelUi>()) panel->Hide();
        // Complete returns at once while IsEnd is set, so the loss has to be lifted before the
        // skip can be recorded.
        self->IsEnd = false;
        self->Complete(Result::Skip, false);
    });
}

void LevelMaster::Restart() {
    // A lost level reports its loss here; a won or skipped one has reported already.
    if (IsEnd) {
        if (!IsWinLike(Result)) EndEvents(Result::Loose);
    } else
        Complete(Result::Restart, true);
    if (auto* scenes = SceneManager::Instance()) scenes->RestartLevel();
}

// Loads the mini-game state, changes it and saves it within one call, so the second partner's call
// builds on what the first one saved.
void LevelMaster::AddLovers(Character& c) {
    const auto* characters = Record<data::Characters>();
    const data::Character* record = characters ? characters->GetCharacter(c.Type(), c.Sex()) : nullptr;
    Profile& profile = GetProfile();
    MiniGame state = MiniGame::Load(profile);
    if (record) state.AddCharacterInLove(record->Id());
    state.Save(profile);
}

// Stricter than AddLovers: the character must also be part of the mini-game's own data to be
// recorded as lonely.
void LevelMaster::AddLonely(Character& c) {
    const auto* characters = Record<data::Characters>();
    const auto* miniGame = Record<data::MiniGame>();
    const data::Character* record = characters ? characters->GetCharacter(c.Type(), c.Sex()) : nullptr;
    Profile& profile = GetProfile();
    MiniGame state = MiniGame::Load(profile);
    if (record && miniGame && miniGame->HasCharacter(record->Id())) state.AddCharacterNoLove(record->Id());
    state.Save(profile);
}

void LevelMaster::StartEvents() {
    try {
        SceneAnalyticsService::Send("StartLevel");
        auto* scenes = SceneManager::Instance();
        const Level* level = scenes ? scenes->GetLevelBySceneName() : nullptr;
        // The scene name and start time kept here are used again by EndEvents and
        // OnApplicationPause. Without a level record the name is empty.
        _scene = level ? level->Id : std::string();
        _startLevelTime = NowSeconds();
        int loop = LevelStatistics::LevelLoop();
        int count = LevelStatistics::LevelCount();
        int number = LevelStatistics::LevelNumber();
        GameMaster::SendEvent(
            "level_start",
            {{"level_loop", loop}, {"level_count", count}, {"level_number", number}, {"level_name", _scene}});
        engine::Log::Info(engine::Str("level_start  count: ", count, " loop: ", loop, " number: ", number));
        GetProfile().Set(ProfileVariableType::StartLevel, _scene);
    } catch (...) {
        // Analytics never stop the level.
    }
}

// The time sent is whole seconds since StartEvents: a level begun at 1000 and ended at 1045
// reports 45.
void LevelMaster::EndEvents(ResultType t) {
    try {
        int loop = LevelStatistics::LevelLoop();
        int count = LevelStatistics::LevelCount();
        int number = LevelStatistics::LevelNumber();
        const char* word = NamesOf(t).word;
        GameMaster::SendEvent("level_finish",
                              {{"level_loop", loop},
                               {"time", static_cast<long long>(NowSeconds() - _startLevelTime)},
                               {"level_count", count},
                               {"level_number", number},
                               {"level_name", _scene},
                               {"result", std::string(word)}});
        engine::Log::Info(engine::Str("level_finish  count: ", count, " loop: ", loop, " number: ", number));
        engine::Log::Info(engine::Str("result: ", word));
    } catch (...) {
        // Analytics never stop the level.
    }
}

// A pause may be the last the application hears from the player, so a leave event is stored on the
// way out and deleted on return. A level that has already ended stores nothing.
void LevelMaster::OnApplicationPause(bool paused) {
    if (!paused) {
        LeaveSessionEventHelper::DeleteEventAboutLeaveSession();
        return;
    }
    if (IsEnd) return;
    LeaveSessionEventHelper::SaveEventAboutLeaveSession(
        LevelStatistics::LevelLoop(), float(NowSeconds() - _startLevelTime), LevelStatistics::LevelCount(),
        LevelStatistics::LevelNumber(), _scene);
}

}  // namespace game
