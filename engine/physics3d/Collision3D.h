#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider3D;
class Rigidbody3D;
class GameObject;
class Transform;

// One point where two colliders touch; the normal points from the other collider into this one.
struct ContactPoint3D {
    Vector3 Point;
    Vector3 Normal;
    float Separation = 0.f;
};

// What a 3D collision hook receives: the other collider and its body, the contact points as seen from
// this side, and this body's velocity minus the other's after the step. Exit hooks carry no points.
struct Collision3D {
    Ref<Collider3D> Collider;         // the other collider
    Ref<Collider3D> OtherCollider;    // this side's collider
    Ref<Rigidbody3D> Rigidbody;       // the other body, null for a collider without one
    Ref<Rigidbody3D> OtherRigidbody;  // this side's body
    std::vector<ContactPoint3D> Contacts;
    Vector3 RelativeVelocity;

    int ContactCount() const { return int(Contacts.size()); }
    GameObject* gameObject() const;  // the other collider's object
    Transform* transform() const;
};

}  // namespace engine
