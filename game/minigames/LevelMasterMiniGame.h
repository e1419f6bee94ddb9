#pragma once

// How the mini-game scene runs its games.
//
// The "MiniGame" scene holds one root object per game, all inactive at the start: "MiniGame1" (the world and
// interface of game 1), "MiniGame2" and "MiniGame3". Each carries a controller deriving from
// MiniGameControllerBase (MiniGame1Controller, MiniGame2Controller, MiniGame3Controller) that the fields
// _miniGame1Controller.._miniGame3Controller name. On its first frame LevelMasterMiniGame::Play() reads the
// stored story (MiniGame::Load) and by its Stage asks the game's IsCanPlay(); when true it calls
// Init(onComplete) and the game activates its root and plays. The game calls onComplete exactly once when it
// is finished: games 1 and 2 have stored their choices and raised Stage first; for game 3 the controller
// clears the story. The controller then completes the phase and slides in the result panel. A game that
// cannot be played steps the story back one stage (DownGrade); a game the scene does not hold yet ends the
// visit through Skip().

#include <functional>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "game/minigames/MiniGameControllerBase.h"
#include "game/minigames/MiniGameResultWindow.h"

namespace game {

// The mini-game scene's controller: picks the game the story is at, and ends the visit.
class LevelMasterMiniGame : public engine::Component {
public:
    ENGINE_COMPONENT(LevelMasterMiniGame)

    static LevelMasterMiniGame* Instance();

    void Play();
    void DownGrade();
    void Complete();
    void Clear();
    void Skip();
    void Continue();

    // The three games, by the Stage that plays them (0..2); null when the scene lacks that game.
    MiniGameControllerBase* Game(int stage) const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_miniGame1Controller", &LevelMasterMiniGame::_miniGame1Controller)
            .Field("_miniGame2Controller", &LevelMasterMiniGame::_miniGame2Controller)
            .Field("_miniGame3Controller", &LevelMasterMiniGame::_miniGame3Controller)
            .Field("_windowResult", &LevelMasterMiniGame::_windowResult);
    }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<MiniGameControllerBase> _miniGame1Controller;
    engine::Ref<MiniGameControllerBase> _miniGame2Controller;
    engine::Ref<MiniGameControllerBase> _miniGame3Controller;
    engine::Ref<MiniGameResultWindow> _windowResult;
    int _visit = 0;          // the story's visit played now
    size_t _kidsBefore = 0;  // the collection's size when it began
    bool _done = false;      // the visit has ended (completed or skipped)
    int _downGrades = 0;     // guards against a story that can never be played
};

}  // namespace game
