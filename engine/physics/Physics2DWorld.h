#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"

class b2World;
class b2Shape;
class b2Body;
class b2Fixture;
class b2Contact;
class b2Joint;

namespace engine {

class Collider2D;
struct ShapeMatrix;
class Rigidbody2D;
class Joint2D;

// The running world's Box2D world. Each fixed step it pushes moved transforms into bodies, steps Box2D,
// writes the poses back, sweeps bullet bodies against triggers, breaks overloaded joints, then delivers the
// contact hooks it buffered. Hooks may create, destroy, move or switch anything: nothing is touched while
// Box2D is stepping. Contacts are counted per collider pair, so a pair enters and exits once however many
// shapes touch; contacts torn down only to rebuild a shape or switch a body wait one step before they count
// as an exit. Hooks go to the live components of active objects. As in Box2D, a kinematic or static body
// meets only dynamic ones.
class Physics2DWorld : public Subsystem {
public:
    explicit Physics2DWorld(World& world);
    ~Physics2DWorld() override;

    int Order() const override { return 100; }
    void FixedStep(float dt) override;

    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);
    void SyncTransforms();

    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask);
    std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask, bool firstOnly);
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask, bool firstOnly);

    // Membership, called by the components as they are enabled and disabled.
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Joint2D& joint);
    void Remove(Joint2D& joint);
    // Rebuilds a collider's shapes (a field changed) without counting the lost contacts as exits.
    void Rebuild(Collider2D& collider);
    // Applies a body's type (contacts lost to the switch are not exits) and its simulated flag (leaving the
    // simulation is a real exit).
    void Reconfigure(Rigidbody2D& body);
    // Destroys and remakes a joint before the next step.
    void Rebuild(Joint2D& joint);

    b2World& Box2D() { return *_world; }
    int BodyCount() const { return int(_bodies.size()); }

    // Box2D callbacks (run inside Box2D; they only record).
    void OnBeginContact(b2Contact* contact);
    void OnEndContact(b2Contact* contact);
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) const;
    void OnJointGone(b2Joint* joint);

private:
    enum class EventKind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit, JointBreak };
    struct PendingEvent {
        EventKind kind = EventKind::TriggerEnter;
        Collider2D* a = nullptr;  // valid until the queue is drained, which happens before control returns
        Collider2D* b = nullptr;
        Ref<Rigidbody2D> bodyA;  // as when the event was raised; the collider may have left its body since
        Ref<Rigidbody2D> bodyB;
        Collision2D forA;
        Collision2D forB;
        Ref<Joint2D> joint;
    };
    struct Pair {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        int contacts = 0;    // touching Box2D contacts between their shapes
        bool swept = false;  // entered by a bullet sweep, kept until they stop overlapping
        bool limbo = false;  // contacts lost to a rebuild; an exit unless they touch again within a step
        bool trigger = false;
    };
    using PairKey = std::pair<unsigned long, unsigned long>;
    static PairKey KeyOf(const Collider2D* a, const Collider2D* b);

    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    Rigidbody2D* FindOwner(const Collider2D& collider) const;
    void CreateBody(Rigidbody2D& body);
    void SyncBody(Rigidbody2D& body, float dt);
    void SyncCollider(Collider2D& collider);
    bool KeepsShapes(const Collider2D& collider, const ShapeMatrix& m);
    void WriteBack(Rigidbody2D& body);
    void UpdateJoints();
    void CheckJointBreaks(float dt);
    void SweepBullet(Rigidbody2D& body);
    void CheckSweptPairs();
    void ResolveLimbo();
    void EndPairsOf(Collider2D& collider);
    void QueuePairEvent(const Pair& pair, bool enter, const Collision2D* forA, const Collision2D* forB);
    void Flush();
    void Deliver(const PendingEvent& e);
    bool QueryAccepts(const b2Fixture* fixture, int layerMask) const;
    void Refilter(Collider2D& collider);

    struct Callbacks;
    World& _owner;
    std::unique_ptr<Callbacks> _callbacks;
    std::unique_ptr<b2World> _world;
    b2Body* _ground = nullptr;  // the world side of joints without a connected body
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _colliders;
    // SyncTransforms walks copies (syncing may re-attach shapes); kept so that it allocates nothing.
    std::vector<Rigidbody2D*> _syncBodies;
    std::vector<Collider2D*> _syncColliders;
    std::vector<Rigidbody2D*> _stepBodies;          // FixedStep's copy, kept for the same reason
    std::vector<std::unique_ptr<b2Shape>> _shapes;  // KeepsShapes' scratch
    std::vector<bool> _shapeMatched;
    std::vector<Joint2D*> _joints;
    std::vector<b2Contact*> _solvedContacts;  // kept out of the step's continuous pass
    std::map<PairKey, Pair> _pairs;
    std::vector<PendingEvent> _queue;
    const Physics2DSettings& _settings;  // the owner's
    unsigned long _matrixVersion = 0;
    int _maintenance = 0;
    bool _delivering = false;
    bool _stepping = false;
};

}  // namespace engine
