/*
 * Runs a Box2D world behind the engine's colliders, rigidbodies and joints, and turns Box2D's
 * contact callbacks into enter and exit events for game components. A fixed step pushes changed
 * transforms in, makes waiting joints, steps, writes poses back, settles the pairs Box2D holds no
 * contact for, and delivers events last. The contact callbacks only queue events, and Flush hands
 * them out when no step or other delivery is running. The pair table is the shared record of who
 * touches whom: it counts Box2D contacts per collider pair, so that a pair enters once and exits
 * once. Work that remakes fixtures runs inside a Maintenance scope, which parks lost pairs until
 * the next step shows whether they still touch. Spatial queries sync transforms first, so they see
 * objects moved since the last step.
 */
#include "engine/physics/Physics2DWorld.h"

#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFarCast = 10000.f;  // how far an unbounded cast reaches

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}
// Attach stores the collider in the fixture's user data. A fixture without one gives null, which
// callers check for.
Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// The z angle of a rotation, read from where it takes the x axis, so mirrored objects work too.
float AngleOf(const Transform& t) {
    Vector3 r = t.Right();
    return std::atan2(r.y, r.x);
}

b2BodyType ToB2(RigidbodyType2D type) {
    // Indexed by the enum's numeric value: 0 is dynamic, 1 kinematic, 2 static. Reordering or
    // extending RigidbodyType2D means changing this table too.
    static constexpr b2BodyType kTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    return kTypes[int(type)];
}

// Counts a maintenance scope: contacts lost inside it are rebuilt, not separated.
class Maintenance {
public:
    // A counter rather than a flag, so scopes may nest; OnEndContact treats any value above zero
    // as maintenance.
    explicit Maintenance(int& counter) : _counter(counter) { ++_counter; }
    ~Maintenance() { --_counter; }
    Maintenance(const Maintenance&) = delete;
    Maintenance& operator=(const Maintenance&) = delete;

private:
    int& _counter;
};

bool Near(b2Vec2 a, b2Vec2 b) {
    // The tolerance grows with the size of the coordinates: about 0.00001 units at the origin,
    // about 0.0001 at a distance of 10, where float rounding is coarser.
    return (a - b).LengthSquared() < 1e-10f * (1.f + a.LengthSquared());
}

// The same circle, or the same convex polygon whatever vertex it starts from; edges and chains never
// compare equal.
bool SameShape(const b2Shape& a, const b2Shape& b) {
    if (a.GetType() != b.GetType() || std::fabs(a.m_radius - b.m_radius) > 1e-6f) return false;
    if (a.GetType() == b2Shape::e_circle)
        return Near(static_cast<const b2CircleShape&>(a).m_p, static_cast<const b2CircleShape&>(b).m_p);
    if (a.GetType() != b2Shape::e_polygon) return false;
    const auto& p = static_cast<const b2PolygonShape&>(a);
    const auto& q = static_cast<const b2PolygonShape&>(b);
    if (p.m_count != q.m_count) return false;
    // The counts are equal and a polygon's own vertices are distinct, so finding each vertex of p
    // somewhere in q is enough; order does not matter.
    for (int i = 0; i < p.m_count; ++i)
        if (std::none_of(q.m_vertices, q.m_vertices + q.m_count,
                         [&](const b2Vec2& v) { return Near(p.m_vertices[i], v); }))
            return false;
    return true;
}

// Collects fixtures whose boxes overlap a query box.
struct FixtureQuery : b2QueryCallback {
    // Box2D reports once per child proxy, so a chain can be listed several times. Callers must
    // cope with duplicates.
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

}  // namespace

// Forwards Box2D's listener calls to the world. They arrive in the middle of a step or of a
// fixture's destruction, so nothing reached from here may run game code directly.
struct Physics2DWorld::Callbacks : b2ContactListener, b2ContactFilter, b2DestructionListener {
    explicit Callbacks(Physics2DWorld& w) : world(w) {}
    void BeginContact(b2Contact* c) override { world.OnBeginContact(c); }
    void EndContact(b2Contact* c) override { world.OnEndContact(c); }
    // A touching contact of two discrete bodies has just been solved. Box2D would sweep it again in its
    // continuous pass (it sweeps every dynamic body against static and kinematic ones), a sub-step each
    // time a walker leans on a wall, up to eight per contact and step. Only bullets are swept against what
    // they already touch; a discrete body is still swept against what it flies into. The contact is out
    // of the continuous pass only: the world enables it again when the step is over.
    void PostSolve(b2Contact* c, const b2ContactImpulse*) override {
        if (c->GetFixtureA()->GetBody()->IsBullet() || c->GetFixtureB()->GetBody()->IsBullet()) return;
        c->SetEnabled(false);
        // Box2D destroys no contacts between solving and the end of the step, so the pointers stay
        // valid until FixedStep walks the list. A contact solved again in a sub-step may be listed
        // twice, which does no harm, as enabling it twice is the same as once.
        world._solvedContacts.push_back(c);
    }
    // Replaces Box2D's default category and mask test with the engine's layer matrix.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return world.ShouldCollide(a, b); }
    // Box2D calls this when a joint dies along with one of its bodies, but not for an explicit
    // DestroyJoint. Code that destroys a joint itself therefore has to clear the component's
    // pointer too.
    void SayGoodbye(b2Joint* joint) override { world.OnJointGone(joint); }
    // Nothing to do: Detach destroys a collider's fixtures and clears its list before the body
    // goes.
    void SayGoodbye(b2Fixture*) override {}
    Physics2DWorld& world;
};

