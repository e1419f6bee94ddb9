/*
 * Builds a row of kid pictures that grows from the right, slot 3 first, and stays centred as it
 * grows. FillSlots places a whole list in one go, while FillEmptySlot is a routine that adds one
 * kid with motion. Both rest on `counter`, which must hold the new row length before RefreshShift
 * runs, because RefreshShift works out every position from it.
 */
#include "game/ui/SlotsLineForWinWindow.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/data/Couples.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SlotsLineForWinWindow);

engine::Image* SlotsLineForWinWindow::Slot(int index) const {
    // An index outside the list gives null, so callers test the result instead of the index.
    return index >= 0 && index < int(_slots.size()) ? _slots[size_t(index)].Get() : nullptr;
}

void SlotsLineForWinWindow::SetX(int slot, float x) const {
    if (engine::Image* image = Slot(slot)) {
        // Through the rect, so a slot not yet laid out keeps the place too.
        if (auto* rect = image->gameObject().GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
            return;
        }
        engine::Transform& t = image->transform();
        engine::Vector3 p = t.LocalPosition();
        t.SetLocalPosition({x, p.y, p.z});
    }
}

void SlotsLineForWinWindow::PutKid(int slot, const data::Couple& couple) const {
    engine::Image* image = Slot(slot);
    if (!image) {
        engine::Log::Error(engine::Str(gameObject().Name, ": no slot ", slot));
        return;
    }
    image->SetColor(couple.ChildColor());
    auto picture = engine::Resources::Load(couple.GetChild2D());
    if (!picture) return;
    if (engine::GameObject* kid = engine::Instantiate(picture, &image->transform())) {
        engine::Transform& t = kid->transform();
        // Multiplies the picture's own scale, so its proportions survive the shrink.
        t.SetLocalScale(t.LocalScale() * 0.35f);
    }
}

void SlotsLineForWinWindow::FillSlots(const std::vector<const data::Couple*>& childs) {
    if (childs.empty()) return;
    int placed = 0;
    for (const data::Couple* c : childs) {
        if (placed == SlotCount) break;  // a fifth kid has no room in a row
        // A null entry still uses up its slot, so the kids after it keep their places.
        if (c) PutKid(3 - placed, *c);
        ++placed;
    }
    counter = placed;
    StartRoutine(RefreshShift(true));
}

engine::Routine SlotsLineForWinWindow::FillEmptySlot(const data::Couple* couple) {
    // Raised first, so the row is laid out for its new length: with two kids the count becomes 3
    // and the new slot is 4 - 3 = 1. Call this only while HasEmptySlot() holds, as a fifth kid
    // would get slot -1.
    ++counter;
    co_await RefreshShift(false);
    int slot = SlotCount - counter;
    if (couple) PutKid(slot, *couple);
    if (engine::Image* image = Slot(slot)) {
        engine::Transform& t = image->transform();
        // An earlier tween would fight the pop over the same scale.
        engine::Tween::Kill(t);
        t.SetLocalScale({0.42f, 0.42f, 1.f});
        engine::DOSequence()
            .Append(engine::DOScale(t, 0.66f, 0.1f))
            .Append(engine::DOScale(t, 0.6f, 0.1f))
            .SetTarget(t);
    }
    co_await engine::Wait(0.2f);
}

engine::Routine SlotsLineForWinWindow::RefreshShift(bool fastShift) {
    // Read once, so the steps after the wait use the same length as those before it.
    const int n = counter;
    if (n < 1 || n > SlotCount) co_return;
    if (fastShift || n == 1) {
        for (int j = 0; j < n; ++j)
            SetX(3 - j, SlotX(n, 3 - j));
        co_return;
    }
    // The slots already filled start from the row they made and slide over; the new one then appears.
    for (int slot = 3; slot > 3 - (n - 1); --slot) {
        // Going from two to three, slot 3 slides from 35 to 70 and slot 2 from -35 to 0; slot 1 is
        // then set at -70.
        SetX(slot, SlotX(n - 1, slot));
        if (engine::Image* image = Slot(slot)) engine::DOLocalMoveX(image->transform(), SlotX(n, slot), 0.1f);
    }
    co_await engine::Wait(0.1f);
    SetX(SlotCount - n, SlotX(n, SlotCount - n));
}

}  // namespace game
