#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace game {

// The level's full-screen touch area: every press on the play field raises OnClickDownEvent, which arms
// the archer for the drag that follows. Pointer events come before the frame's updates, so the archer
// sees the same press already armed.
class LevelClickHandler : public engine::Component, public engine::IPointerDownHandler {
public:
    ENGINE_COMPONENT(LevelClickHandler)

    engine::Event<> OnClickDownEvent;

    void OnPointerDown(const engine::PointerEventData& data) override;

    template <class B>
    static void Reflect(B&) {}
};

}  // namespace game
