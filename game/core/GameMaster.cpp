#include "game/core/GameMaster.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <set>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Locale.h"
#include "engine/storage/SaveWriter.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/SceneAnalyticsService.h"
#include "game/core/data/Buildings.h"
#include "game/core/data/Settings.h"
#include "game/debug/DeveloperMaster.h"
#include "game/level/LevelLayers.h"
#include "game/services/TimeManager.h"
#include "game/services/ads/AdsMaxService.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowSaveFailed.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameMaster);

namespace {

using Single = SingleInstance<GameMaster>;

// The set-up belongs to the world it happened in, so a later world sets up again.
struct SetUp {
    bool done = false;
};

// Steps 1-5 of both building queries: how many distinct stage-reward places are built on.
int UsedStagePlaces(Profile& profile, const data::Buildings* buildings) {
    if (!buildings) return 0;
    std::vector<const data::Building*> stage;
    for (const auto& b : buildings->BuildingList())
        if (b.Phase() == data::Building::BuildPhase::NewStage) stage.push_back(&b);
    std::set<int> occupied;
    for (const auto& id : profile.Get<ProfileVariableType::Buildings>()) {
        auto it = std::find_if(stage.begin(), stage.end(),
                               [&id](const data::Building* b) { return b->Id() == id; });
        if (it != stage.end()) occupied.insert((*it)->Place());
    }
    std::set<int> places;
    for (const auto* b : stage)
        places.insert(b->Place());
    return int(
        std::count_if(places.begin(), places.end(), [&occupied](int p) { return occupied.contains(p); }));
}

// LastOpenStage has two read defaults; reading it must not cache either, or the first reader's default
// would decide what the other query sees.
int LastOpenStage(Profile& profile, int def) {
    using Key = ProfileVariableType;
    return profile.IsExist(Key::LastOpenStage) ? profile.Load<int>(Key::LastOpenStage) : def;
}

}  // namespace

// Unlike the services, the root object is found or made after the application quits too.
GameMaster* GameMaster::Instance() {
    if (GameMaster* found = Single::InScene()) return found;
    if (engine::Resources::Exists("GameMaster"))
        if (auto* copy = engine::Instantiate(engine::Resources::Load("GameMaster")))
            if (!Single::Known()) Single::Remember(copy->GetComponent<GameMaster>());
    if (!Single::Known())
        Single::Remember(engine::GameObject::Create("GameMaster")->AddComponent<GameMaster>());
    return Single::Known();
}

bool GameMaster::IsApplicationQuit() {
    return Single::Quitting();
}

bool GameMaster::IsInit() {
    engine::World* world = engine::World::Current();
    SetUp* setUp = world ? world->FindSlot<SetUp>() : nullptr;
    return setUp && setUp->done;
}

void GameMaster::Awake() {
    for (auto* other : engine::FindObjectsOfType<GameMaster>(true)) {
        if (other == this) continue;
        // A second root component on the same object is a content fault: the first one serves.
        if (&other->gameObject() == &gameObject()) {
            if (gameObject().GetComponent<GameMaster>() == this) continue;
            engine::Log::Error(
                "Resources/GameMaster.json: more than one GameMaster component on the object; "
                "the first one is used");
            _duplicate = true;
            return;
        }
        engine::DestroyImmediate(&gameObject());
        return;
    }
    gameObject().SetDontDestroyOnLoad(true);
    Single::Remember(this);  // the set-up below reaches services that ask for the root object
    if (IsInit()) return;
    engine::World::Get().GetClock().targetFrameRate = 60;
    LevelLayers::LoadCollisionMatrix();
    _profile = std::make_unique<Profile>();
    if (engine::Resources::Exists(_data))
        _database = std::make_unique<data::DataBase>(*_profile);
    else
        engine::Log::Error("GameMaster: no data cache \"" + _data + "\"; static data cannot be loaded");
    if (_database) _database->Init();
    engine::World::Get().Slot<SetUp>().done = true;
    _localization = _database ? _database->LoadData<data::Localization>() : nullptr;
    std::string chosen = PlayerPrefsHelper::Load<std::string>(PlayerPrefsHelper::PlayerPrefsType::Language);
    ShowTextsIn(data::Localization::FromLocale(chosen.empty() ? engine::SystemLocale() : chosen));
    const data::Settings* settings = _database ? _database->LoadData<data::Settings>() : nullptr;
    _adsService = engine::GameObject::Create("Ads")->AddComponent<AdsMaxService>();
    if (settings && settings->IsDebug()) TouchDeveloperPanel();
    WindowManager::SetCustomEvent([](const std::string& name) { SceneAnalyticsService::Send(name); });
    _profile->Init();
}

