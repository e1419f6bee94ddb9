/*
 * Keeps a Bullet dynamics world in step with the engine's 3D bodies and colliders, and turns its
 * contacts into enter and exit hooks. A solid collider joins the nearest registered body on its
 * object or above and becomes a child of that body's compound shape; a trigger, or a collider with
 * no such body, gets a static collision object of its own. A change to a body's colliders or
 * settings goes through MakeBody, which builds the Bullet body afresh. Version stamps tell
 * transforms moved by game code from those the step wrote. Touches gather in _now, are compared
 * with _touching, and are queued for Flush after the step.
 */
#include "engine/physics3d/Physics3DWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Rigidbody3D.h"

namespace engine {

namespace {

constexpr int kBodyObject = 1;      // a collision object's user index: its pointer is a Rigidbody3D
constexpr int kColliderObject = 2;  // its pointer is a Collider3D standing on its own
// Length of a ray whose distance is not finite, since Bullet needs a real end point.
constexpr float kFarCast = 10000.f;
constexpr float kTouching = 0.01f;  // a manifold point this close counts as touching
constexpr int kStatic = btBroadphaseProxy::StaticFilter;
constexpr int kAll = btBroadphaseProxy::AllFilter;
constexpr int kKinematic = btBroadphaseProxy::KinematicFilter;

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
// The casts are for Bullet builds where btScalar is double.
Vector3 FromBt(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
Quaternion FromBt(const btQuaternion& q) {
    return {float(q.x()), float(q.y()), float(q.z()), float(q.w())};
}
// Takes the position first, while btTransform's constructor wants the rotation first.
btTransform Pose(Vector3 p, Quaternion q) {
    return btTransform(ToBt(q), ToBt(p));
}
Vector3 ColliderCentre(const Collider3D& c) {
    return c.transform().TransformPoint(c.Center());
}

}  // namespace

// Bullet's world keeps raw pointers to the other pieces. They are built in the order the header
// declares them, and _world, declared after them, is destroyed before them.
Physics3DWorld::Physics3DWorld(World& world)
    : _owner(world),
      _config(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_config.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _config.get())) {
    // Bounds are brought up to date where something moved, not for every object every step.
    _world->setForceUpdateAllAabbs(false);
    ApplyGravity();
}

// Remove edits the member lists, so each loop walks a copy. Colliders go first: the bodies are
// then empty, and removing one has no colliders to attach again.
Physics3DWorld::~Physics3DWorld() {
    // Components outlive no world, but a subsystem torn down first must leave Bullet clean.
    for (auto* c : std::vector<Collider3D*>(_colliders))
        Remove(*c);
    for (auto* b : std::vector<Rigidbody3D*>(_bodies))
        Remove(*b);
}

// Copies the settings' gravity into Bullet, so a change of the setting has no effect until this
// runs. Bodies with gravity off are skipped to keep the zero that MakeBody gave them.
void Physics3DWorld::ApplyGravity() {
    _world->setGravity(ToBt(_owner.Slot<Physics3DSettings>().gravity));
    for (auto* b : _bodies)
        if (b->_body && b->_useGravity) b->_body->setGravity(_world->getGravity());
}

// ---- membership ----

Rigidbody3D* Physics3DWorld::FindOwner(const Collider3D& collider) const {
    // A trigger stands alone even below a body, which keeps it a static object that Sweep can
    // recognise by its user index.
    if (collider._isTrigger) return nullptr;
    for (const Transform* t = &collider.transform(); t; t = t->Parent()) {
        Rigidbody3D* found = nullptr;
        // Bodies not in _bodies are passed over, so a collider under a disabled body joins the
        // next registered one further up, if there is one.
        t->gameObject().ForEachComponent<Rigidbody3D>([&](Rigidbody3D* b) {
            if (!found && std::find(_bodies.begin(), _bodies.end(), b) != _bodies.end()) found = b;
        });
        if (found) return found;
    }
    return nullptr;
}

void Physics3DWorld::Add(Collider3D& collider) {
    if (collider._registered) return;
    collider._registered = true;
    _colliders.push_back(&collider);
    Attach(collider);
}

// Detach must come before the shape is released, because the Bullet object or the owner's body
// points to that shape until then.
void Physics3DWorld::Remove(Collider3D& collider) {
    if (!collider._registered) return;
    Detach(collider);
    std::erase(_colliders, &collider);
    collider._registered = false;
    collider._shape.reset();
    // The collider's pairs are forgotten here, so the next CollectTouches finds nothing to end and
    // queues no exit for them.
    std::erase_if(_touching,
                  [&](const Touch& t) { return t.a.Get() == &collider || t.b.Get() == &collider; });
}

// Leaves the registration and _touching alone, so a pair still in contact at the next step gets
// neither an exit nor a second enter.
void Physics3DWorld::Rebuild(Collider3D& collider) {
    Detach(collider);
    Attach(collider);
}

// Gives the collider its place in Bullet: as part of its owner's remade body, or as a static
// object. It expects a collider that is already detached, with no owner and no object.
void Physics3DWorld::Attach(Collider3D& collider) {
    if (Rigidbody3D* owner = FindOwner(collider)) {
        collider._owner = owner;
        owner->_colliders.push_back(&collider);
        MakeBody(*owner);
        return;
    }
    collider._builtScale = collider.transform().LossyScale();
    collider._shape = collider.BuildShape(collider._builtScale);
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider._shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider._isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setUserPointer(&collider);
    object->setUserIndex(kColliderObject);
    object->setWorldTransform(Pose(ColliderCentre(collider), collider.transform().Rotation()));
    // Static objects are never paired with each other: XOR clears the static bit from the all-ones
    // mask.
    _world->addCollisionObject(object.get(), kStatic, kAll ^ kStatic);
    collider._object = std::move(object);
    collider._syncedVersion = collider.transform().Version();
}

// An owner is remade without this collider, since the old compound still points to its shape and
// the child indices after it shift down by one.
void Physics3DWorld::Detach(Collider3D& collider) {
    if (Rigidbody3D* owner = collider._owner) {
        collider._owner = nullptr;
        std::erase(owner->_colliders, &collider);
        if (owner->_body) MakeBody(*owner);
        return;
    }
    if (collider._object) {
        _world->removeCollisionObject(collider._object.get());
        collider._object.reset();
    }
}

void Physics3DWorld::Add(Rigidbody3D& body) {
    if (std::find(_bodies.begin(), _bodies.end(), &body) != _bodies.end()) return;
    _bodies.push_back(&body);
    // Colliders enabled before the body (on its object or below) join it now.
    for (auto* c : std::vector<Collider3D*>(_colliders))
        if (c->_owner != &body && FindOwner(*c) == &body) {
            // Detach remakes a former owner without the collider, or removes its standalone
            // object. The new owner is then set by hand instead of through Attach, so this body is
            // made once at the end and not once per collider.
            Detach(*c);
            c->_owner = &body;
            body._colliders.push_back(c);
        }
    MakeBody(body);
}

// The velocity is read while the Bullet body still exists, to be restored if the body is added
// again. The body leaves _bodies before its colliders are attached, or FindOwner would hand them
// straight back to it; they join a body higher up or stand alone.
void Physics3DWorld::Remove(Rigidbody3D& body) {
    auto it = std::find(_bodies.begin(), _bodies.end(), &body);
    if (it == _bodies.end()) return;
    body._pendingVelocity = body.Velocity();
    DropBody(body);
    _bodies.erase(it);
    auto colliders = std::exchange(body._colliders, {});
    for (auto* c : colliders) {
        c->_owner = nullptr;
        Attach(*c);
    }
}

void Physics3DWorld::Reconfigure(Rigidbody3D& body) {
    body._pendingVelocity = body.Velocity();
    MakeBody(body);
}

// The body leaves the world before it is freed, and the compound goes last because the body points
// to it.
void Physics3DWorld::DropBody(Rigidbody3D& body) {
    if (!body._body) return;
    _world->removeRigidBody(body._body.get());
    body._body.reset();
    body._compound.reset();
}

// Builds the Bullet body from the component's fields, its colliders and its transform, replacing
// the present one. The old body must go first, because assigning a new shape to a collider frees
// the one that body uses. The linear velocity is carried over through _pendingVelocity.
void Physics3DWorld::MakeBody(Rigidbody3D& body) {
    if (body._body) body._pendingVelocity = body.Velocity();
    DropBody(body);
    const Transform& t = body.transform();
    Vector3 origin = t.Position();
    Quaternion inverse = t.Rotation().Inverse();
    body._compound = std::make_unique<btCompoundShape>();
    for (size_t i = 0; i < body._colliders.size(); ++i) {
        Collider3D* c = body._colliders[i];
        c->_builtScale = c->transform().LossyScale();
        c->_shape = c->BuildShape(c->_builtScale);
        // The collider's centre and turn are expressed in the body's frame. With an unrotated body
        // at (5, 0, 0) and a centre at (5, 2, 0), the child sits at (0, 2, 0). Scale is not part
        // of a Bullet pose; BuildShape receives it instead.
        Vector3 at = inverse * (ColliderCentre(*c) - origin);
        Quaternion turn = inverse * c->transform().Rotation();
        body._compound->addChildShape(Pose(at, turn), c->_shape.get());
        // The index matches the position in body._colliders, which is how ColliderAt gets from a
        // Bullet child back to its collider.
        c->_childIndex = int(i);
    }
    // One collider at the body's origin is the body's shape itself: Bullet's continuous collision works on
    // convex shapes only, not on compounds.
    btCollisionShape* shape = body._compound.get();
    // Child 0 is read only after the size test has shown that it exists. The comparison is exact,
    // so a collider even slightly off the origin keeps the compound. The compound is kept either
    // way, as the bounds below and Sweep read it.
    if (body._colliders.size() == 1 && body._compound->getChildTransform(0) == btTransform::getIdentity())
        shape = body._colliders[0]->_shape.get();
    bool kinematic = body._isKinematic;
    // Bullet takes mass 0 as immovable, so a moving body gets at least a tiny mass.
    float mass = kinematic ? 0.f : std::max(body._mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    // With no collider there is no shape to take inertia from, so the body gets that of a solid
    // ball of radius 1: for mass 2, 0.4 * 2 = 0.8 about each axis.
    if (!kinematic) {
        if (body._compound->getNumChildShapes() > 0)
            shape->calculateLocalInertia(mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (0.4f * mass);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    body._body = std::make_unique<btRigidBody>(info);
    btRigidBody& rb = *body._body;
    rb.setUserPointer(&body);
    rb.setUserIndex(kBodyObject);
    rb.setWorldTransform(Pose(origin, t.Rotation()));
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    rb.setActivationState(DISABLE_DEACTIVATION);  // a body written from game code must never be asleep
    if (kinematic) {
        // A kinematic body is paired with neither static objects nor other kinematic ones, only
        // with moving bodies. The flag is set before adding because Bullet reads it there.
        rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        _world->addRigidBody(&rb, kKinematic, kAll ^ (kStatic | kKinematic));
    } else {
        _world->addRigidBody(&rb, btBroadphaseProxy::DefaultFilter, kAll);
    }
    // This has to follow addRigidBody, which gives a moving body the world's gravity. The flag
    // stops later world gravity changes from bringing it back.
    if (!body._useGravity) {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
    rb.setDamping(body._drag, 0.05f);
    if (body._freezeRotation) rb.setAngularFactor(0.f);
    // Bullet's own continuous test sweeps a small sphere once a step's motion passes the
    // threshold. Both sizes come from the thinnest side of the bounds: for a side of 1, motion
    // beyond 0.25 sweeps a sphere of radius 0.4.
    if (body._collisionDetection == CollisionDetectionMode3D::Continuous && !kinematic) {
        btVector3 lo, hi;
        body._compound->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 size = hi - lo;
        float smallest = body._colliders.empty() ? 0.1f : float(std::min({size.x(), size.y(), size.z()}));
        rb.setCcdMotionThreshold(smallest * 0.25f);
        rb.setCcdSweptSphereRadius(smallest * 0.4f);
    }
    if (!kinematic) rb.setLinearVelocity(ToBt(body._pendingVelocity));
    // The body now stands at the transform's pose, so SyncBody has nothing to do until the
    // transform changes again.
    body._syncedVersion = t.Version();
}

// ---- stepping ----

void Physics3DWorld::SyncBody(Rigidbody3D& body) {
    const Transform& t = body.transform();
    // An unchanged version means no one has moved the transform since the body was made, synced or
    // written back.
    if (!body._body || t.Version() == body._syncedVersion) return;
    btTransform pose = Pose(t.Position(), t.Rotation());
    body._body->setWorldTransform(pose);
    body._body->setInterpolationWorldTransform(pose);
    // Bullet does not refresh every object's bounds here, so without this a ray cast before the
    // next step would look for the body at its old place.
    _world->updateSingleAabb(body._body.get());
    body._syncedVersion = t.Version();
}

void Physics3DWorld::SyncCollider(Collider3D& collider) {
    const Transform& t = collider.transform();
    if (!collider._object || t.Version() == collider._syncedVersion) return;
    // The scale is baked into the shape, so a new scale needs a new shape. Attach then sets the
    // pose and the stamp as well, which is why nothing more is done.
    if (t.LossyScale() != collider._builtScale) {
        Rebuild(collider);
        return;
    }
    collider._object->setWorldTransform(Pose(ColliderCentre(collider), t.Rotation()));
    _world->updateSingleAabb(collider._object.get());
    collider._syncedVersion = t.Version();
}

void Physics3DWorld::SyncTransforms() {
    for (auto* b : _bodies)
        SyncBody(*b);
    for (size_t i = 0; i < _colliders.size(); ++i)
        SyncCollider(*_colliders[i]);
}

// Kinematic bodies are left out because their transform leads and Bullet follows.
void Physics3DWorld::WriteBack(Rigidbody3D& body) {
    if (!body._body || body._isKinematic) return;
    const btTransform& pose = body._body->getWorldTransform();
    Transform& t = body.transform();
    t.SetPosition(FromBt(pose.getOrigin()));
    if (!body._freezeRotation) t.SetRotation(FromBt(pose.getRotation()));
    // Writing the pose changes the transform's version. Taking the new one keeps the next SyncBody
    // from treating the step's own result as a teleport.
    body._syncedVersion = t.Version();
}

// The order matters: transforms go in, Bullet steps, poses come out, and only then are touches
// gathered and hooks called, so a hook sees the bodies where the step left them.
void Physics3DWorld::FixedStep(float dt) {
    if (_bodies.empty() && _colliders.empty()) return;
    SyncTransforms();
    // Start poses are taken after the sync, so Sweep covers only the motion of this step and not a
    // teleport made by game code.
    for (auto* b : _bodies)
        if (b->_body) {
            b->_stepStartPosition = FromBt(b->_body->getWorldTransform().getOrigin());
            b->_stepStartRotation = FromBt(b->_body->getWorldTransform().getRotation());
        }
    // With zero substeps Bullet advances by exactly dt in one step, instead of cutting time into
    // fixed slices and carrying a remainder.
    _world->stepSimulation(dt, 0, dt);
    for (auto* b : _bodies)
        WriteBack(*b);
    // The last CollectTouches left the older list here. It must be emptied before Sweep, which
    // adds to it ahead of CollectTouches.
    _now.clear();
    for (auto* b : _bodies)
        if (b->_collisionDetection == CollisionDetectionMode3D::Continuous && !b->_isKinematic) Sweep(*b);
    CollectTouches();
    Flush();
}

Collider3D* Physics3DWorld::ColliderAt(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex() == kColliderObject) return static_cast<Collider3D*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    auto* body = static_cast<Rigidbody3D*>(object->getUserPointer());
    if (body->_colliders.empty()) return nullptr;
    // A body using its single collider's shape directly has no child index, and Bullet then
    // reports -1; this falls back to collider 0.
    size_t i = childIndex >= 0 && size_t(childIndex) < body->_colliders.size() ? size_t(childIndex) : 0;
    return body->_colliders[i];
}

// Records one pair for this step, with the lower instance id as a, so a pair has the same key
// whichever way round it arrives: ids 9 and 4 become (4, 9). The Bullet objects are swapped along,
// or the contact sides below would be mixed up.
void Physics3DWorld::AddTouch(Collider3D* a, Collider3D* b, const btCollisionObject* oa,
                              const btCollisionObject* ob, const void* manifoldPtr) {
    if (!a || !b || a == b) return;
    auto ia = a->InstanceId(), ib = b->InstanceId();
    if (ib < ia) {
        std::swap(a, b);
        std::swap(oa, ob);
        std::swap(ia, ib);
    }
    PairKey key{ia, ib};
    // The same pair can come from several manifolds or from both Sweep and a manifold; the first
    // record stays.
    for (const Touch& t : _now)
        if (t.key == key) return;
    Touch touch;
    touch.key = key;
    touch.a = a;
    touch.b = b;
    touch.trigger = a->_isTrigger || b->_isTrigger;
    if (!touch.trigger) {
        // Collider and Rigidbody name the other side as the receiver sees it, and the Other fields
        // hold the receiver's own.
        auto fill = [](Collision3D& c, Collider3D* self, Collider3D* other) {
            c.Collider = other;
            c.OtherCollider = self;
            c.Rigidbody = other->AttachedRigidbody();
            c.OtherRigidbody = self->AttachedRigidbody();
        };
        fill(touch.forA, a, b);
        fill(touch.forB, b, a);
        if (auto* m = static_cast<const btPersistentManifold*>(manifoldPtr)) {
            // Bullet's order of the two objects need not match the id order, so the side is looked
            // up before points and normals are assigned.
            bool aIsFirst = m->getBody0() == oa;
            for (int i = 0; i < m->getNumContacts(); ++i) {
                const btManifoldPoint& p = m->getContactPoint(i);
                Vector3 n = FromBt(p.m_normalWorldOnB);  // from the second object into the first
                Vector3 at = FromBt(aIsFirst ? p.getPositionWorldOnA() : p.getPositionWorldOnB());
                float d = float(p.getDistance());
                // Each side gets a normal pointing into itself, so the two are opposite; the
                // position lies on a's surface for both.
                touch.forA.Contacts.push_back({at, aIsFirst ? n : -n, d});
                touch.forB.Contacts.push_back({at, aIsFirst ? -n : n, d});
            }
        }
        auto velocity = [](Collider3D* c) {
            return c->AttachedRigidbody() ? c->AttachedRigidbody()->Velocity() : Vector3{};
        };
        // These velocities are read after the step, so they include Bullet's response to the
        // contact. A collider without a body counts as still: with a at 3 and b at 1 along an
        // axis, a gets 2 and b gets -2.
        touch.forA.RelativeVelocity = velocity(a) - velocity(b);
        touch.forB.RelativeVelocity = velocity(b) - velocity(a);
    }
    _now.push_back(std::move(touch));
}

// Adds Bullet's contacts to what Sweep found, then compares the result with the previous step's
// pairs to queue enters and exits.
void Physics3DWorld::CollectTouches() {
    int count = _dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
        int touching = -1;
        // A manifold can outlast the contact and hold points that are still apart, so one point
        // within kTouching is needed for the pair to count.
        for (int k = 0; k < m->getNumContacts() && touching < 0; ++k)
            if (m->getContactPoint(k).getDistance() <= kTouching) touching = k;
        if (touching < 0) continue;
        const btManifoldPoint& p = m->getContactPoint(touching);
        Collider3D* a = ColliderAt(m->getBody0(), p.m_index0);
        Collider3D* b = ColliderAt(m->getBody1(), p.m_index1);
        AddTouch(a, b, m->getBody0(), m->getBody1(), m);
    }
    std::sort(_now.begin(), _now.end());
    // Both lists are sorted: one walk finds the pairs that began and ended.
    size_t i = 0, k = 0;
    // Say (1,2) and (1,5) touched before, and (1,5) and (2,3) touch now. The walk queues an exit
    // for (1,2), passes over (1,5), and queues an enter for (2,3).
    while (i < _now.size() || k < _touching.size()) {
        if (k == _touching.size() || (i < _now.size() && _now[i].key < _touching[k].key)) {
            _queue.push_back({true, _now[i++]});
        } else if (i == _now.size() || _touching[k].key < _now[i].key) {
            _queue.push_back({false, _touching[k++]});
        } else {
            ++i;
            ++k;
        }
    }
    // Pairs that go on touching take this step's record too, so an exit carries the contacts of
    // the last step in which they touched.
    _touching.swap(_now);
}

namespace {

// Every trigger a convex piece crosses on its way from one pose to another.
struct TriggerSweep : btCollisionWorld::ConvexResultCallback {
    std::vector<const btCollisionObject*> found;
    // Replaces Bullet's group and mask test: only standalone colliders flagged as triggers are
    // considered.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object->getUserIndex() == kColliderObject &&
               (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        if (std::find(found.begin(), found.end(), r.m_hitCollisionObject) == found.end())
            found.push_back(r.m_hitCollisionObject);
        return m_closestHitFraction;  // keep looking past this one
    }
};

}  // namespace

// Finds triggers the body crossed between its start and end pose, which contacts at a single pose
// would miss. Triggers recorded here count as touching for this step, so one passed right through
// enters now and exits at a later step.
void Physics3DWorld::Sweep(Rigidbody3D& body) {
    if (!body._body || !body._compound) return;
    btTransform start = Pose(body._stepStartPosition, body._stepStartRotation);
    const btTransform& end = body._body->getWorldTransform();
    // A body that only turned in place is not swept.
    if (start.getOrigin() == end.getOrigin()) return;
    for (int i = 0; i < body._compound->getNumChildShapes(); ++i) {
        auto* shape = body._compound->getChildShape(i);
        // Bullet can sweep convex shapes only.
        if (!shape->isConvex()) continue;
        btTransform child = body._compound->getChildTransform(i);
        TriggerSweep sweep;
        _world->convexSweepTest(static_cast<btConvexShape*>(shape), start * child, end * child, sweep);
        for (const btCollisionObject* trigger : sweep.found)
            AddTouch(body._colliders[size_t(i)], ColliderAt(trigger, 0), body._body.get(), trigger, nullptr);
    }
}

// ---- delivery ----

namespace {

// Calls f on the components of the collider's object, then on those of its body's object if that
// is a different one. The receivers are listed first, because a hook may add or remove components
// during the walk; those no longer alive when their turn comes are skipped.
template <class F>
void SendTo(Collider3D* self, F&& f) {
    std::vector<Component*> receivers;
    auto collect = [&](const GameObject& go) {
        if (!go.IsAlive() || !go.ActiveInHierarchy()) return;
        for (auto& c : go.Components())
            receivers.push_back(c.get());
    };
    collect(self->gameObject());
    Rigidbody3D* body = self->AttachedRigidbody();
    if (body && &body->gameObject() != &self->gameObject()) collect(body->gameObject());
    for (auto* c : receivers)
        if (c->IsAlive()) f(*c);
}

}  // namespace

void Physics3DWorld::Flush() {
    // If a hook leads to another Flush, that call returns at once and the outer loop delivers
    // whatever was added to the queue.
    if (_delivering) return;
    _delivering = true;
    // The size is read again on each pass and the entry is moved out first, because the queue may
    // grow and reallocate while hooks run.
    for (size_t i = 0; i < _queue.size(); ++i) {
        Pending e = std::move(_queue[i]);
        Collider3D* a = e.touch.a.Get();
        Collider3D* b = e.touch.b.Get();
        if (!a || !b) continue;
        if (e.touch.trigger) {
            SendTo(a, [&](Component& c) { e.enter ? c.OnTriggerEnter(*b) : c.OnTriggerExit(*b); });
            // Hooks run for a may have destroyed b, so its reference is checked again.
            if (e.touch.b)
                SendTo(b, [&](Component& c) { e.enter ? c.OnTriggerEnter(*a) : c.OnTriggerExit(*a); });
        } else {
            SendTo(a, [&](Component& c) {
                e.enter ? c.OnCollisionEnter(e.touch.forA) : c.OnCollisionExit(e.touch.forA);
            });
            if (e.touch.b)
                SendTo(b, [&](Component& c) {
                    e.enter ? c.OnCollisionEnter(e.touch.forB) : c.OnCollisionExit(e.touch.forB);
                });
        }
    }
    _queue.clear();
    _delivering = false;
}

// ---- queries ----

std::vector<RaycastHit> Physics3DWorld::RaycastAll(Vector3 origin, Vector3 direction, float distance,
                                                   int layerMask) {
    // Moves made since the last step are pushed in first, so the ray meets objects where their
    // transforms now are.
    SyncTransforms();
    Vector3 dir = direction.Normalized();
    float length = std::isfinite(distance) ? distance : kFarCast;
    // A direction without length, or a zero or negative distance, hits nothing.
    if (dir == Vector3{} || !(length > 0.f)) return {};
    struct Cast : btCollisionWorld::RayResultCallback {
        const Physics3DWorld* self;
        int mask;
        bool triggers;
        Vector3 from, to;
        std::vector<RaycastHit> hits;
        std::vector<float> fractions;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            // For a compound Bullet puts the child's index in m_triangleIndex; a plain convex
            // shape comes without shape info.
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
            Collider3D* c = self->ColliderAt(r.m_collisionObject, child);
            // Bit n of the mask admits layer n: a mask of 5, binary 101, lets through layers 0 and
            // 2.
            if (!c || (c->IsTrigger() && !triggers) ||
                !((unsigned(mask) >> unsigned(c->gameObject().Layer())) & 1u))
                return m_closestHitFraction;
            float f = float(r.m_hitFraction);
            btVector3 n = normalInWorldSpace
                              ? r.m_hitNormalLocal
                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // Each collider is reported once, at its nearest hit. hits and fractions run in
            // parallel, so they are always changed together.
            for (size_t i = 0; i < hits.size(); ++i)
                if (hits[i].Collider.Get() == c) {
                    if (fractions[i] <= f) return m_closestHitFraction;
                    hits.erase(hits.begin() + long(i));
                    fractions.erase(fractions.begin() + long(i));
                    break;
                }
            hits.push_back({c, Vector3::Lerp(from, to, f), FromBt(n), f * (to - from).Magnitude()});
            fractions.push_back(f);
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;  // every hit, not only the nearest
        }
    } cast;
    cast.self = this;
    cast.mask = layerMask;
    cast.triggers = _owner.Slot<Physics3DSettings>().queriesHitTriggers;
    cast.from = origin;
    cast.to = origin + dir * length;
    _world->rayTest(ToBt(cast.from), ToBt(cast.to), cast);
    // Bullet reports hits in no useful order, so they are sorted nearest first.
    std::stable_sort(cast.hits.begin(), cast.hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.Distance < y.Distance; });
    return cast.hits;
}

}  // namespace engine
