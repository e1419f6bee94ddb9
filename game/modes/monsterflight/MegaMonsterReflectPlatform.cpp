/*
 * Draws 0 or 1 when the platform wakes and switches its object off on 1.
 */
#include "game/modes/monsterflight/MegaMonsterReflectPlatform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MegaMonsterReflectPlatform);

void MegaMonsterReflectPlatform::Awake() {
    if (engine::Random::Range(0, 2) != 0) gameObject().SetActive(false);
}

}  // namespace game
