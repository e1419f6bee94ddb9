/*
 * Reaches the other collider's object and transform through its reference, giving null when that
 * reference is empty.
 */
#include "engine/physics3d/Collision3D.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider3D.h"

namespace engine {

GameObject* Collision3D::gameObject() const {
    return Collider ? &Collider->gameObject() : nullptr;
}

Transform* Collision3D::transform() const {
    return Collider ? &Collider->transform() : nullptr;
}

}  // namespace engine
