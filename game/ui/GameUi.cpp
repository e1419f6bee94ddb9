#include "game/ui/GameUi.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/core/GameMaster.h"
#include "game/core/SceneManager.h"
#include "game/core/data/Paths.h"
#include "game/core/data/Settings.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelClickHandler.h"
#include "game/level/LevelMaster.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/ui/HeartsPanelUi.h"
#include "game/ui/WindowLevelWin.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowSettings.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameUi);

void GameUi::Start() {
    _master = LevelMaster::Instance();
    if (_master) {
        _subscriptions.push_back(_master->OnStartGameEvent.Subscribe([this] { OnGameStart(); }));
        _subscriptions.push_back(_master->OnStartGameLoadEvent.Subscribe([this] { OnStartGameLoad(); }));
        _subscriptions.push_back(_master->OnGameCompleteEvent.Subscribe(
            [this](bool a, const std::vector<const data::Couple*>& kids, bool instant) {
                OnGameComplete(a, kids, instant);
            }));
        if (_heartUi) _heartUi->Init(_master.Get());
    }
    // The game's buttons play "ButtonClick" themselves before their handlers run.
    if (_restartButton)
        _subscriptions.push_back(_restartButton->OnClick.Subscribe([this] { OnClickRestart(); }));
    if (_pauseButton) _subscriptions.push_back(_pauseButton->OnClick.Subscribe([this] { OnClickPause(); }));
    ShowRateUs();
}

void GameUi::Show(bool a) {
    if (_root) _root->SetActive(a);
}

void GameUi::OnGameStart() {
    engine::Ref<Cupidon> cupidon = _master ? _master->GetCupidon() : nullptr;
    if (!_clickHandler || !cupidon) return;  // a level without an archer has nothing to aim
    _clickDown = _clickHandler->OnClickDownEvent.Subscribe([cupidon] {
        if (cupidon) cupidon->Click();
    });
}

void GameUi::OnStartGameLoad() {
    if (!_fade) return;
    _fade->gameObject().SetActive(true);
    _fade->SetColor({0.f, 0.f, 0.f, 1.f});
}

void GameUi::OnGameComplete(bool a, const std::vector<const data::Couple*>& newChildren, bool instant) {
    if (!a) return;
    for (auto& o : _winDisableObjects)
        if (o) o->SetActive(false);
    auto* manager = WindowManager::Instance();
    WindowLevelWin* window = manager ? manager->Show<WindowLevelWin>() : nullptr;
    if (!window) {
        engine::Log::Error("GameUi: the win window cannot be shown");
        return;
    }
    window->Init(true, newChildren, instant);
}

void GameUi::OnClickRestart() {
    if (_master) _master->Restart();
}

// The pause menu pauses: the level waits under it and goes on when it closes (its home button closes it
// before the home screen loads, so the scene change runs on a moving clock).
void GameUi::OnClickPause() {
    if (auto* windows = WindowManager::Instance())
        windows->Show<WindowSettings>(WindowManager::WindowSettings{.Pause = true});
}

// Asks for a rating from the set level on, until the player has answered. The rate-us window comes with
// its own class; until its resource ships the prompt stays off.
void GameUi::ShowRateUs() {
    if (!engine::Resources::Exists(data::Paths::WindowsFolder + std::string(RateUsWindow))) return;
    auto* db = GameMaster::Instance()->Data();
    const auto* settings = db ? db->LoadData<data::Settings>() : nullptr;
    auto* scenes = SceneManager::Instance();
    const Level* level = scenes ? scenes->GetLevelBySceneName() : nullptr;
    if (!settings || !level || level->Number < settings->RateUsShowLevelNumber() || !settings->EnableRateUs())
        return;
    if (GameMaster::Instance()->GetProfile().Get<ProfileVariableType::RateUsShowed>()) return;
    if (auto* windows = WindowManager::Instance()) windows->ShowByName(RateUsWindow);
}

}  // namespace game
