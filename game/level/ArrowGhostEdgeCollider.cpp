/*
 * Finds the parent ArrowGhost once, in Awake, and ends the ghost when this sensor enters a solid
 * tagged Respawn.
 */
#include "game/level/ArrowGhostEdgeCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/level/ArrowGhost.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ArrowGhostEdgeCollider);

void ArrowGhostEdgeCollider::Awake() {
    _arrow = gameObject().GetComponentInParent<ArrowGhost>();
}

void ArrowGhostEdgeCollider::OnTriggerEnter2D(engine::Collider2D& col) {
    ArrowGhost* ghost = _arrow.Get();
    if (!ghost || col.IsTrigger() || !col.gameObject().CompareTag("Respawn")) return;
    // Destroys the ghost's whole object, not just this tip, so its Path goes with it.
    engine::Destroy(&ghost->gameObject());
}

}  // namespace game