Physics2DWorld::Physics2DWorld(World& world)
    : _owner(world),
      _callbacks(std::make_unique<Callbacks>(*this)),
      _world(std::make_unique<b2World>(b2Vec2(0.f, -9.81f))),
      _settings(world.Slot<Physics2DSettings>()),
      _matrixVersion(_settings.version) {
    _world->SetContactListener(_callbacks.get());
    _world->SetContactFilter(_callbacks.get());
    _world->SetDestructionListener(_callbacks.get());
    // A default body definition is static and sits at the origin. This body has no fixtures and
    // serves as the other end of joints that have no connected body.
    b2BodyDef ground;
    _ground = _world->CreateBody(&ground);
}

Physics2DWorld::~Physics2DWorld() {
    // The world tears its objects down first, so every component has left by now.
    _world->SetContactListener(nullptr);
    _world->SetDestructionListener(nullptr);
}

Vector2 Physics2DWorld::Gravity() const {
    return FromB2(_world->GetGravity());
}
void Physics2DWorld::SetGravity(Vector2 gravity) {
    _world->SetGravity(ToB2(gravity));
}

// ---- membership ----

void Physics2DWorld::Add(Rigidbody2D& body) {
    _bodies.push_back(&body);
    // The body has to exist before the loop below, because FindOwner passes over rigidbodies
    // without a Box2D body.
    CreateBody(body);
    // Colliders below it that sat on a static body or an outer body now move with it.
    for (auto* c : body.gameObject().GetComponentsInChildren<Collider2D>())
        if (c->_registered && FindOwner(*c) != c->_owner) {
            Maintenance m(_maintenance);
            Detach(*c);
            Attach(*c);
        }
}

void Physics2DWorld::Remove(Rigidbody2D& body) {
    std::erase(_bodies, &body);
    if (!body._body) return;
    // Box2D's body is about to go, so its motion is kept in the component. CreateBody starts from
    // these values if the component is added again. Angular velocity is in degrees on the engine
    // side and radians in Box2D.
    body._pendingVelocity = FromB2(body._body->GetLinearVelocity());
    body._pendingAngularVelocity = body._body->GetAngularVelocity() * mathf::Rad2Deg;
    // A copy, because Detach erases each collider from the body's own list.
    auto colliders = body._colliders;
    {
        Maintenance m(_maintenance);
        for (auto* c : colliders)
            Detach(*c);
        // The pointer is cleared before the colliders are attached again, so FindOwner skips this
        // body and they land on an outer rigidbody or on a static body of their own.
        b2Body* b = std::exchange(body._body, nullptr);
        _world->DestroyBody(b);  // its joints say goodbye
        for (auto* c : colliders)
            if (c->_registered) Attach(*c);
    }
    Flush();
}

void Physics2DWorld::Add(Collider2D& collider) {
    _colliders.push_back(&collider);
    collider._registered = true;
    Attach(collider);
}

void Physics2DWorld::Remove(Collider2D& collider) {
    std::erase(_colliders, &collider);
    // Loops that work on copies of collider lists test this flag, so a collider that has left is
    // not attached or synced again.
    collider._registered = false;
    EndPairsOf(collider);  // pairs Box2D no longer holds; the touching ones end as their shapes go
    Detach(collider);
    Flush();
}

void Physics2DWorld::Add(Joint2D& joint) {
    _joints.push_back(&joint);
    joint._registered = true;  // made before the next step, once its fields are set
}

// A joint that was never made, or has already broken, has no Box2D joint to destroy.
void Physics2DWorld::Remove(Joint2D& joint) {
    std::erase(_joints, &joint);
    joint._registered = false;
    if (joint._joint) _world->DestroyJoint(std::exchange(joint._joint, nullptr));
}

// Only destroys the Box2D joint. The next step's UpdateJoints makes it anew from the current
// fields, unless it has broken, and keeps an automatically configured anchor as it was first
// computed.
void Physics2DWorld::Rebuild(Joint2D& joint) {
    if (joint._joint) _world->DestroyJoint(std::exchange(joint._joint, nullptr));
}

void Physics2DWorld::Rebuild(Collider2D& collider) {
    if (!collider._body) return;
    {
        Maintenance m(_maintenance);
        Detach(collider);
        Attach(collider);
    }
    // Runs after the scope has closed. Hooks called from here may remove colliders, and with the
    // counter still raised those real exits would be parked as limbo.
    Flush();
}

void Physics2DWorld::Reconfigure(Rigidbody2D& body) {
    if (!body._body) return;
    {
        Maintenance m(_maintenance);
        // SetType drops the body's contacts, which is why it sits in the scope: pairs found again
        // in the next step raise no exit and enter. It also makes Box2D recompute the mass from
        // the fixtures, so ApplyMass has to follow it.
        body._body->SetType(ToB2(body._bodyType));
        body.ApplyMass();
    }
    body._body->SetEnabled(body._simulated);  // leaving the simulation is a real exit
    Flush();
}

// Returns the nearest rigidbody at or above the collider that has a Box2D body. One without a body
// is passed over and the walk goes on upwards; null means the collider needs a static body of its
// own.
Rigidbody2D* Physics2DWorld::FindOwner(const Collider2D& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->Parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody2D>(); rb && rb->_body) return rb;
    return nullptr;
}

void Physics2DWorld::CreateBody(Rigidbody2D& rb) {
    const Transform& t = rb.transform();
    b2BodyDef def;
    def.type = ToB2(rb._bodyType);
    def.position = ToB2(t.Position().XY());
    def.angle = AngleOf(t);
    def.linearVelocity = ToB2(rb._pendingVelocity);
    def.angularVelocity = rb._pendingAngularVelocity * mathf::Deg2Rad;
    def.linearDamping = rb._drag;
    def.angularDamping = rb._angularDrag;
    def.allowSleep = rb._sleepMode != RigidbodySleepMode2D::NeverSleep;
    def.awake = rb._sleepMode != RigidbodySleepMode2D::StartAsleep;
    def.fixedRotation = rb._constraints & RigidbodyConstraints2D::FreezeRotation;
    def.bullet = rb.IsBullet();
    def.enabled = rb._simulated;
    def.gravityScale = rb._gravityScale;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb._body = _world->CreateBody(&def);
    // The body was just built from this pose, so the version is noted to keep SyncTransforms from
    // pushing it in again as a teleport.
    rb._syncedVersion = t.Version();
    rb.ApplyMass();
}

