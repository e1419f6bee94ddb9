/*
 * Static front for the running world's 3D physics. Settings live in a world slot, so they can be
 * read and set before any 3D world exists, while casts and syncing go to that world if there is
 * one.
 */
#include "engine/physics3d/Physics3D.h"

#include "engine/core/World.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Physics3DWorld.h"

namespace engine {

// Null both for a miss and for a hit on a collider that stands on its own.
Rigidbody3D* RaycastHit::Rigidbody() const {
    return Collider ? Collider->AttachedRigidbody() : nullptr;
}

Vector3 Physics3D::Gravity() {
    return World::Get().Slot<Physics3DSettings>().gravity;
}

void Physics3D::SetGravity(Vector3 gravity) {
    World::Get().Slot<Physics3DSettings>().gravity = gravity;
    // An existing 3D world has to be told of the new value; without one, storing it in the slot is
    // enough.
    if (auto* physics = World::Get().FindSystem<Physics3DWorld>()) physics->ApplyGravity();
}

bool Physics3D::QueriesHitTriggers() {
    return World::Get().Slot<Physics3DSettings>().queriesHitTriggers;
}

void Physics3D::SetQueriesHitTriggers(bool hit) {
    World::Get().Slot<Physics3DSettings>().queriesHitTriggers = hit;
}

RaycastHit Physics3D::Raycast(Vector3 origin, Vector3 direction, float distance, int layerMask) {
    // Hits come nearest first, so the front one is the answer; a single cast still gathers them
    // all.
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> Physics3D::RaycastAll(Vector3 origin, Vector3 direction, float distance,
                                              int layerMask) {
    auto* physics = World::Get().FindSystem<Physics3DWorld>();
    return physics ? physics->RaycastAll(origin, direction, distance, layerMask) : std::vector<RaycastHit>{};
}

void Physics3D::SyncTransforms() {
    if (auto* physics = World::Get().FindSystem<Physics3DWorld>()) physics->SyncTransforms();
}

}  // namespace engine
