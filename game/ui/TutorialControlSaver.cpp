/*
 * Each time the archer's bow fires, the archer's current control direction is written to the
 * settings and, if a choice template is set, shown on a canvas made from it.
 */
#include "game/ui/TutorialControlSaver.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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
    // Without settings or an archer, nothing is saved and no choice is shown.
    if (!settings || !_cupidon) return;
    settings->SetControlType(_cupidon->IsControlReverse, true);
    ShowChoice(_cupidon->IsControlReverse);
}

void TutorialControlSaver::ShowChoice(bool reverse) {
    if (!_choiceUi) return;
    // The canvas is created on the first shot and reused; later shots only switch its two lines.
    if (!_choice) _choice = engine::Instantiate(_choiceUi);
    engine::GameObject* ui = _choice.Get();
    if (!ui) return;
    // Exactly one line is on: reverse shows Sling and hides Towards, not reverse the opposite.
    for (auto [path, on] : {std::pair{"Bubble/Sling", reverse}, std::pair{"Bubble/Towards", !reverse}})
        if (engine::Transform* line = ui->transform().Find(path)) line->gameObject().SetActive(on);
}

}  // namespace game
