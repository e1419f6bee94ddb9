/*
 * Passes the tip's trigger entries on to the arrow, which decides what they mean.
 */
#include "game/level/ArrowEdgeCollider.h"

#include "engine/core/GameObject.h"
#include "game/level/Arrow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ArrowEdgeCollider);

void ArrowEdgeCollider::Awake() {
    // The parent search runs only when no arrow was assigned.
    if (!_arrow) _arrow = gameObject().GetComponentInParent<Arrow>();
}

void ArrowEdgeCollider::OnTriggerEnter2D(engine::Collider2D& col) {
    if (auto* arrow = _arrow.Get()) arrow->OnTrigger(col);
}

}  // namespace game
