#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Vector.h"
#include "engine/physics3d/Collision3D.h"
#include "engine/physics3d/Physics3D.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace engine {

class Collider3D;
class Rigidbody3D;

// The running world's Bullet world, made by the first 3D body or collider (a scene without one never pays
// for it). Each fixed step it pushes moved transforms into the world, steps Bullet by the step's length,
// writes the bodies' poses back, sweeps continuous bodies against triggers, then delivers the contact hooks:
// a pair of colliders enters once when it starts touching and exits once when it stops. Hooks may create,
// destroy, move or switch anything: nothing is touched while Bullet steps. Hooks go to the live components
// of active objects, on the collider's object and on its body's.
class Physics3DWorld : public Subsystem {
public:
    explicit Physics3DWorld(World& world);
    ~Physics3DWorld() override;

    int Order() const override { return 110; }
    void FixedStep(float dt) override;

    void ApplyGravity();
    void SyncTransforms();
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float distance, int layerMask);

    // Membership, called by the components as they are enabled and disabled.
    void Add(Rigidbody3D& body);
    void Remove(Rigidbody3D& body);
    void Add(Collider3D& collider);
    void Remove(Collider3D& collider);
    void Rebuild(Collider3D& collider);
    void Reconfigure(Rigidbody3D& body);

    int BodyCount() const { return int(_bodies.size()); }
    int ColliderCount() const { return int(_colliders.size()); }

private:
    using PairKey = std::pair<unsigned long, unsigned long>;
    struct Touch {
        PairKey key;
        Ref<Collider3D> a, b;
        bool trigger = false;
        Collision3D forA, forB;  // filled for solid pairs
        bool operator<(const Touch& o) const { return key < o.key; }
    };

    void Attach(Collider3D& collider);
    void Detach(Collider3D& collider);
    Rigidbody3D* FindOwner(const Collider3D& collider) const;
    void MakeBody(Rigidbody3D& body);
    void DropBody(Rigidbody3D& body);
    void SyncBody(Rigidbody3D& body);
    void SyncCollider(Collider3D& collider);
    void WriteBack(Rigidbody3D& body);
    void Sweep(Rigidbody3D& body);
    void CollectTouches();
    void AddTouch(Collider3D* a, Collider3D* b, const btCollisionObject* oa, const btCollisionObject* ob,
                  const void* manifold);
    void Flush();
    Collider3D* ColliderAt(const btCollisionObject* object, int childIndex) const;

    World& _owner;
    std::unique_ptr<btDefaultCollisionConfiguration> _config;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::vector<Rigidbody3D*> _bodies;
    std::vector<Collider3D*> _colliders;
    std::vector<Touch> _touching;  // sorted by key
    std::vector<Touch> _now;       // this step's, kept to allocate nothing on a quiet step
    struct Pending {
        bool enter;
        Touch touch;
    };
    std::vector<Pending> _queue;
    bool _delivering = false;
};

}  // namespace engine
