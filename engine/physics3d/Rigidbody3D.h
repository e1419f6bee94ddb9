#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider3D;
class Physics3DWorld;

enum class ForceMode3D { Force = 0, Impulse = 1, VelocityChange = 2 };
enum class CollisionDetectionMode3D { Discrete = 0, Continuous = 1 };

// A Bullet body that moves its object, made of the solid colliders on its object and below it. The
// transform and the body stay in step both ways: moving the transform teleports the body before the next
// step, and the step writes the pose back. A kinematic body follows its transform and pushes what it meets.
// A continuous body is stopped at solid colliders however fast it goes, and is swept against triggers so
// it cannot pass through one between two steps.
class Rigidbody3D : public Component {
public:
    ENGINE_COMPONENT(Rigidbody3D)
    ~Rigidbody3D() override;

    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode3D CollisionDetection() const { return _collisionDetection; }
    void SetCollisionDetection(CollisionDetectionMode3D mode);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 v);
    Vector3 AngularVelocity() const;  // radians per second
    void SetAngularVelocity(Vector3 v);
    Vector3 Position() const;
    void AddForce(Vector3 force, ForceMode3D mode = ForceMode3D::Force);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_isKinematic", &Rigidbody3D::_isKinematic);
        b.Field("_useGravity", &Rigidbody3D::_useGravity);
        b.Field("_mass", &Rigidbody3D::_mass);
        b.Field("_drag", &Rigidbody3D::_drag);
        b.Field("_freezeRotation", &Rigidbody3D::_freezeRotation);
        b.Field("_collisionDetection", &Rigidbody3D::_collisionDetection);
    }

private:
    friend class Physics3DWorld;
    friend class Collider3D;

    void OnEnable() override;
    void OnDisable() override;
    void Reconfigure();

    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1.f;
    float _drag = 0.f;
    bool _freezeRotation = false;
    CollisionDetectionMode3D _collisionDetection = CollisionDetectionMode3D::Discrete;

    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<btCompoundShape> _compound;
    std::vector<Collider3D*> _colliders;  // the solid ones, in the compound's child order
    Vector3 _pendingVelocity;             // kept while the body is not yet made
    Vector3 _stepStartPosition;
    Quaternion _stepStartRotation;
    unsigned long _syncedVersion = ~0ul;
    bool _dirty = true;  // the compound or the mass needs remaking before the next step
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CollisionDetectionMode3D, "Discrete", "Continuous");
