#include "game/level/Glass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/Arrow.h"
#include "game/level/GlassTrigger.h"
#include "game/level/LevelObjectSupport.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Glass);

void Glass::Awake() {
    if (!_collider) _collider = gameObject().GetComponent<engine::Collider2D>();
    for (auto& part : _parts)
        if (part) part->gameObject().SetActive(false);
}

void Glass::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (_broken) return;
    engine::Rigidbody2D* body = c.Rigidbody.Get();
    if (Impact(c, gameObject().GetComponentInParent<engine::Rigidbody2D>()) < _breakForce) return;
    Crack(Arrow::Unit(body ? body->Velocity() : -c.RelativeVelocity));
}

// The shards fly along the blow, each turned a little and spun, with a random share of the push. The push
// acts as an impulse (a one-step force of this size would hardly move them) and the torque figure as a spin
// in degrees per second; both are given as velocities, since a shard just shown has no body until the next
// step.
void Glass::Crack(engine::Vector2 dir) {
    if (_broken || !_glassTrigger) return;
    _broken = true;
    engine::Destroy(&_glassTrigger->gameObject());
    if (auto* col = _collider.Get()) col->SetEnabled(false);
    for (auto& ref : _parts) {
        engine::Rigidbody2D* part = ref.Get();
        if (!part) continue;
        part->gameObject().SetActive(true);
        float turn = float(engine::Random::Range(-30, 30)) * engine::mathf::Deg2Rad;
        engine::Vector2 d{dir.x * std::cos(turn) - dir.y * std::sin(turn),
                          dir.x * std::sin(turn) + dir.y * std::cos(turn)};
        float push = engine::Random::Range(_pushForce / 2.f, _pushForce);
        part->SetVelocity(d * (push / std::max(part->Mass(), 1e-4f)));
        float spin = engine::Random::Range(_torqueForce / 2.f, _torqueForce);
        part->SetAngularVelocity(engine::Random::Chance(0.5f) ? spin : -spin);
    }
    PlayLevelSound("GlassBreaking");
    for (auto& ref : _parts)
        if (ref) {
            ref->transform().SetParent(nullptr);
            engine::Destroy(&ref->gameObject(), 4.f);
        }
    engine::Destroy(&gameObject());
}

}  // namespace game
