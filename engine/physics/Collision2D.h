#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

// One point where two colliders touch; the normal points from the other collider into this one.
struct ContactPoint2D {
    Vector2 Point;
    Vector2 Normal;
    float Separation = 0.f;
};

// What a collision hook receives: the other collider and its body, the contact points as seen from this
// side, and the relative velocity before the solver ran (this body's velocity minus the other's at the first
// contact point). Exit hooks carry no contact points.
struct Collision2D {
    Ref<Collider2D> Collider;         // the other collider
    Ref<Collider2D> OtherCollider;    // this side's collider
    Ref<Rigidbody2D> Rigidbody;       // the other body, null for a collider without one
    Ref<Rigidbody2D> OtherRigidbody;  // this side's body
    std::vector<ContactPoint2D> Contacts;
    Vector2 RelativeVelocity;

    int ContactCount() const { return int(Contacts.size()); }
    const ContactPoint2D& GetContact(int index) const { return Contacts.at(size_t(index)); }
    GameObject* gameObject() const;  // the other collider's object
    Transform* transform() const;
};

}  // namespace engine
