#include "game/ui/GameUi.h"

#include "engine/ui/Button.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelClickHandler.h"
#include "game/level/LevelMaster.h"
#include "game/services/AudioManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameUi);

void GameUi::Start() {
    _master = LevelMaster::Instance();
    if (_master) _gameStart = _master->OnStartGameEvent.Subscribe([this] { OnGameStart(); });
    if (_restartButton) _restart = _restartButton->OnClick.Subscribe([this] { OnClickRestart(); });
}

void GameUi::OnGameStart() {
    engine::Ref<Cupidon> cupidon = _master ? _master->GetCupidon() : nullptr;
    if (!_clickHandler || !cupidon) return;
    _clickDown = _clickHandler->OnClickDownEvent.Subscribe([cupidon] {
        if (cupidon) cupidon->Click();
    });
}

void GameUi::OnClickRestart() {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("ButtonClick");
    if (_master) _master->Restart();
}

}  // namespace game
