/*
 * Builds the strip once, at Start, from what the SceneManager reports about the loaded scene: its
 * stage, the level's index in its group and the group's size. Without a stage nothing is touched.
 * ShowChild only switches children on, so those meant to stay hidden must already be inactive in
 * the point template.
 */
#include "game/ui/LevelProgressUiPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/SceneManager.h"
#include "game/core/Utils.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelProgressUiPanel);

namespace {

void ShowChild(engine::GameObject* point, int index) {
    if (engine::GameObject* child = point ? Utils::GetChildObject(&point->transform(), index) : nullptr)
        child->SetActive(true);
}

}  // namespace

void LevelProgressUiPanel::Start() {
    auto* scenes = SceneManager::Instance();
    const Stage* stage = scenes ? scenes->GetStageBySceneName() : nullptr;
    if (!stage) return;
    int index = scenes->GetLevelIndexInGroup();
    int count = scenes->GetLevelsCountInGroup();
    if (_titleFrom) _titleFrom->SetText(std::to_string(stage->Number));
    if (_titleTo) _titleTo->SetText(std::to_string(scenes->IsLastStage() ? 1 : stage->Number + 1));
    if (!_point || !_container) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* point = engine::Instantiate(_point, _container.Get());
        // The last point gets no connector: with three levels, points 0 and 1 have one.
        if (i + 1 < count) ShowChild(point, Connector);
        if (i < index) {
            ShowChild(point, Done);
        } else if (i == index) {
            ShowChild(point, Current);
            ShowChild(point, Done);
        } else {
            ShowChild(point, Open);
        }
    }
}

}  // namespace game
