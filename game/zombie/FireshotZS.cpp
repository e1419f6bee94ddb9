/*
 * Flashes two sprites and a particle burst for each shot, scaling from sizes remembered in Awake
 * so that random factors do not pile up from shot to shot.
 */
#include "game/zombie/FireshotZS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FireshotZS);

void FireshotZS::Awake() {
    if (_spriteRenderer.size() > 0 && _spriteRenderer[0]) _s0 = _spriteRenderer[0]->transform().LocalScale();
    if (_spriteRenderer.size() > 1 && _spriteRenderer[1]) _s1 = _spriteRenderer[1]->transform().LocalScale();
}

void FireshotZS::Show() {
    // A shot within 0.05 seconds of the last replaces its flash; the old routine would otherwise
    // hide the new sprites early.
    StopRoutine(_flash);
    _flash = StartRoutine(Flash());
}

void FireshotZS::Sprites(bool on, float k0, float k1) {
    const engine::Vector3 base[2] = {_s0, _s1};
    const float k[2] = {k0, k1};
    for (size_t i = 0; i < 2 && i < _spriteRenderer.size(); ++i) {
        engine::SpriteRenderer* sprite = _spriteRenderer[i].Get();
        if (!sprite) continue;
        sprite->SetEnabled(on);
        engine::Vector3 s = base[i] * k[i];
        // Hidden sprites are also flattened in z; the next flash restores it from the base scale.
        if (!on) s.z = 0.f;
        sprite->transform().SetLocalScale(s);
    }
}

engine::Routine FireshotZS::Flash() {
    if (auto* particles = _particleSystem.Get()) particles->Play();
    // Each sprite draws its own factor, so one may show at 0.9 and the other at 1.1.
    auto pick = [] { return engine::Random::Chance(0.5f) ? 0.9f : 1.1f; };
    float k0 = pick();
    float k1 = pick();
    Sprites(true, k0, k1);
    co_await engine::Wait(FlashTime);
    Sprites(false, 1.f, 1.f);
}

}  // namespace game
