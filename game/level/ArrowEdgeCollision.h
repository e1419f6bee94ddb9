#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

class Arrow;

// The arrow tip's solid collider: tells the arrow about every solid the tip touches.
class ArrowEdgeCollision : public engine::Component {
public:
    ENGINE_COMPONENT(ArrowEdgeCollision)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_arrow", &ArrowEdgeCollision::_arrow);
    }

private:
    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

    engine::Ref<Arrow> _arrow;
};

}  // namespace game