// Puts a detached collider on its owner's body, or on a new static body at its own transform, and
// builds its fixtures there. Detach is the exact reverse and must run first if the collider is
// already attached.
void Physics2DWorld::Attach(Collider2D& c) {
    assert(!c._body);
    const Transform& t = c.transform();
    c._owner = FindOwner(c);
    if (c._owner) {
        c._body = c._owner->_body;
        c._owner->_colliders.push_back(&c);
    } else {
        b2BodyDef def;
        def.position = ToB2(t.Position().XY());
        def.angle = AngleOf(t);
        c._body = _world->CreateBody(&def);
    }
    // The map from the collider's local space into its body's space, scale and mirroring included.
    const b2Transform& xf = c._body->GetTransform();
    const Matrix4x4& w = t.LocalToWorldMatrix();
    Vector2 o = w.MultiplyPoint({0.f, 0.f, 0.f}).XY();
    // T is where the collider's origin lies in body space, and X and Y are where its unit axes
    // point, with only the body's rotation undone for them. A collider scaled by (2, 1) and placed
    // one unit to the right of an unrotated body gives T = (1, 0), X = (2, 0), Y = (0, 1);
    // mirroring it in x makes X = (-2, 0).
    c._shapeMatrix.T = FromB2(b2MulT(xf, ToB2(o)));
    c._shapeMatrix.X = FromB2(b2MulT(xf.q, ToB2(w.MultiplyVector({1.f, 0.f, 0.f}).XY())));
    c._shapeMatrix.Y = FromB2(b2MulT(xf.q, ToB2(w.MultiplyVector({0.f, 1.f, 0.f}).XY())));

    // One collider may need several shapes, each with a fixture of its own. CreateFixture clones
    // the shape, so these can be freed on return.
    std::vector<std::unique_ptr<b2Shape>> shapes;
    c.BuildShapes(c._shapeMatrix, shapes);
    for (auto& shape : shapes) {
        b2FixtureDef fd;
        fd.shape = shape.get();
        fd.density = 1.f;
        fd.friction = c._material.Friction;
        fd.restitution = c._material.Bounciness;
        fd.isSensor = c._isTrigger;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c._fixtures.push_back(c._body->CreateFixture(&fd));
    }
    c._syncedVersion = t.Version();
    // ShouldCollide reads this cached layer. Box2D looks for the new fixtures' contacts in its
    // next step, so setting it after CreateFixture is early enough.
    c._layer = c.gameObject().Layer();
    if (c._owner) {
        c._owner->ApplyMass();
        // Box2D updates contacts of awake bodies only; a sleeping body would not notice its new
        // shapes.
        c._body->SetAwake(true);
    }
}

// Destroying the fixtures calls OnEndContact at once for each touching contact. Whether that
// becomes an exit event or a limbo pair depends on whether the caller holds a Maintenance scope.
void Physics2DWorld::Detach(Collider2D& c) {
    if (!c._body) return;
    for (auto* f : c._fixtures)
        c._body->DestroyFixture(f);  // touching contacts end here
    c._fixtures.clear();
    if (c._owner) {
        std::erase(c._owner->_colliders, &c);
        c._owner->ApplyMass();
    } else {
        // Without an owner the static body was made by Attach for this collider alone, so it goes
        // too.
        _world->DestroyBody(c._body);
    }
    c._body = nullptr;
    c._owner = nullptr;
}

// ---- the step ----

void Physics2DWorld::SyncTransforms() {
    // The layer matrix changed since the last sync, so existing pairs have to be judged again.
    if (_matrixVersion != _settings.version) {
        _matrixVersion = _settings.version;
        for (auto* c : _colliders)
            Refilter(*c);
    }
    _syncBodies.assign(_bodies.begin(), _bodies.end());
    for (auto* rb : _syncBodies) {
        b2Body* b = rb->_body;
        const Transform& t = rb->transform();
        // An unchanged version means nobody has moved the object since the last sync or
        // write-back. Moves made by the simulation are covered as well, because WriteBack notes
        // the version it leaves behind.
        if (!b || t.Version() == rb->_syncedVersion) continue;
        b->SetTransform(ToB2(t.Position().XY()), AngleOf(t));
        if (b->GetType() != b2_staticBody) b->SetAwake(true);
        rb->_syncedVersion = t.Version();
    }
    // Colliders come after bodies because SyncCollider measures them against their body's pose. If
    // a parent and its child collider both moved 5 units, the relative matrix is unchanged here
    // and the fixtures stay; against the old body pose it would be off by 5 and force a rebuild.
    _syncColliders.assign(_colliders.begin(), _colliders.end());
    for (auto* c : _syncColliders)
        if (c->_registered) SyncCollider(*c);
}

void Physics2DWorld::SyncCollider(Collider2D& c) {
    // Tested before the version check below, so a layer change takes effect even if the transform
    // has not changed.
    if (c.gameObject().Layer() != c._layer) {
        c._layer = c.gameObject().Layer();
        Refilter(c);
    }
    const Transform& t = c.transform();
    if (!c._body || t.Version() == c._syncedVersion) return;
    c._syncedVersion = t.Version();
    // An ownerless collider takes its static body along, so moving or turning it leaves the
    // relative matrix alone and only scale or skew can change its shapes.
    if (!c._owner) c._body->SetTransform(ToB2(t.Position().XY()), AngleOf(t));
    const b2Transform& xf = c._body->GetTransform();
    const Matrix4x4& w = t.LocalToWorldMatrix();
    ShapeMatrix m;
    m.T = FromB2(b2MulT(xf, ToB2(w.MultiplyPoint({0.f, 0.f, 0.f}).XY())));
    m.X = FromB2(b2MulT(xf.q, ToB2(w.MultiplyVector({1.f, 0.f, 0.f}).XY())));
    m.Y = FromB2(b2MulT(xf.q, ToB2(w.MultiplyVector({0.f, 1.f, 0.f}).XY())));
    // A collider moved under another rigidbody has to change bodies even if its relative matrix
    // happens to be the same.
    if (FindOwner(c) == c._owner) {
        // The stored matrix is left as it is, so slow drift adds up against the pose the shapes
        // were made for until it is large enough to count.
        if (m.NearlyEquals(c._shapeMatrix)) return;
        if (KeepsShapes(c, m)) {
            c._shapeMatrix = m;
            return;
        }
    }
    Maintenance guard(_maintenance);
    Detach(c);
    Attach(c);
}

