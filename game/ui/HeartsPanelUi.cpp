/*
 * Builds one slot per required couple, then answers each couple event with a heart that flies in
 * two legs. MakeCouple claims a slot and starts the rise, Land aims the heart at the panel, and
 * Activate fills the slot on arrival. The claim list _activated bridges the time between take-off
 * and landing, when the slot still looks empty.
 */
#include "game/ui/HeartsPanelUi.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/core/Utils.h"
#include "game/level/LevelMaster.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeartsPanelUi);

void HeartsPanelUi::Start() {
    engine::GameObject* camera = Utils::FindUiCamera();
    _camera = camera ? camera->GetComponent<engine::Camera>() : nullptr;
}

// Needs the row transform to be set, or neither the subscription nor the slots are made. A second
// call would add another set of slots.
void HeartsPanelUi::Init(LevelMaster* master) {
    _master = master;
    if (!master || !_heartTransform) return;
    _makeCouple = master->OnMakeCoupleEvent.Subscribe(
        [this](Character* c, Character* b, engine::Vector3 place) { MakeCouple(c, b, place); });
    for (int i = 0; i < master->RequireCouple() && _heart; ++i)
        engine::Instantiate(_heart, _heartTransform.Get());
    // A level that asks for no couples hides the whole row.
    _heartTransform->gameObject().SetActive(master->RequireCouple() > 0);
}

engine::Vector3 HeartsPanelUi::TargetPoint() const {
    // The canvas maps the panel to the screen (through its camera when it has one); the level's camera
    // maps that back into the world where the heart flies.
    engine::Camera* main = engine::Camera::Main();
    engine::Canvas* canvas = _heartTransform ? engine::Canvas::Of(*_heartTransform) : nullptr;
    if (!main || !canvas) return {};
    engine::Vector3 screen = canvas->LocalToScreen(*_heartTransform).MultiplyPoint({0.f, 0.f, 0.f});
    engine::Vector3 world = main->ScreenToWorldPoint({screen.x, screen.y, 0.f});
    world.z = 0.f;
    return world;
}

void HeartsPanelUi::MakeCouple(Character*, Character*, engine::Vector3 place) {
    // _camera is found in Start, so a couple made before that, or in a scene without a UI camera,
    // sends no heart.
    if (!_camera || !_heartTransform) return;
    engine::Transform* slot = nullptr;
    for (int i = 0; i < _heartTransform->ChildCount() && !slot; ++i) {
        engine::GameObject* full = Utils::GetChildObject(_heartTransform->GetChild(i), FullHeartChild);
        // A full heart stays inactive until its flight lands, about 0.9 s later. Without the
        // claim, two couples made within that time would both take the same slot.
        bool claimed = std::find(_activated.begin(), _activated.end(), full) != _activated.end();
        if (full && !full->ActiveSelf() && !claimed) {
            slot = _heartTransform->GetChild(i);
            _activated.emplace_back(full);
        }
    }
    if (!slot || !_flyHeartPrefab) return;  // more couples than slots fly nothing
    engine::GameObject* heart = engine::Instantiate(_flyHeartPrefab, place);
    engine::Ref<engine::GameObject> heartRef = heart;
    engine::Ref<engine::Transform> slotRef = slot;
    // First leg: a rise of 2 units, so a heart made at y 3 turns at y 5. The link ends the tween
    // with this panel, which the callback uses through this.
    engine::DOMoveY(heart->transform(), place.y + 2.f, 0.5f)
        .SetEase(engine::Ease::OutSine)
        .SetLink(*this)
        .OnComplete([this, heartRef, slotRef] { Land(heartRef, slotRef); });
}

void HeartsPanelUi::Land(engine::Ref<engine::GameObject> heart, engine::Ref<engine::Transform> slot) {
    if (!heart) return;
    // The row may have been hidden during the rise; the heart is then removed, as there is no
    // visible slot to fly to.
    if (!_heartTransform || !_heartTransform->gameObject().ActiveInHierarchy()) {
        engine::Destroy(heart.Get());
        return;
    }
    // Worked out after the rise, so camera movement up to now is included. From here the point is
    // fixed, and the landing effects reuse it.
    engine::Vector3 target = TargetPoint();
    engine::DOMove(heart->transform(), target, 0.4f)
        .SetEase(engine::Ease::InSine)
        .SetLink(*this)
        .OnComplete([this, heart, slot, target] {
            Activate(slot.Get());
            if (heart) engine::Destroy(heart.Get());
            if (_flyHeartReachPrefab) engine::Instantiate(_flyHeartReachPrefab, target);
            if (_loveReachPrefab) engine::Instantiate(_loveReachPrefab, target);
        });
}

void HeartsPanelUi::Activate(engine::Transform* slot) {
    engine::GameObject* full = Utils::GetChildObject(slot, FullHeartChild);
    if (!full) return;
    full->SetActive(true);
    engine::Ref<engine::Transform> image = &full->transform();
    // The pop takes 0.8 s in all: 0.3 s up to 1.5, a 0.2 s hold, then 0.3 s back to 1.
    engine::DOScale(full->transform(), 1.5f, 0.3f).SetEase(engine::Ease::OutSine).OnComplete([image] {
        if (image) engine::DOScale(*image, 1.f, 0.3f).SetDelay(0.2f);
    });
}

}  // namespace game
