/*
 * Plays the end of a round once: after 2 seconds the confetti and its sound, after 4 the win sound
 * and the end card.
 */
#include "game/zombie/EndGameManagerZS.h"

#include "engine/core/GameObject.h"
#include "game/level/LevelObjectSupport.h"
#include "game/zombie/EndGamePanelZS.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EndGameManagerZS);

void EndGameManagerZS::EndGame() {
    // Later calls do nothing, so two triggers cannot run two sequences over each other.
    if (_ending) return;
    _ending = true;
    StartRoutine(Sequence());
}

engine::Routine EndGameManagerZS::Sequence() {
    co_await engine::Wait(2.f);
    PlayLevelSound("WinConfetti");
    for (const auto& confetti : _confettis)
        if (confetti) confetti->SetActive(true);
    co_await engine::Wait(2.f);
    PlayLevelSound("WinSound");
    if (_endGamePanel) _endGamePanel->Show();
}

bool EndGameManagerZS::Call(const std::string& operation) {
    // A repeated "EndGame" still returns true, since the operation is known.
    if (operation != "EndGame") return false;
    EndGame();
    return true;
}

}  // namespace game
