#include "game/zombie/ZombieShootingGameManager.h"

#include "game/core/ProfileRecords.h"
#include "game/core/SceneManager.h"
#include "game/zombie/CustomSettingsZS.h"
#include "game/zombie/ZombieZS.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ZombieShootingGameManager);

void ZombieShootingGameManager::Awake() {
    // The pause is shared by the whole process: a round left paused must not start the next one paused.
    CustomSettingsZS::SetPause(false);
    ZombieZS::GoldThisRound() = 0;
    ZombieZS::KillsThisRound() = 0;
}

void ZombieShootingGameManager::Start() {
    if (_startDelay >= 0.f) StartRoutine(StartAfterTitle());
}

engine::Routine ZombieShootingGameManager::StartAfterTitle() {
    co_await engine::Wait(_startDelay);
    StartGame();
}

void ZombieShootingGameManager::StartGame() {
    if (_started) return;
    _started = true;
    GameStarted.Invoke();
}

void ZombieShootingGameManager::StopGame() {
    if (_ended) return;
    _ended = true;
    GameEnded.Invoke();
}

void ZombieShootingGameManager::ContinuePhase() {
    if (_continued) return;
    SceneManager* scenes = SceneManager::Instance();
    if (!scenes) return;
    _continued = true;
    // The round counts as the meta loop's mini game: that phase ends here when it is the current one.
    scenes->CompletePhase(GamePhase::PhaseType::MiniGame);
    scenes->ContinuePhase();
}

bool ZombieShootingGameManager::Call(const std::string& operation) {
    if (operation == "StartGame")
        StartGame();
    else if (operation == "StopGame")
        StopGame();
    else if (operation == "ContinuePhase")
        ContinuePhase();
    else
        return false;
    return true;
}

}  // namespace game
