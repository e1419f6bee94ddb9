/*
 * On creation, adds one fixed joint per target, provided its own object has a body to join.
 */
#include "game/level/HardFix.h"

#include "engine/core/GameObject.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HardFix);

void HardFix::Awake() {
    if (!gameObject().GetComponent<engine::Rigidbody2D>()) return;
    for (const auto& target : _targets) {
        // The first empty entry ends the list; targets after it are not joined.
        if (!target) break;
        gameObject().AddComponent<engine::FixedJoint2D>()->SetConnectedBody(target.Get());
    }
}

}  // namespace game
