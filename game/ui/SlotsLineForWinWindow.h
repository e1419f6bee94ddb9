#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

namespace game {

namespace data {
class Couple;
}

// One row of four kid slots in the win window. Slots fill from the right (slot 3 first); the filled ones
// sit in a centred row, 70 units apart.
class SlotsLineForWinWindow : public engine::Component {
public:
    ENGINE_COMPONENT(SlotsLineForWinWindow)

    static constexpr int SlotCount = 4;

    bool HasEmptySlot() const { return counter < SlotCount; }
    int Counter() const { return counter; }
    // Puts up to four kids in at once, laid out at once.
    void FillSlots(const std::vector<const data::Couple*>& childs);
    // Makes room by sliding the filled slots, then pops the kid into the next slot.
    engine::Routine FillEmptySlot(const data::Couple* couple);
    // Lays the filled slots out; without fastShift the ones already there slide to their new places.
    engine::Routine RefreshShift(bool fastShift);
    // Where slot `slot` stands in a row of `count` filled slots.
    static float SlotX(int count, int slot) { return 35.f * float(count - 1) - 70.f * float(3 - slot); }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_slots", &SlotsLineForWinWindow::_slots);
    }

private:
    engine::Image* Slot(int index) const;
    void SetX(int slot, float x) const;
    void PutKid(int slot, const data::Couple& couple) const;

    std::vector<engine::Ref<engine::Image>> _slots;
    int counter = 0;
};

}  // namespace game
