/*
 * Passes the tip's solid contacts on to the arrow, which picks the reaction.
 */
#include "game/level/ArrowEdgeCollision.h"

#include "engine/core/GameObject.h"
#include "game/level/Arrow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ArrowEdgeCollision);

void ArrowEdgeCollision::Awake() {
    // An assigned arrow takes precedence over one found among the parents.
    if (!_arrow) _arrow = gameObject().GetComponentInParent<Arrow>();
}

void ArrowEdgeCollision::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (auto* arrow = _arrow.Get()) arrow->OnCollision(c);
}

}  // namespace game
