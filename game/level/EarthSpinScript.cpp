/*
 * Adds a small turn to the rotation each frame, measured in unscaled time so that slowing the game
 * clock does not slow it.
 */
#include "game/level/EarthSpinScript.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EarthSpinScript);

void EarthSpinScript::Update() {
    // At speed 10, a frame of 0.02 seconds turns it 0.2 degrees.
    float angle = speed * engine::Time::UnscaledDeltaTime();
    transform().SetRotation(engine::Quaternion::AngleAxis(angle, -engine::Vector3::Forward()) *
                            transform().Rotation());
}

}  // namespace game
