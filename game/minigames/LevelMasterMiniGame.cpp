/*
 * Runs one visit to the mini-game scene. Play reads the stored stage, asks that stage's game
 * whether it can be played, and hands it a callback that leads to Complete. Complete and Skip are
 * the two ways a visit ends, and both set _done, which turns away later calls to either and to
 * Play. Complete leaves the phase finished but waiting for Continue, while Skip moves on by
 * itself.
 */
#include "game/minigames/LevelMasterMiniGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/GameMaster.h"
#include "game/core/MiniGame.h"
#include "game/core/SceneManager.h"
#include "game/core/SingleInstance.h"
#include "game/core/data/DataBase.h"
#include "game/core/data/MiniGame.h"
#include "game/core/data/Settings.h"
#include "game/minigames/MiniGameResultWindow.h"
#include "game/services/ServiceProfile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelMasterMiniGame);

namespace {
using Single = SingleInstance<LevelMasterMiniGame>;
using Phase = GamePhase::PhaseType;
}  // namespace

LevelMasterMiniGame* LevelMasterMiniGame::Instance() {
    // Callers have to accept null, since no instance is given out while the application quits.
    if (GameMaster::IsApplicationQuit()) return nullptr;
    return Single::InScene();
}

void LevelMasterMiniGame::Awake() {
    Single::Remember(this);
    GameMaster* root = GameMaster::Instance();
    root->Touch();
    if (root->Data()) root->Data()->LoadData<data::MiniGame>();
}

void LevelMasterMiniGame::OnDestroy() {
    Single::Forget(this);
}

void LevelMasterMiniGame::Start() {
    Play();
    if (auto* scenes = SceneManager::Instance()) scenes->StartPhase(Phase::MiniGame);
}

void LevelMasterMiniGame::Update() {
    // A developer's way past the mini game; players never have it.
    if (_done || !engine::Input::GetKeyUp("Q")) return;
    GameMaster* root = GameMaster::Instance();
    const data::Settings* settings = root->Data() ? root->Data()->LoadData<data::Settings>() : nullptr;
    if (settings && settings->IsDebug()) Skip();
}

MiniGameControllerBase* LevelMasterMiniGame::Game(int stage) const {
    switch (stage) {
        case 0:
            return _miniGame1Controller.Get();
        case 1:
            return _miniGame2Controller.Get();
        case 2:
            return _miniGame3Controller.Get();
        default:
            return nullptr;
    }
}

void LevelMasterMiniGame::Play() {
    Profile* profile = ServiceProfile::Get();
    if (!profile || _done) return;
    MiniGame state = MiniGame::Load(*profile);
    // A stage from a damaged save would leave the visit without an end: it is the story's start.
    if (state.Stage < 0 || state.Stage > 2) {
        engine::Log::Error("MiniGame: stored stage " + std::to_string(state.Stage) + " read as 0");
        state.Stage = 0;
        state.Save(*profile);
    }
    // Remembered here because the stored stage can move on during the game, while the result panel
    // needs the stage that was played.
    _visit = state.Stage;
    // Counted before the game starts, so that Complete can tell a new kid by comparison: 2 before
    // and 3 after means one was added.
    _kidsBefore = profile->GetKids().size();
    MiniGameControllerBase* game = Game(state.Stage);
    if (!game) {
        // This scene does not hold that game: the visit goes on without it, the story unchanged.
        engine::Log::Error("MiniGame: no game for stage " + std::to_string(state.Stage));
        Skip();
        return;
    }
    // The callbacks hold a reference they can test, so a game finishing after this object is gone
    // does nothing.
    engine::Ref<LevelMasterMiniGame> self = this;
    if (state.Stage == 0) {
        if (game->IsCanPlay()) {
            game->Init([self] {
                if (self) self->Complete();
            });
        } else {
            // Stage 0 has no earlier stage to fall back to, so an unplayable first game wipes the
            // story and ends the visit as complete.
            Clear();
            Complete();
        }
        return;
    }
    if (!game->IsCanPlay()) {
        DownGrade();
        return;
    }
    if (state.Stage == 1)
        game->Init([self] {
            if (self) self->Complete();
        });
    else
        game->Init([self] {
            // Stage 2 is the last, so its story is wiped on completion; finishing stage 0 or 1
            // leaves the stored story for the next visit.
            if (!self) return;
            self->Clear();
            self->Complete();
        });
}

// Saves the story one stage lower and plays again from there. An unplayable stage 2 tries stage 1,
// then stage 0, where Play ends the visit instead of stepping down again.
void LevelMasterMiniGame::DownGrade() {
    Profile* profile = ServiceProfile::Get();
    if (!profile) return;
    MiniGame state = MiniGame::Load(*profile);
    state.Stage -= 1;
    state.Save(*profile);
    Play();
}

void LevelMasterMiniGame::Complete() {
    if (_done) return;
    // Set before the calls below, so anything they trigger that leads back here finds the visit
    // already over.
    _done = true;
    if (auto* scenes = SceneManager::Instance()) scenes->CompletePhase(Phase::MiniGame);
    if (_windowResult) {
        // A wedding brings the couple's kid into the collection.
        Profile* profile = ServiceProfile::Get();
        _windowResult->SetStory(_visit, profile && profile->GetKids().size() > _kidsBefore);
        _windowResult->OnGameComplete(true);
    }
}

void LevelMasterMiniGame::Clear() {
    Profile* profile = ServiceProfile::Get();
    if (!profile) return;
    MiniGame::Clear(*profile);
    profile->Destroy(ProfileVariableType::MiniGamePhase);
}

void LevelMasterMiniGame::Skip() {
    if (_done) return;
    _done = true;
    if (auto* scenes = SceneManager::Instance()) {
        scenes->CompletePhase(Phase::MiniGame);
        scenes->ContinuePhase();
    }
    GameMaster::SendEvent("skip_miniGame");
}

void LevelMasterMiniGame::Continue() {
    if (auto* scenes = SceneManager::Instance()) scenes->ContinuePhase();
}

}  // namespace game
