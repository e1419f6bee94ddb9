/*
 * Plays named one-shot sounds through the audio manager and rates collisions by speed times mass.
 */
#include "game/level/LevelObjectSupport.h"

#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/services/AudioManager.h"

namespace game {

void PlayLevelSound(const std::string& name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(name);
}

void PlayOneOf(const std::vector<std::string>& names) {
    // The emptiness test comes first because an empty list has no valid index to draw.
    if (!names.empty()) PlayLevelSound(names[size_t(engine::Random::Range(0, int(names.size())))]);
}

float Impact(const engine::Collision2D& c, const engine::Rigidbody2D* own) {
    const engine::Rigidbody2D* other = c.Rigidbody.Get();
    // Meeting a body of mass 2 at relative speed 3 gives 6.
    if (other && other->BodyType() != engine::RigidbodyType2D::Static)
        return c.RelativeVelocity.Magnitude() * other->Mass();
    // With neither a moving partner nor an own body the impact is 0.
    if (!own) return 0.f;
    return own->Velocity().Magnitude() * own->Mass();
}

}  // namespace game
