/*
 * Sways an object along z on an arched path until Explode is called, then hides its mesh, plays a
 * burst in front of the camera and destroys the object. The _exploded flag separates the two
 * phases: it stops the movement and lets the explosion start only once.
 */
#include "game/modes/monsterflight/MM_Accelerator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_Accelerator);

void MM_Accelerator::Awake() {
    if (_mesh && !_materials.empty())
        _mesh->SetColor(_materials[size_t(engine::Random::Range(0, int(_materials.size())))]);
}

void MM_Accelerator::Start() {
    _direction.z = engine::Random::Range(0, 2) == 0 ? 1.f : -1.f;
    _startYPos = transform().Position().y;
    // Shifts the configured speed by up to 1 either way, so that several of these don't move in
    // step.
    _flySpeed += engine::Random::Range(-1.f, 1.f);
}

void MM_Accelerator::Update() {
    if (_exploded) return;
    // Unscaled time keeps the sway at its own pace when the time scale changes.
    engine::Vector3 p = transform().Position() + _direction * (_flySpeed * engine::Time::UnscaledDeltaTime());
    // Turns only while heading outwards; testing the position alone would flip the direction again
    // on the next frame if the object were still past the edge.
    if ((_direction.z > 0.f && p.z > SwayWidth) || (_direction.z < 0.f && p.z < -SwayWidth))
        _direction = -_direction;
    // The height peaks at z = 0 with the full SwayRise, has half of it at half of SwayWidth and
    // none at the edge. The min keeps an overshoot from dipping below the starting height.
    p.y = _startYPos + SwayRise * (1.f - std::min(std::fabs(p.z) / SwayWidth, 1.f));
    transform().SetPosition(p);
}

void MM_Accelerator::Explode() {
    if (_exploded) return;
    _exploded = true;
    StartRoutine(ExplosionRoutine());
}

engine::Routine MM_Accelerator::ExplosionRoutine() {
    if (_mesh) _mesh->gameObject().SetActive(false);
    // Burst: it launches nothing more.
    gameObject().ForEachComponent<engine::Collider3D>([](engine::Collider3D* c) { c->SetEnabled(false); });
    engine::GameObject* effect = nullptr;
    if (engine::Camera* camera = engine::Camera::Main(); camera && _explosionEffect) {
        const engine::Transform& eye = camera->transform();
        effect = engine::Instantiate(_explosionEffect, eye.Position() + eye.Forward() * 2.f, eye.Rotation());
        if (effect) {
            effect->transform().SetParent(&camera->transform());  // held 2 units in front of the camera
            // A quick pop that fades back out of the way, well before the 3 s it is held.
            effect->transform().SetLocalScale(engine::Vector3::One() * 0.1f);
            // The pop takes 0.3 s to grow, waits 0.4 s and shrinks for 0.5 s, about 1.2 s in all.
            engine::DOSequence()
                .Append(engine::DOScale(effect->transform(), BurstScale, 0.3f).SetEase(engine::Ease::OutBack))
                .Append(engine::DOScale(effect->transform(), 0.f, 0.5f)
                            .SetDelay(0.4f)
                            .SetEase(engine::Ease::InBack))
                .SetLink(*effect);
        }
    }
    co_await engine::Wait(3.f);
    // The effect hangs under the camera, not under this object, so it needs its own removal.
    if (effect && effect->IsAlive()) engine::Destroy(effect);
    engine::Destroy(&gameObject());
}

}  // namespace game
