/*
 * Copies the target's x in each physics step and keeps its own y and z.
 */
#include "game/modes/monsterflight/MM_FollowerX.h"

#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_FollowerX);

void MM_FollowerX::FixedUpdate() {
    if (!_target) return;
    engine::Vector3 p = transform().Position();
    transform().SetPosition({_target->Position().x, p.y, p.z});
}

}  // namespace game