void GameMaster::SetLanguage(data::Localization::Language language) {
    static const char* const codes[] = {"en", "zh", "ru"};
    PlayerPrefsHelper::Save(PlayerPrefsHelper::PlayerPrefsType::Language, std::string(codes[int(language)]));
    ShowTextsIn(language);
}

void GameMaster::ShowTextsIn(data::Localization::Language language) {
    _language = language;
    if (!_localization) return;
    const data::Localization* table = _localization;
    gameObject().GetWorld()->GetSystem<engine::UiSystem>().SetTranslation(
        [table, language, scratch = std::string()](const std::string& words) mutable {
            const std::string* shown = table->Translate(words, language, scratch);
            return shown ? *shown : words;
        });
}

void GameMaster::OnDestroy() {
    // The table goes with the record cache.
    if (_localization)
        if (auto* ui = gameObject().GetWorld()->FindSystem<engine::UiSystem>()) ui->SetTranslation(nullptr);
}

void GameMaster::TouchDeveloperPanel() {
    if (DeveloperMaster* panel = DeveloperMaster::Instance()) panel->Touch();
}

void GameMaster::Update() {
    // The player hears once a run that progress is not being saved; the game plays on and keeps trying.
    if (!_profile || _duplicate) return;
    auto& saves = engine::World::Get().Saves();
    if (!_saveNoticeDue && !saves.TakeNotice()) return;
    _saveNoticeDue = true;
    auto* windows = WindowManager::Instance();
    auto* notice = windows ? windows->Show<WindowSaveFailed>({.Pause = true}) : nullptr;
    if (!notice) return;
    notice->Init(saves.PlayerReason());
    _saveNoticeDue = false;
}

void GameMaster::OnApplicationPause(bool paused) {
    // Every scene stands still while the app is away, not only those that have made the time manager.
    if (TimeManager* time = TimeManager::Instance()) time->SetApplicationPause(paused);
}

void GameMaster::OnApplicationQuit() {
    Single::MarkQuit();
}

void GameMaster::SendEvent(const std::string& a, const EventParams& dic) {
    engine::Log::Info("Send event " + a);
    try {
        IEventAnalyticsSdk& sdk = AnalyticsSdks::Events();
        sdk.ReportEvent(a, dic);
        sdk.SendBufferedEvents();
    } catch (const std::exception&) {
        // The back-end's failures are its own; the game goes on.
    }
}

int GameMaster::GetNextBuildQueue() {
    GameMaster* gm = Instance();
    Profile& profile = gm->GetProfile();
    int used = UsedStagePlaces(profile, gm->Data() ? gm->Data()->LoadData<data::Buildings>() : nullptr);
    int open = LastOpenStage(profile, 0);
    return used >= open ? -1 : used;
}

int GameMaster::GetFreeBuildingCount() {
    GameMaster* gm = Instance();
    Profile& profile = gm->GetProfile();
    int used = UsedStagePlaces(profile, gm->Data() ? gm->Data()->LoadData<data::Buildings>() : nullptr);
    return LastOpenStage(profile, 1) - used;
}

}  // namespace game
