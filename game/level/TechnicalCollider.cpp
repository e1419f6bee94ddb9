/*
 * Swaps all listed pairs when something enters the trigger. The swap is not remembered, so a later
 * entry sets the same active flags again.
 */
#include "game/level/TechnicalCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/level/LevelObjectSupport.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TechnicalCollider);

void TechnicalCollider::OnTriggerEnter2D(engine::Collider2D& col) {
    // _ignoreLayer is a mask of layers, not a layer number.
    if (InLayerMask(_ignoreLayer, col.gameObject().Layer())) return;
    for (auto& swap : _objectsForReplaces) {
        if (swap.Original) swap.Original->SetActive(false);
        if (swap.Replacement) swap.Replacement->SetActive(true);
    }
}

}  // namespace game