// A character that turns round mirrors its colliders; a symmetric shape comes out the same, and keeping
// its fixtures keeps its contacts (made anew they would all be swept and solved from scratch).
bool Physics2DWorld::KeepsShapes(const Collider2D& c, const ShapeMatrix& m) {
    // Builds the shapes the new matrix would give and pairs them one to one with the present
    // fixtures, in any order. A box centred on the mirror axis gives the same four corners and
    // passes. One centred at x = 0.3 comes out at x = -0.3 and fails, so the caller rebuilds.
    _shapes.clear();
    c.BuildShapes(m, _shapes);
    if (_shapes.size() != c._fixtures.size()) return false;
    // Marks the fixtures already used, so two identical shapes need two identical fixtures.
    _shapeMatched.assign(_shapes.size(), false);
    for (auto& shape : _shapes) {
        size_t i = 0;
        while (i < c._fixtures.size() &&
               (_shapeMatched[i] || !SameShape(*shape, *c._fixtures[i]->GetShape())))
            ++i;
        if (i == c._fixtures.size()) return false;
        _shapeMatched[i] = true;
    }
    return true;
}

// Makes Box2D ask ShouldCollide again for these fixtures in the next step, both for contacts they
// have and for ones they may now gain.
void Physics2DWorld::Refilter(Collider2D& c) {
    for (auto* f : c._fixtures)
        f->Refilter();
}

// Turns the component's move requests into velocities for the coming step and records the starting
// pose. WriteBack compares against that pose afterwards, and SweepBullet uses it as the start of
// the path. It divides by dt, which must not be zero.
void Physics2DWorld::SyncBody(Rigidbody2D& rb, float dt) {
    b2Body* b = rb._body;
    if (!b) return;
    // Kinematic moves travel with the velocity that reaches the target in this step, so they push.
    if (auto target = std::exchange(rb._movePosition, std::nullopt)) {
        // The exchange above uses up the request, and the old velocity is put back by WriteBack.
        // From x = 2 to a target of 3 with dt = 0.02 the body travels at 50 units per second for
        // this one step.
        rb._velocityBeforeMove = FromB2(b->GetLinearVelocity());
        b->SetLinearVelocity(ToB2((*target - FromB2(b->GetPosition())) / dt));
        b->SetAwake(true);
    }
    if (auto target = std::exchange(rb._moveRotation, std::nullopt)) {
        rb._angularVelocityBeforeMove = b->GetAngularVelocity();
        // Box2D's angle is in radians and the target in degrees, so the difference is taken in
        // degrees and converted back before it is spread over dt.
        float delta = mathf::DeltaAngle(b->GetAngle() * mathf::Rad2Deg, *target) * mathf::Deg2Rad;
        b->SetAngularVelocity(delta / dt);
        b->SetAwake(true);
    }
    // Comes after the move requests, so a frozen axis wins over a requested move.
    if (rb._constraints & RigidbodyConstraints2D::FreezePosition) {
        b2Vec2 v = b->GetLinearVelocity();
        if (rb._constraints & RigidbodyConstraints2D::FreezePositionX) v.x = 0.f;
        if (rb._constraints & RigidbodyConstraints2D::FreezePositionY) v.y = 0.f;
        b->SetLinearVelocity(v);
    }
    rb._stepStartPosition = FromB2(b->GetPosition());
    rb._stepStartAngle = b->GetAngle();
    // Box2D sweeps a body about its centre of mass, which need not be its origin, so both are
    // recorded.
    rb._stepStartCenter = FromB2(b->GetWorldCenter());
}

void Physics2DWorld::WriteBack(Rigidbody2D& rb) {
    b2Body* b = rb._body;
    if (!b) return;
    // Restored before the freeze below, which then clears the frozen axes of the restored velocity
    // as well.
    if (auto v = std::exchange(rb._velocityBeforeMove, std::nullopt)) b->SetLinearVelocity(ToB2(*v));
    if (auto w = std::exchange(rb._angularVelocityBeforeMove, std::nullopt)) b->SetAngularVelocity(*w);
    // Contacts and joints can still push a body along a frozen axis during the step, so that
    // coordinate is put back to where the step began.
    if (rb._constraints & RigidbodyConstraints2D::FreezePosition) {
        b2Vec2 p = b->GetPosition();
        b2Vec2 v = b->GetLinearVelocity();
        if (rb._constraints & RigidbodyConstraints2D::FreezePositionX)
            p.x = rb._stepStartPosition.x, v.x = 0.f;
        if (rb._constraints & RigidbodyConstraints2D::FreezePositionY)
            p.y = rb._stepStartPosition.y, v.y = 0.f;
        if (p != b->GetPosition()) b->SetTransform(p, b->GetAngle());
        b->SetLinearVelocity(v);
    }
    Vector2 p = FromB2(b->GetPosition());
    float angle = b->GetAngle();
    // A body that did not move leaves its Transform untouched, so the version does not change and
    // nobody sees a false move.
    if (p == rb._stepStartPosition && angle == rb._stepStartAngle) return;
    Transform& t = rb.transform();
    t.SetPosition({p.x, p.y, t.Position().z});
    // Only the missing turn about z is applied, in world space, which keeps tilt about the other
    // axes. Box2D's angle is not wrapped while AngleOf is: a body at 6.5 whose object reads 0.217
    // gives a turn of 6.283, a full circle that leaves the object as it was.
    float turn = angle - AngleOf(t);
    if (std::fabs(turn) > 1e-7f)
        t.SetRotation(Quaternion::AngleAxis(turn * mathf::Rad2Deg, {0.f, 0.f, 1.f}) * t.Rotation());
    // The versions are noted after the writes. Otherwise the next SyncTransforms would take the
    // simulation's own move for a teleport, set the pose again and wake the body.
    rb._syncedVersion = t.Version();
    for (auto* c : rb._colliders)
        c->_syncedVersion = c->transform().Version();
}

