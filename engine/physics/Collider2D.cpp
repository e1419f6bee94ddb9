/*
 * Holds what 2D colliders share: joining and leaving Physics2DWorld, asking it for new fixtures
 * when a shape or the material changes, and answering bounds and point queries from the live
 * fixtures. The fields _body, _fixtures and _registered are only read here; Physics2DWorld, as a
 * friend, is what can set them.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

bool ShapeMatrix::NearlyEquals(const ShapeMatrix& o) const {
    auto near = [](Vector2 a, Vector2 b) {
        // The tolerance grows with the size of a: about 1e-5 near length 0 and 1e-3 at length 100.
        return (a - b).SqrMagnitude() < 1e-10f * (1.f + a.SqrMagnitude());
    };
    return near(X, o.X) && near(Y, o.Y) && near(T, o.T);
}

void Collider2D::OnEnable() {
    gameObject().GetWorld()->GetSystem<Physics2DWorld>().Add(*this);
}

void Collider2D::OnDisable() {
    if (!_registered) return;
    if (auto* physics = gameObject().GetWorld()->FindSystem<Physics2DWorld>()) physics->Remove(*this);
}

void Collider2D::ShapeChanged() {
    // Without a body there are no fixtures to replace, so the changed field simply waits in the
    // component.
    if (!_body) return;
    if (auto* physics = gameObject().GetWorld()->FindSystem<Physics2DWorld>()) physics->Rebuild(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    // A collider that stops or starts being a trigger really leaves its contacts and meets them anew.
    if (!_body) return;
    auto* physics = gameObject().GetWorld()->FindSystem<Physics2DWorld>();
    physics->Remove(*this);
    physics->Add(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    ShapeChanged();
}

void Collider2D::SetMaterial(PhysicsMaterial2D material) {
    _material = material;
    ShapeChanged();  // Box2D mixes a contact's material when the contact is made
}

Bounds2D Collider2D::Bounds() const {
    if (_fixtures.empty()) {
        Vector2 p = transform().Position().XY();
        return {p, p};
    }
    // Starts inside out, so the first Combine takes over the first piece's box.
    b2AABB box;
    box.lowerBound = {b2_maxFloat, b2_maxFloat};
    box.upperBound = {-b2_maxFloat, -b2_maxFloat};
    for (auto* f : _fixtures)
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB piece;
            const b2Shape* shape = f->GetShape();
            // The box follows the body's current pose, not the Transform's.
            shape->ComputeAABB(&piece, _body->GetTransform(), i);
            // Box2D's collision skin around polygons is not part of the outline.
            if (shape->GetType() == b2Shape::e_polygon && shape->m_radius == b2_polygonRadius) {
                // Takes back the margin ComputeAABB added on each side; polygons with another
                // radius keep theirs.
                piece.lowerBound += b2Vec2(b2_polygonRadius, b2_polygonRadius);
                piece.upperBound -= b2Vec2(b2_polygonRadius, b2_polygonRadius);
            }
            box.Combine(piece);
        }
    return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    // False without fixtures, and also for edge shapes, which in Box2D contain no point.
    for (auto* f : _fixtures)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

}  // namespace engine
