/*
 * Opens game 3 only if the stored progress resolves to a story with a date, then activates the
 * object and hands the completion callback on to the Ui.
 */
#include "game/minigames/MiniGame3Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/MiniGame.h"
#include "game/core/data/MiniGame.h"
#include "game/minigames/MiniGame3Ui.h"
#include "game/minigames/MiniGameStory.h"
#include "game/services/ServiceProfile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGame3Controller);

bool MiniGame3Controller::IsCanPlay() {
    Profile* profile = ServiceProfile::Get();
    const data::MiniGame* records = MiniGameRecords();
    // Without a profile an empty state is resolved instead. The records are tested before they are
    // dereferenced, so missing records give false as well.
    MiniGame state = profile ? MiniGame::Load(*profile) : MiniGame{};
    if (records && MiniGameStory::Resolve(state, *records).HasDate()) return true;
    engine::Log::Error("cant play MiniGame3Controller");
    return false;
}

void MiniGame3Controller::Init(std::function<void()> onComplete) {
    gameObject().SetActive(true);
    if (_ui) _ui->Init(std::move(onComplete));
}

}  // namespace game