// One simulation step; dt must be above zero. The order matters: joints need bodies at their
// current poses, poses are written back before pairs are judged, and events go out when everything
// has settled.
void Physics2DWorld::FixedStep(float dt) {
    SyncTransforms();
    UpdateJoints();
    // A copy: the contact hooks delivered at the end may add or remove bodies.
    auto& bodies = _stepBodies;
    bodies.assign(_bodies.begin(), _bodies.end());
    for (auto* rb : bodies)
        SyncBody(*rb, dt);
    // Flush does nothing while this is set, because Box2D is locked during Step and hooks could
    // add or destroy bodies.
    _stepping = true;
    _world->Step(dt, kVelocityIterations, kPositionIterations);
    _stepping = false;
    for (b2Contact* c : _solvedContacts)
        c->SetEnabled(true);
    _solvedContacts.clear();
    for (auto* rb : bodies)
        WriteBack(*rb);
    // Runs before SweepBullet, so a trigger crossed in this step gets its enter now and its exit
    // in the next step at the earliest.
    CheckSweptPairs();
    // The step has had its chance to find rebuilt contacts again; pairs still in limbo have really
    // parted.
    ResolveLimbo();
    for (auto* rb : bodies)
        if (rb->IsBullet()) SweepBullet(*rb);
    CheckJointBreaks(dt);
    Flush();
}

// ---- joints ----

void Physics2DWorld::UpdateJoints() {
    // Makes the Box2D joints that are still missing. One whose bodies are not ready is passed over
    // and tried again in the next step.
    for (auto* j : _joints) {
        if (j->_joint || j->_broken) continue;
        Rigidbody2D* own = j->AttachedRigidbody();
        Rigidbody2D* other = j->_connectedBody.Get();
        if (!own || !own->_body || (other && !other->_body)) continue;
        if (!other && j->_hadConnectedBody) continue;  // the connected body is gone for good
        Vector2 anchor = own->transform().TransformPoint(j->_anchor).XY();
        // Computed once, so a rebuilt joint keeps its first anchor even if the bodies have drifted
        // apart. The result is in the other body's local space, or in world space without one: a
        // world anchor of (3, 1) and an unrotated, unscaled body at (1, 1) give (2, 0).
        if (j->_autoConfigureConnectedAnchor && !j->_anchorsConfigured)
            j->_connectedAnchor = other ? other->transform().InverseTransformPoint(anchor).XY() : anchor;
        j->_anchorsConfigured = true;
        Vector2 connected =
            other ? other->transform().TransformPoint(j->_connectedAnchor).XY() : j->_connectedAnchor;
        j->_hadConnectedBody = other != nullptr;
        j->_joint = j->CreateJoint(own->_body, other ? other->_body : _ground, anchor, connected);
        j->_joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(j);
    }
}

// The component is not marked as broken, so UpdateJoints may make the joint again once its bodies
// are back.
void Physics2DWorld::OnJointGone(b2Joint* joint) {
    if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->_joint = nullptr;
}

void Physics2DWorld::CheckJointBreaks(float dt) {
    float invDt = 1.f / dt;
    for (auto* j : _joints) {
        if (!j->_joint) continue;
        // Box2D keeps the joint's impulse from the last step, and multiplying by 1/dt turns it
        // into a force: an impulse of 0.5 with dt = 0.02 is a force of 25. Exceeding either limit
        // breaks the joint.
        float force = j->_joint->GetReactionForce(invDt).Length();
        float torque = std::fabs(j->_joint->GetReactionTorque(invDt));
        if (force <= j->_breakForce && torque <= j->_breakTorque) continue;
        _world->DestroyJoint(std::exchange(j->_joint, nullptr));
        j->_broken = true;
        // Only queued here. The component is destroyed at delivery, so the joint list does not
        // change under this loop.
        PendingEvent e;
        e.kind = EventKind::JointBreak;
        e.joint = j;
        _queue.push_back(std::move(e));
    }
}

// ---- contacts ----

Physics2DWorld::PairKey Physics2DWorld::KeyOf(const Collider2D* a, const Collider2D* b) {
    // The smaller id goes first, so both orders find the same entry: ids 7 and 3 give {3, 7}
    // either way.
    auto ia = a->InstanceId(), ib = b->InstanceId();
    return ia < ib ? PairKey{ia, ib} : PairKey{ib, ia};
}

bool Physics2DWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) const {
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    // Fixtures without a collider are not subject to the layer matrix.
    if (!ca || !cb) return true;
    return _settings.Collide(ca->_layer, cb->_layer);
}

