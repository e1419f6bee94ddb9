/*
 * Passes two kinds of blow from the pane's area to Glass::Crack: an arrow's tip at once through
 * Hit, and a body's momentum through a test on each physics step. The enter and exit callbacks
 * keep _inside up to date, and FixedUpdate reads it.
 */
#include "game/level/GlassTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/Arrow.h"
#include "game/level/Glass.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GlassTrigger);

void GlassTrigger::Awake() {
    if (!_glass) _glass = gameObject().GetComponentInParent<Glass>();
}

void GlassTrigger::Hit(Arrow& arrow) {
    Glass* glass = _glass.Get();
    if (!glass) return;
    engine::Vector2 v = arrow.Rigid() ? arrow.Rigid()->Velocity() : arrow.Direction.XY();
    glass->Crack(Arrow::Unit(v));
}

void GlassTrigger::OnTriggerEnter2D(engine::Collider2D& col) {
    if (auto* body = col.AttachedRigidbody()) _inside.emplace_back(body);
}

void GlassTrigger::OnTriggerExit2D(engine::Collider2D& col) {
    engine::Rigidbody2D* body = col.AttachedRigidbody();
    // Takes out one entry, not every match: a body with two colliders was listed twice and stays
    // listed until the second one leaves.
    auto it = std::find_if(_inside.begin(), _inside.end(), [body](const auto& r) { return r.Get() == body; });
    if (it != _inside.end()) _inside.erase(it);
}

// A body resting or moving inside the pane's area breaks it once its momentum is strong enough.
void GlassTrigger::FixedUpdate() {
    Glass* glass = _glass.Get();
    if (!glass || glass->IsBroken()) return;
    for (const auto& ref : _inside) {
        engine::Rigidbody2D* body = ref.Get();
        if (!body || body->BodyType() != engine::RigidbodyType2D::Dynamic || !body->Simulated()) continue;
        engine::Vector2 v = body->Velocity();
        // Speed times mass: with a break force of 4, a body of mass 2 breaks the pane from speed 2
        // upward.
        if (v.Magnitude() * body->Mass() >= glass->BreakForce()) {
            glass->Crack(Arrow::Unit(v));
            return;
        }
    }
}

}  // namespace game
