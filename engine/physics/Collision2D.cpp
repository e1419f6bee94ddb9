/*
 * Reaches the other collider's object and transform through its Ref, giving null when that
 * reference tests false.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

GameObject* Collision2D::gameObject() const {
    return Collider ? &Collider->gameObject() : nullptr;
}
Transform* Collision2D::transform() const {
    return Collider ? &Collider->transform() : nullptr;
}

}  // namespace engine
