/*
 * Remembers one touched object and, while it is remembered, turns to face it on each update.
 * Trigger and collision callbacks both feed Touch and Leave, so either kind of contact works the
 * same way.
 */
#include "game/level/RopePin.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RopePin);

void RopePin::Touch(engine::GameObject* other) {
    // The first contact wins; later ones are ignored until the slot is free.
    if (!_obj && other) _obj = other;
}

void RopePin::Leave(engine::GameObject* other) {
    // Only the remembered object can free the slot, so others leaving change nothing.
    if (_obj.Get() == other) _obj = nullptr;
}

void RopePin::OnTriggerEnter2D(engine::Collider2D& col) {
    Touch(&col.gameObject());
}

void RopePin::OnTriggerExit2D(engine::Collider2D& col) {
    Leave(&col.gameObject());
}

void RopePin::OnCollisionEnter2D(const engine::Collision2D& c) {
    Touch(c.gameObject());
}

void RopePin::OnCollisionExit2D(const engine::Collision2D& c) {
    Leave(c.gameObject());
}

void RopePin::Update() {
    engine::GameObject* other = _obj.Get();
    if (!other) return;
    engine::Vector3 d = other->transform().Position() - transform().Position();
    // With both at one spot there is no direction, so the last angle is kept.
    if (d.SqrMagnitude() <= 1e-12f) return;
    transform().SetEulerAngles({0.f, 0.f, std::atan2(d.y, d.x) * engine::mathf::Rad2Deg});
}

}  // namespace game
