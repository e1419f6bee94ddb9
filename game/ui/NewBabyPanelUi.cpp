/*
 * Runs the label through a chain of timers: a new kid pops it up, Hide starts the shrink a second
 * later, and HideTotal deactivates the object 0.7 seconds after that. A kid already known leaves
 * the chain alone.
 */
#include "game/ui/NewBabyPanelUi.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/level/LevelMaster.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NewBabyPanelUi);

void NewBabyPanelUi::Start() {
    _master = LevelMaster::Instance();
    if (_master)
        _createKid = _master->OnCreateKidEvent.Subscribe(
            [this](engine::GameObject* kid, bool old) { OnCreateKid(kid, old); });
}

void NewBabyPanelUi::OnCreateKid(engine::GameObject*, bool old) {
    if (old || !_newKidLabel) return;
    _newKidLabel->SetActive(true);
    Play(ShowState);
    // Both timers must go: a HideTotal still pending from an earlier kid would switch the label
    // off in the middle of its new second.
    CancelInvoke("Hide");
    CancelInvoke("HideTotal");
    Invoke("Hide", 1.f, [this] { Hide(); });
}

void NewBabyPanelUi::Hide() {
    Play(BackState);
    CancelInvoke("HideTotal");
    // The wait outlasts the 0.3 second shrink, so the label is not cut off while moving.
    Invoke("HideTotal", 0.7f, [this] { HideTotal(); });
}

void NewBabyPanelUi::HideTotal() {
    if (_newKidLabel) _newKidLabel->SetActive(false);
}

void NewBabyPanelUi::Play(std::string_view state) {
    if (!_newKidLabel) return;
    engine::Transform& label = _newKidLabel->transform();
    if (state == ShowState) {
        engine::Tween::Kill(label);
        label.SetLocalScale({0.f, 0.f, 1.f});
        label.SetLocalEulerAngles({0.f, 0.f, -8.f});
        engine::DOScale(label, 1.f, 0.35f).SetEase(engine::Ease::OutBack);
        engine::DOLocalRotate(label, {0.f, 0.f, 0.f}, 0.35f).SetEase(engine::Ease::OutBack);
    } else if (state == BackState) {
        engine::Tween::Kill(label);
        engine::DOScale(label, 0.f, 0.3f).SetEase(engine::Ease::InBack);
    }
}

}  // namespace game
