#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

class Arrow;

// The arrow tip's trigger: tells the arrow about every collider the tip enters.
class ArrowEdgeCollider : public engine::Component {
public:
    ENGINE_COMPONENT(ArrowEdgeCollider)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_arrow", &ArrowEdgeCollider::_arrow);
    }

private:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;

    engine::Ref<Arrow> _arrow;
};

}  // namespace game