namespace {

// Both sides' view of a contact: normals from the other collider into each side.
void DescribeContact(b2Contact* contact, Collision2D& forA, Collision2D& forB) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    int count = contact->GetManifold()->pointCount;
    // Box2D's normal points from A to B, so it is turned round for A. With a floor as A and a box
    // resting on it as B, the box receives (0, 1) and the floor (0, -1).
    Vector2 normal = FromB2(wm.normal);
    for (int i = 0; i < count; ++i) {
        forA.Contacts.push_back({FromB2(wm.points[i]), -normal, wm.separations[i]});
        forB.Contacts.push_back({FromB2(wm.points[i]), normal, wm.separations[i]});
    }
    b2Body* ba = contact->GetFixtureA()->GetBody();
    b2Body* bb = contact->GetFixtureB()->GetBody();
    // Velocities are taken at the first contact point, so spin counts too. Without a point, A's
    // centre of mass stands in.
    b2Vec2 at = count > 0 ? wm.points[0] : ba->GetWorldCenter();
    Vector2 va = FromB2(ba->GetLinearVelocityFromWorldPoint(at));
    Vector2 vb = FromB2(bb->GetLinearVelocityFromWorldPoint(at));
    forA.RelativeVelocity = va - vb;
    forB.RelativeVelocity = vb - va;
}

Vector2 BodyVelocity(const Collider2D* c) {
    Rigidbody2D* rb = c->AttachedRigidbody();
    return rb ? rb->Velocity() : Vector2{};
}

}  // namespace

// Records the event with the bodies the colliders belong to now, since they may be detached by the
// time it is delivered. Exits pass no contact data.
void Physics2DWorld::QueuePairEvent(const Pair& pair, bool enter, const Collision2D* forA,
                                    const Collision2D* forB) {
    PendingEvent e;
    e.a = pair.a;
    e.b = pair.b;
    e.bodyA = pair.a->AttachedRigidbody();
    e.bodyB = pair.b->AttachedRigidbody();
    if (pair.trigger) {
        e.kind = enter ? EventKind::TriggerEnter : EventKind::TriggerExit;
    } else {
        e.kind = enter ? EventKind::CollisionEnter : EventKind::CollisionExit;
        if (forA) e.forA = *forA;
        if (forB) e.forB = *forB;
        // Each side's view names the other collider as Collider and the receiver's own as
        // OtherCollider. With neither points nor a velocity, as for exits, the relative velocity
        // falls back to the difference of the two bodies' velocities.
        auto fill = [](Collision2D& c, Collider2D* self, Collider2D* other) {
            c.Collider = other;
            c.OtherCollider = self;
            c.Rigidbody = other->AttachedRigidbody();
            c.OtherRigidbody = self->AttachedRigidbody();
            if (!c.Contacts.size() && c.RelativeVelocity == Vector2{})
                c.RelativeVelocity = BodyVelocity(self) - BodyVelocity(other);
        };
        fill(e.forA, pair.a, pair.b);
        fill(e.forB, pair.b, pair.a);
    }
    _queue.push_back(std::move(e));
}

// Two colliders with several fixtures can share several contacts, and only the first one enters. A
// second contact takes the count from 1 to 2 without an event, and the exit waits until it is back
// to 0.
void Physics2DWorld::OnBeginContact(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb) return;
    auto [it, inserted] = _pairs.try_emplace(KeyOf(ca, cb));
    Pair& p = it->second;
    if (inserted) {
        p.a = ca;
        p.b = cb;
        // The kind is settled when the pair is made, so its exit is of the same kind as its enter.
        p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    }
    if (p.contacts++ > 0) return;
    // A limbo pair was lost in a rebuild and is now found again; a swept pair was already reported
    // by SweepBullet. From here on Box2D's contact count takes over for both.
    bool silent = p.limbo || p.swept;  // already entered
    p.limbo = p.swept = false;
    if (silent) return;
    Collision2D forA, forB;
    if (!p.trigger) DescribeContact(contact, forA, forB);
    // Box2D's A and B need not be in the pair's order, so each view is matched to the collider it
    // describes.
    bool same = p.a == ca;
    QueuePairEvent(p, true, same ? &forA : &forB, same ? &forB : &forA);
}

void Physics2DWorld::OnEndContact(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb) return;
    auto it = _pairs.find(KeyOf(ca, cb));
    if (it == _pairs.end()) return;
    Pair& p = it->second;
    // Other fixtures of the two colliders still touch.
    if (--p.contacts > 0) return;
    if (_maintenance > 0) {
        // Box2D only re-finds contacts of awake bodies.
        p.limbo = true;
        contact->GetFixtureA()->GetBody()->SetAwake(true);
        contact->GetFixtureB()->GetBody()->SetAwake(true);
        return;
    }
    QueuePairEvent(p, false, nullptr, nullptr);
    _pairs.erase(it);
}

// Ends just the limbo and swept pairs of a collider that is leaving, since no Box2D contact is
// left to report them. Pairs with contacts are skipped here so that they do not exit twice.
void Physics2DWorld::EndPairsOf(Collider2D& collider) {
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        Pair& p = it->second;
        if ((p.a != &collider && p.b != &collider) || p.contacts > 0) {
            ++it;
            continue;
        }
        QueuePairEvent(p, false, nullptr, nullptr);
        it = _pairs.erase(it);
    }
}

