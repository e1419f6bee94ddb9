#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/level/IArrowEdgeColliderReceiver.h"

namespace game {

// Passes the touch of an arrow's tip on to whoever listens (a barrel).
class ArrowEdgeReceiverZS : public engine::Component, public IArrowEdgeColliderReceiver {
public:
    ENGINE_COMPONENT(ArrowEdgeReceiverZS)

    // Called with the arrow; null stands for a report that came without one.
    engine::Event<Arrow*> OnArrow;

    void Hit(Arrow& arrow) override { OnArrow.Invoke(&arrow); }
    void Receive(Arrow* arrow) { OnArrow.Invoke(arrow); }

    template <class B>
    static void Reflect(B&) {}
};

}  // namespace game
