/*
 * Plays a surface's two sounds: one for an arrow's hit, through AudioManager, and one for a hard
 * fall, on collision. A surface built without a fall sound ignores collisions.
 */
#include "game/level/SurfaceReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "game/level/LevelLayers.h"
#include "game/level/LevelObjectSupport.h"
#include "game/services/AudioManager.h"

namespace game {

void SurfaceReceiver::Hit(Arrow&) {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(_sound);
}

namespace {
constexpr float FallSpeed = 5.f;
constexpr int FallLayers =
    LayerMask({LevelLayers::Stick, LevelLayers::DeflectAndDrop, LevelLayers::Ricochet});
}  // namespace

void SurfaceReceiver::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (_fallSound.empty() || !c.gameObject()) return;
    // The speed is relative and must exceed 5: a contact at exactly 5 stays silent.
    if (InLayerMask(FallLayers, c.gameObject()->Layer()) && c.RelativeVelocity.Magnitude() > FallSpeed)
        PlayLevelSound(_fallSound);
}

}  // namespace game
