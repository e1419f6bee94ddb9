#include "game/ui/GameUi.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelClickHandler.h"
#include "game/level/LevelMaster.h"
#include "game/services/AudioManager.h"
#include "game/ui/WindowLevelWin.h"
#include "game/ui/WindowManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameUi);

void GameUi::Start() {
    _master = LevelMaster::Instance();
    if (_master) _gameStart = _master->OnStartGameEvent.Subscribe([this] { OnGameStart(); });
    if (_master)
        _gameComplete = _master->OnGameCompleteEvent.Subscribe(
            [this](bool a, const std::vector<const data::Couple*>& kids, bool instant) {
                OnGameComplete(a, kids, instant);
            });
    if (_restartButton) _restart = _restartButton->OnClick.Subscribe([this] { OnClickRestart(); });
}

void GameUi::OnGameStart() {
    engine::Ref<Cupidon> cupidon = _master ? _master->GetCupidon() : nullptr;
    if (!_clickHandler || !cupidon) return;
    _clickDown = _clickHandler->OnClickDownEvent.Subscribe([cupidon] {
        if (cupidon) cupidon->Click();
    });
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
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("ButtonClick");
    if (_master) _master->Restart();
}

}  // namespace game