void Physics2DWorld::ResolveLimbo() {
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        // OnBeginContact clears the flag of a pair it finds again, so what is left here is
        // reported as an exit.
        if (it->second.limbo && it->second.contacts == 0) {
            QueuePairEvent(it->second, false, nullptr, nullptr);
            it = _pairs.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {

// Tests the exact shapes at their current poses, child by child. A collider without fixtures
// overlaps nothing, so its swept pairs end.
bool Overlapping(const std::vector<b2Fixture*>& fa, const std::vector<b2Fixture*>& fb) {
    for (auto* x : fa)
        for (auto* y : fb)
            for (int i = 0; i < x->GetShape()->GetChildCount(); ++i)
                for (int k = 0; k < y->GetShape()->GetChildCount(); ++k)
                    if (b2TestOverlap(x->GetShape(), i, y->GetShape(), k, x->GetBody()->GetTransform(),
                                      y->GetBody()->GetTransform()))
                        return true;
    return false;
}

b2Sweep StillSweep(const b2Body* b) {
    // Start and end are the same, which holds the other body at its pose after the step while the
    // bullet moves past it.
    b2Sweep s;
    s.localCenter = b->GetLocalCenter();
    s.c0 = s.c = b->GetWorldCenter();
    s.a0 = s.a = b->GetAngle();
    s.alpha0 = 0.f;
    return s;
}

}  // namespace

void Physics2DWorld::CheckSweptPairs() {
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        Pair& p = it->second;
        // A swept pair has no Box2D contact whose end would be reported, so it is tested again
        // after each step until it parts or a real contact takes it over.
        if (p.swept && p.contacts == 0 && !Overlapping(p.a->_fixtures, p.b->_fixtures)) {
            QueuePairEvent(p, false, nullptr, nullptr);
            it = _pairs.erase(it);
        } else {
            ++it;
        }
    }
}

// Finds triggers a fast body passed through within one step. Box2D's continuous pass ignores
// sensors, so a bullet at 50 units per second covers 1 unit in a step of 0.02 and could jump a
// trigger 0.2 thick without a contact. The path is taken as a straight sweep from the recorded
// start pose to the present one.
void Physics2DWorld::SweepBullet(Rigidbody2D& rb) {
    b2Body* body = rb._body;
    if (!body || !body->IsEnabled() || body->GetType() != b2_dynamicBody) return;
    b2Sweep sweep;
    sweep.localCenter = body->GetLocalCenter();
    sweep.c0 = ToB2(rb._stepStartCenter);
    sweep.a0 = rb._stepStartAngle;
    sweep.c = body->GetWorldCenter();
    sweep.a = body->GetAngle();
    sweep.alpha0 = 0.f;
    if (sweep.c0 == sweep.c && sweep.a0 == sweep.a) return;
    b2Transform start(ToB2(rb._stepStartPosition), b2Rot(rb._stepStartAngle));
    const b2Transform& end = body->GetTransform();

    struct Crossing {
        float t;
        Collider2D* self;
        Collider2D* trigger;
    };
    std::vector<Crossing> crossings;
    for (Collider2D* self : rb._colliders)
        for (b2Fixture* f : self->_fixtures)
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                b2AABB a0, a1, box;
                f->GetShape()->ComputeAABB(&a0, start, child);
                f->GetShape()->ComputeAABB(&a1, end, child);
                // One box around the start and end boxes narrows the candidates down before the
                // exact sweep.
                box.Combine(a0, a1);
                FixtureQuery query;
                _world->QueryAABB(&query, box);
                for (b2Fixture* other : query.found) {
                    // Solid shapes are left to Box2D itself. The body's own triggers and layers
                    // that do not collide are skipped as well.
                    if (!other->IsSensor() || other->GetBody() == body || !ColliderOf(other) ||
                        !ShouldCollide(f, other))
                        continue;
                    for (int k = 0; k < other->GetShape()->GetChildCount(); ++k) {
                        b2TOIInput in;
                        in.proxyA.Set(f->GetShape(), child);
                        in.proxyB.Set(other->GetShape(), k);
                        in.sweepA = sweep;
                        in.sweepB = StillSweep(other->GetBody());
                        // Time runs from 0 at the start of the step to 1 at its end, so out.t is
                        // the fraction of the path covered at first touch.
                        in.tMax = 1.f;
                        b2TOIOutput out;
                        b2TimeOfImpact(&out, &in);
                        // Overlapping from the outset counts as time 0. The other results, no
                        // touch or a failed solve, are dropped.
                        if (out.state == b2TOIOutput::e_touching || out.state == b2TOIOutput::e_overlapped)
                            crossings.push_back({out.state == b2TOIOutput::e_overlapped ? 0.f : out.t, self,
                                                 ColliderOf(other)});
                    }
                }
            }
    // Enters are sent in the order the body met the triggers, so one crossed at 0.2 comes before
    // one at 0.7. Ties keep the order they were found in.
    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const Crossing& x, const Crossing& y) { return x.t < y.t; });
    for (const Crossing& c : crossings) {
        auto [it, inserted] = _pairs.try_emplace(KeyOf(c.self, c.trigger));
        if (!inserted) continue;  // touching already, or reported by an earlier piece
        Pair& p = it->second;
        p.a = c.self;
        p.b = c.trigger;
        p.trigger = true;
        p.swept = true;
        QueuePairEvent(p, true, nullptr, nullptr);
    }
}

// ---- delivery ----

void Physics2DWorld::Flush() {
    // A hook that changes the physics world may call Flush again. That call returns here, and the
    // loop already running picks up whatever was queued.
    if (_delivering || _stepping) return;
    _delivering = true;
    // The size is read anew each time round, so events queued by hooks go out in the same pass and
    // in order. The event is moved out first because a push may reallocate the queue.
    for (size_t i = 0; i < _queue.size(); ++i) {
        PendingEvent e = std::move(_queue[i]);
        Deliver(e);
    }
    _queue.clear();
    _delivering = false;
}

namespace {

// Calls f on every live component of the collider's object and of its body's object, if different.
template <class F>
void SendTo(Collider2D* self, Rigidbody2D* body, F&& f) {
    // The receivers are listed before any is called, since a hook may add or remove components.
    // Those destroyed by an earlier hook are skipped below.
    std::vector<Component*> receivers;
    auto collect = [&](const GameObject& go) {
        if (!go.IsAlive() || !go.ActiveInHierarchy()) return;
        for (auto& c : go.Components())
            receivers.push_back(c.get());
    };
    collect(self->gameObject());
    // A collider on the same object as its body would otherwise have its components called twice.
    if (body && &body->gameObject() != &self->gameObject()) collect(body->gameObject());
    for (auto* c : receivers)
        if (c->IsAlive()) f(*c);
}

}  // namespace

