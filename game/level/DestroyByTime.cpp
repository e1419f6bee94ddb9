/*
 * Schedules the removal of its own object once, at start, after the reflected delay.
 */
#include "game/level/DestroyByTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DestroyByTime);

void DestroyByTime::Start() {
    engine::Destroy(&gameObject(), _time);
}

}  // namespace game
