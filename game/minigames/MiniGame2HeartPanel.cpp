/*
 * Start builds three slots with their filled hearts hidden, CreateHeart reserves the first free
 * one and flies a heart to it, and Activate lights it with a pulse. A slot is free while its
 * filled heart is inactive and not listed in _activated. FilledCount sees a like only once its
 * heart has landed.
 */
#include "game/minigames/MiniGame2HeartPanel.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/MiniGameModels.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGame2HeartPanel);

void MiniGame2HeartPanel::Start() {
    if (!_heartTransform || _heart.empty() || !engine::Resources::Exists(_heart)) return;
    auto slot = engine::Resources::Load(_heart);
    for (int i = 0; i < Slots; ++i) {
        engine::GameObject* go = engine::Instantiate(slot, _heartTransform.Get());
        go->Name = "Heart" + std::to_string(i);
        if (engine::Transform* filled = Filled(go->transform())) filled->gameObject().SetActive(false);
    }
}

engine::Transform* MiniGame2HeartPanel::Filled(engine::Transform& slot) {
    return slot.ChildCount() > 1 ? slot.GetChild(1) : nullptr;
}

int MiniGame2HeartPanel::FilledCount() const {
    int n = 0;
    if (_heartTransform)
        for (int i = 0; i < _heartTransform->ChildCount(); ++i)
            if (engine::Transform* f = Filled(*_heartTransform->GetChild(i));
                f && f->gameObject().ActiveSelf())
                ++n;
    return n;
}

void MiniGame2HeartPanel::CreateHeart(engine::Vector3 place) {
    if (!_heartTransform) return;
    engine::Transform* slot = nullptr;
    for (int i = 0; i < _heartTransform->ChildCount() && !slot; ++i) {
        engine::Transform* s = _heartTransform->GetChild(i);
        engine::Transform* f = Filled(*s);
        if (f && !f->gameObject().ActiveSelf() &&
            std::find(_activated.begin(), _activated.end(), f) == _activated.end())
            slot = s;
    }
    if (!slot) return;
    // Reserved at launch, because the slot lights up only when the flight ends 0.9 s later: a
    // second like within that time goes to the next slot.
    _activated.push_back(Filled(*slot));

    engine::GameObject* fly = SpawnEffect(_flyHeartPrefab, &transform(), 0.f);
    engine::Ref<MiniGame2HeartPanel> self = this;
    auto fill = [self, slot] {
        // This may run well after the call, so the panel is checked before its members are used.
        if (!self) return;
        self->Activate(*slot);
        SpawnEffect(self->_flyHeartReachPrefab, slot, 2.f);
        SpawnEffect(self->_loveReachPrefab, slot, 2.f);
    };
    // With no flying heart to wait for, the slot fills at once.
    if (!fly) {
        fill();
        return;
    }
    engine::Transform& t = fly->transform();
    t.SetPosition(place);
    engine::Vector3 up = t.LocalPosition() + engine::Vector3{0.f, Rise, 0.f};
    // The heart moves in the panel's local space, so the slot's world position is converted to it.
    engine::Vector3 to = transform().InverseTransformPoint(slot->Position());
    engine::DOSequence()
        .Append(engine::DOLocalMove(t, up, 0.5f).SetEase(engine::Ease::OutSine))
        .Append(engine::DOLocalMove(t, to, 0.4f).SetEase(engine::Ease::InSine))
        .OnComplete([fly, fill] {
            fill();
            engine::Destroy(fly);
        })
        .SetLink(*fly);
}

void MiniGame2HeartPanel::Activate(engine::Transform& slot) {
    engine::Transform* filled = Filled(slot);
    if (!filled) return;
    filled->gameObject().SetActive(true);
    // Stops tweens on the heart and resets its scale before the new pulse, which takes 0.3 + 0.2 +
    // 0.3 = 0.8 s and ends at scale 1.
    engine::Tween::Kill(*filled);
    filled->SetLocalScale({1.f, 1.f, 1.f});
    engine::DOSequence()
        .Append(engine::DOScale(*filled, 1.5f, 0.3f).SetEase(engine::Ease::OutSine))
        .AppendInterval(0.2f)
        .Append(engine::DOScale(*filled, 1.f, 0.3f));
}

}  // namespace game
