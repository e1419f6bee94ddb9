#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace game {

// Raises OnClickEvent the moment a press lands on its object (for controls that act on touch, not on
// release).
class ClickHandler : public engine::Component, public engine::IPointerDownHandler {
public:
    ENGINE_COMPONENT(ClickHandler)

    engine::Event<> OnClickEvent;

    void OnPointerDown(const engine::PointerEventData&) override { OnClickEvent.Invoke(); }

    template <class B>
    static void Reflect(B&) {}
};

}  // namespace game
