#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

class ArrowGhost;

// The ghost arrow's tip sensor: it ignores triggers, so the ghost flies through characters and sensors;
// a "Respawn" solid ends its flight.
class ArrowGhostEdgeCollider : public engine::Component {
public:
    ENGINE_COMPONENT(ArrowGhostEdgeCollider)

private:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;

    engine::Ref<ArrowGhost> _arrow;
};

}  // namespace game
