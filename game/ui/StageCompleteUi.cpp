/*
 * Start subscribes to the level's awake event, which leads to Show only when the scene manager
 * reports the first level of a group. Show sets the title, asks the profile whether the stage has
 * had its card, then opens the root, delays the level and adds the preview. A timed Hide closes
 * the root again.
 */
#include "game/ui/StageCompleteUi.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameMaster.h"
#include "game/core/SceneManager.h"
#include "game/core/Utils.h"
#include "game/level/LevelMaster.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StageCompleteUi);

void StageCompleteUi::Awake() {
    if (_root) _root->SetActive(false);
}

void StageCompleteUi::Start() {
    _master = LevelMaster::Instance();
    if (!_master) return;
    _awakeGame = _master->OnAwakeGameEvent.Subscribe([this] {
        auto* scenes = SceneManager::Instance();
        if (scenes && scenes->IsFirstLevelInGroup()) Show();
    });
}

void StageCompleteUi::Show() {
    auto* scenes = SceneManager::Instance();
    const Stage* stage = scenes ? scenes->GetStageBySceneName() : nullptr;
    const Level* level = scenes ? scenes->GetCurrentLevel() : nullptr;
    if (!stage || !level) return;
    if (_defaultTitle)
        _defaultTitle->SetText("Stage " + std::to_string(stage->Number + 1));  // counted from 1
    Profile& profile = GameMaster::Instance()->GetProfile();
    // The profile keeps the stage number less one: number 3 is stored as 2, and a stored 2 or more
    // skips the card. Number 0 gives -1, so it gets no card.
    int seen = stage->Number - 1;
    if (seen < 0 || profile.Get<ProfileVariableType::StageShowed>() >= seen) return;  // shown before
    // Recorded before the card opens, so another call for the same stage stops at the check above.
    profile.Set(ProfileVariableType::StageShowed, seen);
    if (_root) _root->SetActive(true);
    if (_master) _master->SetDelayStart(ShowTime);
    ShowPreview(level->Style);
    Invoke("Hide", ShowTime, [this] { Hide(); });
}

void StageCompleteUi::ShowPreview(int style) {
    // Style 0 looks for "Stage1" in the folder.
    std::string path = PreviewFolder + std::to_string(style + 1);
    if (!engine::Resources::Exists(path)) path = FallbackPreview;
    auto preview = engine::Resources::Exists(path) ? engine::Resources::Load(path) : nullptr;
    if (!preview || !_container) {
        if (_defaultContainer) _defaultContainer->SetActive(true);
        return;
    }
    engine::GameObject* copy = engine::Instantiate(preview, _container.Get());
    // Children 1 and 2 are the locked look of a stage; the card shows the stage open.
    for (int i : {1, 2})
        if (engine::GameObject* child = Utils::GetChildObject(&copy->transform(), i)) child->SetActive(false);
}

void StageCompleteUi::Hide() {
    if (_root) _root->SetActive(false);
}

bool StageCompleteUi::IsShown() const {
    return _root && _root->ActiveInHierarchy();
}

}  // namespace game