// Tells both sides, a before b. Trigger hooks get the other collider, while collision hooks get
// the view made for their own side.
void Physics2DWorld::Deliver(const PendingEvent& e) {
    switch (e.kind) {
        case EventKind::TriggerEnter:
        case EventKind::TriggerExit: {
            bool enter = e.kind == EventKind::TriggerEnter;
            auto send = [enter](Collider2D* self, Rigidbody2D* body, Collider2D* other) {
                SendTo(self, body,
                       [&](Component& c) { enter ? c.OnTriggerEnter2D(*other) : c.OnTriggerExit2D(*other); });
            };
            send(e.a, e.bodyA.Get(), e.b);
            send(e.b, e.bodyB.Get(), e.a);
            break;
        }
        case EventKind::CollisionEnter:
        case EventKind::CollisionExit: {
            bool enter = e.kind == EventKind::CollisionEnter;
            auto send = [enter](Collider2D* self, const Collision2D& collision) {
                SendTo(self, collision.OtherRigidbody.Get(), [&](Component& c) {
                    enter ? c.OnCollisionEnter2D(collision) : c.OnCollisionExit2D(collision);
                });
            };
            send(e.a, e.forA);
            send(e.b, e.forB);
            break;
        }
        case EventKind::JointBreak:
            if (Joint2D* j = e.joint.Get()) {
                j->OnJointBreak2D.Invoke(*j);
                // A handler may already have destroyed the joint.
                if (j->IsAlive()) _owner.Destroy(j);
            }
            break;
    }
}

// ---- queries ----

bool Physics2DWorld::QueryAccepts(const b2Fixture* fixture, int layerMask) const {
    const Collider2D* c = ColliderOf(fixture);
    if (!c || (fixture->IsSensor() && !_settings.queriesHitTriggers)) return false;
    // Bit n of the mask stands for layer n: a mask of 8 accepts layer 3 only. The shift is
    // unsigned so that a mask of -1, with every bit set, works as well.
    return (unsigned(layerMask) >> unsigned(c->gameObject().Layer())) & 1u;
}

std::vector<RaycastHit2D> Physics2DWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                     int layerMask) {
    SyncTransforms();
    Vector2 dir = direction.Normalized();
    float length = std::isfinite(distance) ? distance : kFarCast;
    // A zero direction, or a distance of zero or less, hits nothing. An infinite or NaN distance
    // has already become kFarCast above.
    if (dir == Vector2{} || !(length > 0.f)) return {};
    struct Cast : b2RayCastCallback {
        const Physics2DWorld* self;
        int mask;
        float length;
        std::vector<RaycastHit2D> hits;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            // Returning -1 makes Box2D ignore the fixture and go on; returning 1 goes on without
            // shortening the ray, so hits farther away are still reported.
            if (!self->QueryAccepts(f, mask)) return -1.f;
            Collider2D* c = ColliderOf(f);
            // Keeps one hit per collider, the nearest. If one of its fixtures is hit at fraction
            // 0.6 and another at 0.25, the first entry is replaced; on a ray of 20 units the
            // distance stored is 5.
            auto same =
                std::find_if(hits.begin(), hits.end(), [c](auto& h) { return h.Collider.Get() == c; });
            if (same != hits.end() && same->Fraction <= fraction) return 1.f;
            if (same != hits.end()) hits.erase(same);
            hits.push_back({c, FromB2(p), FromB2(n), fraction * length, fraction});
            return 1.f;
        }
    } cast;
    cast.self = this;
    cast.mask = layerMask;
    cast.length = length;
    _world->RayCast(&cast, ToB2(origin), ToB2(origin + dir * length));
    // Box2D reports fixtures in no particular order.
    std::stable_sort(cast.hits.begin(), cast.hits.end(),
                     [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.Fraction < y.Fraction; });
    return cast.hits;
}

RaycastHit2D Physics2DWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    // Casts for all hits and takes the nearest, so it costs as much as RaycastAll.
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2DWorld::OverlapCircleAll(Vector2 point, float radius, int layerMask,
                                                          bool firstOnly) {
    SyncTransforms();
    b2CircleShape circle;
    circle.m_p = ToB2(point);
    circle.m_radius = radius;
    b2AABB box;
    box.lowerBound = ToB2(point - Vector2{radius, radius});
    box.upperBound = ToB2(point + Vector2{radius, radius});
    FixtureQuery query;
    _world->QueryAABB(&query, box);
    std::vector<Collider2D*> out;
    // The circle already holds its centre in world coordinates, so it needs no transform of its
    // own.
    b2Transform identity;
    identity.SetIdentity();
    for (b2Fixture* f : query.found) {
        Collider2D* c = ColliderOf(f);
        // A collider with several fixtures is listed once.
        if (!QueryAccepts(f, layerMask) || std::find(out.begin(), out.end(), c) != out.end()) continue;
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(&circle, 0, f->GetShape(), i, identity, f->GetBody()->GetTransform())) {
                out.push_back(c);
                break;
            }
        // Stops at the first match in Box2D's order, which need not be the nearest collider.
        if (firstOnly && !out.empty()) break;
    }
    return out;
}

std::vector<Collider2D*> Physics2DWorld::OverlapPointAll(Vector2 point, int layerMask, bool firstOnly) {
    SyncTransforms();
    b2AABB box;
    box.lowerBound = box.upperBound = ToB2(point);
    FixtureQuery query;
    _world->QueryAABB(&query, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : query.found) {
        Collider2D* c = ColliderOf(f);
        if (!QueryAccepts(f, layerMask) || std::find(out.begin(), out.end(), c) != out.end()) continue;
        // Edges and chains enclose no area, so Box2D never reports a point as inside them and such
        // colliders are not found here.
        if (f->TestPoint(ToB2(point))) out.push_back(c);
        if (firstOnly && !out.empty()) break;
    }
    return out;
}

}  // namespace engine
