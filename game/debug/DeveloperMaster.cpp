/*
 * Runs the in-game developer panel, which exists only in debug runs. Instance finds or makes the
 * one panel, and Awake keeps it across scene loads. A page is a function that calls Clear and then
 * adds its entries to the shared container, and its buttons either open another page or act on the
 * profile, ads, scenes or level. Update refreshes the frame rate and scene name and polls the
 * shortcut keys.
 */
#include "game/debug/DeveloperMaster.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/ads/AdsSdk.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/DataFolder.h"
#include "game/core/GameMaster.h"
#include "game/core/SceneManager.h"
#include "game/core/data/Couples.h"
#include "game/core/data/Cupidon.h"
#include "game/core/data/Settings.h"
#include "game/debug/DeveloperManagerButton.h"
#include "game/debug/DeveloperManagerDropDown.h"
#include "game/debug/DeveloperManagerInput.h"
#include "game/level/LevelMaster.h"
#include "game/level/OutlineController.h"
#include "game/services/TimeManager.h"
#include "game/ui/WindowLevelChest.h"
#include "game/ui/WindowLevelCompleted.h"
#include "game/ui/WindowManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DeveloperMaster);

namespace {

data::DataBase* Db() {
    return GameMaster::Instance()->Data();
}

// Loads the record on first use through the shared cache; null when there is no database or the
// record cannot be loaded. The pointer is const, so code that changes a record asks the database
// itself.
template <class T>
const T* Record() {
    data::DataBase* db = Db();
    return db ? db->LoadData<T>() : nullptr;
}

// The sizes are compared first because std::equal reads as many characters from b as a has.
bool SameLetters(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Loading Settings runs its Init, which turns debug on for a run started with --debug, so the flag
// is settled by the time it is read.
bool IsDebugRun() {
    const data::Settings* settings = Record<data::Settings>();
    return settings && settings->IsDebug();
}

}  // namespace

using Single = SingleInstance<DeveloperMaster>;

// Gives null without a world, while quitting, before a GameMaster exists and in runs that are not
// debug, so callers have to check the result.
DeveloperMaster* DeveloperMaster::Instance() {
    if (!engine::World::Current() || GameMaster::IsApplicationQuit()) return nullptr;
    if (DeveloperMaster* known = Single::Known()) return known;
    // The GameMaster is looked for first because IsDebugRun reads the settings through it.
    if (!engine::FindObjectOfType<GameMaster>(true) || !IsDebugRun()) return nullptr;
    // A panel already in the world is preferred to a new copy of the template.
    if (auto* found = engine::FindObjectOfType<DeveloperMaster>(true)) {
        Single::Remember(found);
    } else if (engine::Resources::Exists(Resource)) {
        if (auto* copy = engine::Instantiate(engine::Resources::Load(Resource)))
            Single::Remember(copy->GetComponent<DeveloperMaster>());
    }
    // Last resort when there is no template, or its copy lacks the component: a bare object with
    // the component added.
    if (!Single::Known())
        Single::Remember(engine::GameObject::Create(Resource)->AddComponent<DeveloperMaster>());
    return Single::Known();
}

void DeveloperMaster::Awake() {
    // A second panel removes its whole object and returns before subscribing to the toggle button,
    // so a press is not handled twice.
    if (DeveloperMaster* known = Single::Known(); known && known != this) {
        engine::Destroy(&gameObject());
        return;
    }
    // Also covers a panel that wakes by itself, before anyone has called Instance.
    Single::Remember(this);
    gameObject().SetDontDestroyOnLoad(true);
    if (_toggleButton) _toggle = _toggleButton->OnClick.Subscribe([this] { ShowHide(); });
}

void DeveloperMaster::OnDestroy() {
    Single::Forget(this);
}

// The list starts hidden but is already filled with the main page, so the first opening has
// something to show.
void DeveloperMaster::Start() {
    if (_container) _container->gameObject().SetActive(false);
    MainPage();
}

// Both objects count, since "Hide List" switches off the container and leaves the root alone.
bool DeveloperMaster::IsShown() const {
    return _root && _root->ActiveSelf() && _container && _container->gameObject().ActiveSelf();
}

void DeveloperMaster::ShowHide() {
    if (!_root) return;
    bool show = !_root->ActiveSelf();
    _root->SetActive(show);
    // "Hide List" may have switched off the container on its own, so opening the root has to bring
    // it back.
    if (show && _container) _container->gameObject().SetActive(true);
}

// ---------------------------------------------------------------------------------------------------
// Entries

engine::GameObject* DeveloperMaster::AddEntry(const std::shared_ptr<const engine::Template>& prefab,
                                              const std::string& name) {
    // Every entry passes here, so a panel without a container or a prefab simply gets no entries,
    // and the Add functions return null.
    if (!_container || !prefab) return nullptr;
    engine::GameObject* entry = engine::Instantiate(prefab, _container.Get());
    if (!entry) return nullptr;
    // A label that repeats on a page ("Load Level") is told apart by a number, so a script can press it.
    int repeats = int(std::count(_names.begin(), _names.end(), name));
    // The bare name is stored, not the numbered one, so the count stays right: three "Load Level"
    // entries become "Load Level", "Load Level 2" and "Load Level 3".
    _names.push_back(name);
    entry->Name = repeats ? name + " " + std::to_string(repeats + 1) : name;
    return entry;
}

// When no entry can be made the action is dropped along with it.
DeveloperManagerButton* DeveloperMaster::AddButton(const std::string& text, std::function<void()> a) {
    engine::GameObject* entry = AddEntry(_buttonPrefab, text);
    auto* button = entry ? entry->GetComponent<DeveloperManagerButton>() : nullptr;
    if (button) button->Init(std::move(a), text);
    return button;
}

DeveloperManagerDropDown* DeveloperMaster::AddDropdown(const std::string& text,
                                                       const std::function<void()>& a) {
    engine::GameObject* entry = AddEntry(_dropDownPrefab, text);
    auto* drop = entry ? entry->GetComponent<DeveloperManagerDropDown>() : nullptr;
    if (drop) drop->Init(a, text);
    return drop;
}

// Here the text is the field's first content, not a label; the object is called "Input", and the
// callback is ignored.
DeveloperManagerInput* DeveloperMaster::AddInput(const std::string& text, const std::function<void()>&) {
    engine::GameObject* entry = AddEntry(_inputPrefab, "Input");
    auto* input = entry ? entry->GetComponent<DeveloperManagerInput>() : nullptr;
    if (input) input->SetValue(text);
    return input;
}

void DeveloperMaster::AddEmpty() {
    AddEntry(_emptyPrefab, "Spacer");
}

// Has to come first on a page: it removes the old entries and empties _names, so numbering
// restarts. Pages are changed from inside a click on one of these entries, and the delayed removal
// keeps that button alive until its callback has returned.
void DeveloperMaster::Clear(const std::string& page) {
    _page = page;
    _names.clear();
    if (!_container) return;
    // Hidden at once, gone at the end of the frame: the new page's entries take their places now.
    for (engine::Transform* child : _container->Children()) {
        child->gameObject().SetActive(false);
        engine::Destroy(&child->gameObject());
    }
}

// ---------------------------------------------------------------------------------------------------
// Pages

void DeveloperMaster::MainPage() {
    Clear("Main");
    AddButton("Hide List", [this] {
        if (_container) _container->gameObject().SetActive(false);
    });
    AddEmpty();
    AddButton("Level", [this] { LevelPage(); });
    AddButton("Ads", [this] { AdsPage(); });
    AddButton("Profile", [this] { ProfilePage(); });
    AddButton("Perfomance", [this] { PerfomancePage(); });
    // Checked each time the page is built; the button is left out when none of the hidden scenes
    // has a file.
    if (!ReachableHiddenScenes().empty()) AddButton("Scenes", [this] { ScenesPage(); });
}

// Offers two ways to the same LoadLevel: an id typed by hand, or one chosen from the list.
void DeveloperMaster::LevelPage() {
    Clear("Level");
    AddButton("Back", [this] { MainPage(); });
    AddEmpty();
    // AddInput may return null, so the callback keeps a Ref and tests it when clicked. The field
    // is read at the click, not when the page is built.
    engine::Ref<DeveloperManagerInput> input = AddInput("");
    AddButton("Load Level", [input] {
        if (input) LoadLevel(input->Value());
    });
    AddEmpty();
    engine::Ref<DeveloperManagerDropDown> drop = AddDropdown("Levels");
    if (drop)
        if (SceneManager* scenes = SceneManager::Instance())
            if (const Levels* levels = scenes->GetLevels()) {
                // Ids are listed stage by stage in table order. When the levels are not available
                // the dropdown stays without options and Selected gives an empty string.
                std::vector<std::string> ids;
                for (const auto& stage : levels->Stages())
                    for (const auto& level : stage.Levels)
                        ids.push_back(level.Id);
                drop->SetOptions(std::move(ids));
            }
    AddButton("Load Level", [drop] {
        if (drop) LoadLevel(drop->Selected());
    });
    AddEmpty();
    AddButton("Complete Level", [] { EndLevel(true); });
    AddEmpty();
    AddButton("Loose Level", [] { EndLevel(false); });
}

void DeveloperMaster::AdsPage() {
    Clear("Ads");
    AddButton("Back", [this] { MainPage(); });
    AddEmpty();
    AddButton("Mediation debbuger", [] { engine::AdsSdk::Get().ShowMediationDebugger(); });
    AddButton("Disable Ads", [] {
        // Needs a record it can change, so it bypasses Record. The change lands in the cached
        // Settings that every caller shares.
        if (data::DataBase* db = Db())
            if (auto* settings = db->LoadData<data::Settings>()) settings->SetAds(false);
    });
    AddButton("Show inter", [] {
        // The null callback means the panel does not wait for the outcome.
        if (IAdsService* ads = GameMaster::Instance()->AdsService()) ads->ShowInter("develop", nullptr);
    });
    AddButton("Show reward", [] {
        if (IAdsService* ads = GameMaster::Instance()->AdsService()) ads->ShowReward("develop", nullptr);
    });
}

void DeveloperMaster::ProfilePage() {
    Clear("Profile");
    AddButton("Back", [this] { MainPage(); });
    AddEmpty();
    AddButton("Wallet", [this] { WalletPage(); });
    AddButton("Add all kids", [] {
        // Without the record the click does nothing; the profile needs the table to know what to
        // grant.
        if (const auto* couples = Record<data::Couples>())
            GameMaster::Instance()->GetProfile().GetAllChildren(*couples);
    });
    AddButton("Add all skins", [] {
        if (const auto* cupidon = Record<data::Cupidon>())
            GameMaster::Instance()->GetProfile().OpenAllSkins(*cupidon);
    });
    // The label says kids; the button grants every bow.
    AddButton("Add all bow kids", [] {
        if (const auto* cupidon = Record<data::Cupidon>())
            GameMaster::Instance()->GetProfile().OpenAllBowSkins(*cupidon);
    });
    AddButton("Add all arrow skins", [] {
        if (const auto* cupidon = Record<data::Cupidon>())
            GameMaster::Instance()->GetProfile().OpenAllArrowSkins(*cupidon);
    });
    // Serves as an output box: the button below writes the kids' ids into it, one per line, and
    // also to the log. With no kids it is emptied.
    engine::Ref<DeveloperManagerInput> input = AddInput("");
    AddButton("Get all kids", [input] {
        std::string lines;
        for (const auto& kid : GameMaster::Instance()->GetProfile().GetKids()) {
            engine::Log::Info(kid.Id);
            lines += (lines.empty() ? "" : "\n") + kid.Id;
        }
        if (input) input->SetValue(lines);
    });
}

void DeveloperMaster::PerfomancePage() {
    Clear("Perfomance");
    AddButton("Back", [this] { MainPage(); });
    AddEmpty();
    AddButton("Show Hide Outline", [] {
        if (auto* outline = engine::FindObjectOfType<OutlineController>(true))
            outline->gameObject().SetActive(!outline->gameObject().ActiveSelf());
    });
    // Writes an error line to the log; no exception is thrown here.
    AddButton("Throw Error", [] { engine::Log::Error("Error!"); });
}

void DeveloperMaster::WalletPage() {
    Clear("Wallet");
    AddButton("Back", [this] { MainPage(); });
    AddEmpty();
    AddButton("AddGold", [] {
        Profile& profile = GameMaster::Instance()->GetProfile();
        profile.AddGold(1000);
    });
}

void DeveloperMaster::ScenesPage() {
    Clear("Scenes");
    AddButton("Back", [this] { MainPage(); });
    AddEmpty();
    // The name is captured by value because the list is a temporary that is gone before a button
    // can be clicked.
    for (const auto& name : ReachableHiddenScenes())
        AddButton(name, [name] {
            if (SceneManager* scenes = SceneManager::Instance()) scenes->LoadScene(name);
        });
}

// A scene counts as reachable when its .json file is in the content's Scenes folder.
std::vector<std::string> DeveloperMaster::ReachableHiddenScenes() {
    std::vector<std::string> found;
    for (const char* name : HiddenScenes) {
        std::error_code ec;
        // With the error code given, a failed check reports false instead of throwing.
        if (std::filesystem::exists(engine::Resources::ContentDir() + "/Scenes/" + name + ".json", ec))
            found.emplace_back(name);
    }
    return found;
}

// ---------------------------------------------------------------------------------------------------
// Actions

void DeveloperMaster::LoadLevel(const std::string& id) {
    SceneManager* scenes = SceneManager::Instance();
    const Levels* levels = scenes ? scenes->GetLevels() : nullptr;
    if (!levels) return;
    for (const auto& stage : levels->Stages())
        for (const auto& level : stage.Levels)
            if (SameLetters(level.Id, id)) {
                // A jump from under a pausing window must not wait for a clock that stands still.
                if (TimeManager* time = SingleInstance<TimeManager>::Known()) time->SetPause(false);
                // Both loops go by reference, so this is the address of the level in the table
                // itself; a copy would be gone on return.
                scenes->LoadLevel(&level);
                return;
            }
    engine::Log::Info("Developer panel: no level \"" + id + "\"");
}

// Does nothing when there is no LevelMaster. The buttons of the level page and the Q and W keys
// all end up here.
void DeveloperMaster::EndLevel(bool win) {
    if (LevelMaster* master = LevelMaster::Instance())
        master->Complete(win ? LevelMaster::ResultType::Win : LevelMaster::ResultType::Loose, true);
}

// ---------------------------------------------------------------------------------------------------
// Every frame

void DeveloperMaster::Update() {
    // The time manager starts with the first level; the panel does not make it sooner.
    if (TimeManager* time = SingleInstance<TimeManager>::Known()) {
        // Adding 0.5 before the cut rounds to the nearest whole number: 59.6 shows as 60, 59.4 as
        // 59.
        int fps = int(time->CurrentFps() + 0.5f);
        // The label is set only when the rounded number changes, not on every frame.
        if (fps != _shownFps && _fps) _fps->SetText("[" + std::to_string(fps) + "]");
        _shownFps = fps;
    }
    Shortcuts();
    const std::string& scene = engine::World::Get().ActiveSceneName();
    if (scene != _shownScene) {
        _shownScene = scene;
        if (_title) _title->SetText(scene);
    }
}

// Keys act on release, so holding one down does not repeat its action.
void DeveloperMaster::Shortcuts() {
    // Keys type into a field that has the keyboard.
    if (auto* input = engine::FindObjectOfType<DeveloperManagerInput>(); input && input->IsFocused()) return;
    if (engine::Input::GetKeyUp("T")) {
        // The file is named after the scene alone, so each screenshot of one scene goes to the
        // same path.
        std::string path = engine::DataFolder() + "/" + engine::World::Get().ActiveSceneName() + ".png";
        if (auto* render = engine::World::Get().FindSystem<engine::RenderSystem>())
            render->RequestScreenshot(path);
    }
    if (engine::Input::GetKeyUp("H"))
        if (auto* windows = WindowManager::Instance())
            if (auto* completed = windows->Get<WindowLevelCompleted>()) {
                // Closed before it is shown again; nothing happens when the manager has no such
                // window to give.
                windows->Close(completed, false, true);
                windows->Show<WindowLevelCompleted>();
            }
    if (engine::Input::GetKeyUp("N"))
        if (auto* windows = WindowManager::Instance())
            if (auto* chest = windows->Show<WindowLevelChest>()) chest->Init(nullptr);
    if (engine::Input::GetKeyUp("Q")) EndLevel(true);
    if (engine::Input::GetKeyUp("W")) EndLevel(false);
}

}  // namespace game
