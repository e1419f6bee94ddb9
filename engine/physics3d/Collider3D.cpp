/*
 * Connects a collider's fields and enabled state to the 3D physics world. Setters store the value
 * before asking for a rebuild, and an unregistered collider stops there.
 */
#include "engine/physics3d/Collider3D.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/Physics3DWorld.h"

namespace engine {

void Collider3D::SetIsTrigger(bool trigger) {
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider3D::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void Collider3D::ShapeChanged() {
    if (!_registered) return;
    if (auto* physics = gameObject().GetWorld()->FindSystem<Physics3DWorld>()) physics->Rebuild(*this);
}

void Collider3D::OnEnable() {
    // GetSystem, unlike the FindSystem lookups elsewhere, because the first collider may have to
    // bring the world into being.
    gameObject().GetWorld()->GetSystem<Physics3DWorld>().Add(*this);
}

void Collider3D::OnDisable() {
    if (!_registered) return;
    if (auto* physics = gameObject().GetWorld()->FindSystem<Physics3DWorld>()) physics->Remove(*this);
}

}  // namespace engine
