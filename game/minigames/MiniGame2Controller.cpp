/*
 * Checks whether the stored story can be played as game 2 and starts its UI, which receives
 * onComplete and reports the finish.
 */
#include "game/minigames/MiniGame2Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/MiniGame.h"
#include "game/core/data/MiniGame.h"
#include "game/minigames/MiniGame2Ui.h"
#include "game/minigames/MiniGameStory.h"
#include "game/services/ServiceProfile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGame2Controller);

bool MiniGame2Controller::IsCanPlay() {
    Profile* profile = ServiceProfile::Get();
    const data::MiniGame* records = MiniGameRecords();
    // A missing profile does not fail by itself: a default MiniGame is resolved in its place,
    // while missing records mean a plain no.
    MiniGame state = profile ? MiniGame::Load(*profile) : MiniGame{};
    engine::Log::Info(state.Vehicle + ":" + state.Skin);
    if (records && MiniGameStory::Resolve(state, *records).HasRider()) return true;
    engine::Log::Error("cant play MiniGame2Controller");
    return false;
}

void MiniGame2Controller::Init(std::function<void()> onComplete) {
    gameObject().SetActive(true);
    if (_ui) _ui->Init(std::move(onComplete));
}

}  // namespace game
