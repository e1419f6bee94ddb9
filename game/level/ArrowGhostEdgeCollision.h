#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

class ArrowGhost;

// The ghost arrow's solid tip: tells the ghost about every solid it touches.
class ArrowGhostEdgeCollision : public engine::Component {
public:
    ENGINE_COMPONENT(ArrowGhostEdgeCollision)

private:
    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

    engine::Ref<ArrowGhost> _arrow;
};

}  // namespace game
