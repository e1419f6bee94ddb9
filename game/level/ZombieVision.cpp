/*
 * Passes what enters the vision area to the zombie as a target. The subject is searched for up the
 * parents, so a collider on a child object still leads to its owner.
 */
#include "game/level/ZombieVision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/level/CharacterZombie.h"
#include "game/level/ILoveSubject.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ZombieVision);

void ZombieVision::Awake() {
    // A zombie named in the data is kept over the one found among the parents.
    if (!_zombie) _zombie = gameObject().GetComponentInParent<CharacterZombie>();
}

void ZombieVision::OnTriggerEnter2D(engine::Collider2D& col) {
    CharacterZombie* zombie = _zombie.Get();
    auto* subject = col.gameObject().GetComponentInParent<ILoveSubject>();
    if (zombie && subject && subject->Object()) zombie->SetTargets(subject);
}

}  // namespace game
