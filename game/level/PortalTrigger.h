#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Portal;

// The mouth of a portal: tells its portal what enters and leaves it.
class PortalTrigger : public engine::Component {
public:
    ENGINE_COMPONENT(PortalTrigger)

    engine::Event<engine::Collider2D&> OnEnterEvent;
    engine::Event<engine::Collider2D&> OnExitEvent;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_portal", &PortalTrigger::_portal);
    }

private:
    void OnTriggerEnter2D(engine::Collider2D& col) override { OnEnterEvent.Invoke(col); }
    void OnTriggerExit2D(engine::Collider2D& col) override { OnExitEvent.Invoke(col); }

    engine::Ref<Portal> _portal;
};

}  // namespace game
