#include "game/zombie/WallZS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WallZS);

// The whole thing goes, not the one limb or tip that touched: an arrow, a zombie with its limbs, a coin.
// Destroying is deferred by the world until after the physics step.
void WallZS::OnTriggerEnter2D(engine::Collider2D& col) {
    if (col.gameObject().GetComponentInParent<WallZS>()) return;
    engine::Transform* root = col.transform().Root();
    if (!root) return;
    engine::Destroy(&root->gameObject());
}

}  // namespace game
