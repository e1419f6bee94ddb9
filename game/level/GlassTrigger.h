#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "game/level/IArrowEdgeColliderReceiver.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class Glass;

// The area of a pane of glass: an arrow's tip in it, or a body moving hard enough inside it, breaks the pane.
class GlassTrigger : public engine::Component, public IArrowEdgeColliderReceiver {
public:
    ENGINE_COMPONENT(GlassTrigger)

    void Hit(Arrow& arrow) override;
    Glass* GetGlass() const { return _glass.Get(); }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_glass", &GlassTrigger::_glass);
    }

private:
    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
    void OnTriggerExit2D(engine::Collider2D& col) override;

    engine::Ref<Glass> _glass;
    // The bodies inside the area now; a body with several colliders is listed once per collider.
    std::vector<engine::Ref<engine::Rigidbody2D>> _inside;
};

}  // namespace game
