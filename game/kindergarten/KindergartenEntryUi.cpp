/*
 * On a button click, stores the scene to return to in a static slot of the kindergarten
 * controller, then loads the kindergarten.
 */
#include "game/kindergarten/KindergartenEntryUi.h"

#include "game/core/SceneManager.h"
#include "game/kindergarten/LevelMasterKindergarten.h"

namespace game {

ENGINE_REGISTER_COMPONENT(KindergartenEntryUi);

void KindergartenEntryUi::Start() {
    if (_button) _click = _button->OnClick.Subscribe([this] { OnClick(); });
}

void KindergartenEntryUi::OnClick() {
    auto* scenes = SceneManager::Instance();
    if (!scenes) return;
    // Written before the load so the value is in place when the new scene starts.
    LevelMasterKindergarten::SceneComeFrom() = _comeFrom;
    scenes->LoadScene("Kindergarten");
}

}  // namespace game
