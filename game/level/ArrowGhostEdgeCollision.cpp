/*
 * Forwards each collision of the tip to the parent ArrowGhost found in Awake, and drops it when
 * there is no ghost.
 */
#include "game/level/ArrowGhostEdgeCollision.h"

#include "engine/core/GameObject.h"
#include "game/level/ArrowGhost.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ArrowGhostEdgeCollision);

void ArrowGhostEdgeCollision::Awake() {
    _arrow = gameObject().GetComponentInParent<ArrowGhost>();
}

void ArrowGhostEdgeCollision::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (auto* ghost = _arrow.Get()) ghost->OnCollision(c);
}

}  // namespace game
