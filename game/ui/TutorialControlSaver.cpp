/*
 * Finds the scene's Cupidon at start and listens to its bow; each shot then writes the current
 * IsControlReverse into the settings. Without a Cupidon or a bow nothing is subscribed.
 */
#include "game/ui/TutorialControlSaver.h"

#include "engine/core/World.h"
#include "game/core/GameMaster.h"
#include "game/core/data/Settings.h"
#include "game/level/Bow.h"
#include "game/level/Cupidon.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TutorialControlSaver);

void TutorialControlSaver::Start() {
    _cupidon = engine::FindObjectOfType<Cupidon>();
    Bow* bow = _cupidon ? _cupidon->GetBow() : nullptr;
    if (bow) _fire = bow->OnFireEvent.Subscribe([this] { OnFire(); });
}

void TutorialControlSaver::OnFire() {
    auto* db = GameMaster::Instance()->Data();
    auto* settings = db ? db->LoadData<data::Settings>() : nullptr;
    // Written on every shot, so the latest one decides.
    if (settings && _cupidon) settings->SetControlType(_cupidon->IsControlReverse, true);
}

}  // namespace game
