#pragma once

#include <optional>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class b2Body;

namespace engine {

class Collider2D;
class Physics2DWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };

// Bits of Rigidbody2D constraints.
struct RigidbodyConstraints2D {
    static constexpr int None = 0;
    static constexpr int FreezePositionX = 1;
    static constexpr int FreezePositionY = 2;
    static constexpr int FreezePosition = 3;
    static constexpr int FreezeRotation = 4;
    static constexpr int FreezeAll = 7;
};

// A Box2D body that moves its object. The object's transform and the body stay in step both ways: moving the
// transform teleports the body before the next physics step, and the step writes the body's pose back.
// Mass is kept here and re-applied whenever Box2D would recompute it. A continuous body is a bullet: Box2D
// stops it at solid colliders and the physics world sweeps it against triggers.
class Rigidbody2D : public Component {
public:
    ENGINE_COMPONENT(Rigidbody2D)

    RigidbodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    int Constraints() const { return _constraints; }
    void SetConstraints(int constraints);
    bool FreezeRotation() const { return _constraints & RigidbodyConstraints2D::FreezeRotation; }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode2D CollisionDetection() const { return _collisionDetection; }
    void SetCollisionDetection(CollisionDetectionMode2D mode);
    bool IsBullet() const { return _collisionDetection == CollisionDetectionMode2D::Continuous; }
    void SetIsBullet(bool bullet);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 v);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    Vector2 Position() const;  // the body's position (the object's, before any pending transform move)
    float Rotation() const;    // degrees about z
    Vector2 WorldCenterOfMass() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Kinematic bodies reach the pose over the next step (with the velocity that takes, so they push
    // what they meet); other bodies are placed there at once, as by moving the transform.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    RigidbodySleepMode2D SleepMode() const { return _sleepMode; }
    void SetSleepMode(RigidbodySleepMode2D mode);
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void Sleep();
    void WakeUp();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_bodyType", &Rigidbody2D::_bodyType);
        b.Field("_simulated", &Rigidbody2D::_simulated);
        b.Field("_mass", &Rigidbody2D::_mass);
        b.Field("_gravityScale", &Rigidbody2D::_gravityScale);
        b.Field("_drag", &Rigidbody2D::_drag);
        b.Field("_angularDrag", &Rigidbody2D::_angularDrag);
        b.Field("_constraints", &Rigidbody2D::_constraints);
        b.Field("_collisionDetection", &Rigidbody2D::_collisionDetection);
        b.Field("_sleepMode", &Rigidbody2D::_sleepMode);
    }

private:
    friend class Physics2DWorld;
    friend class Collider2D;

    void OnEnable() override;
    void OnDisable() override;
    void ApplySettings();
    void ApplyMass();

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _mass = 1.f;
    float _gravityScale = 1.f;
    float _drag = 0.f;
    float _angularDrag = 0.05f;
    int _constraints = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D _collisionDetection = CollisionDetectionMode2D::Discrete;
    RigidbodySleepMode2D _sleepMode = RigidbodySleepMode2D::StartAwake;

    b2Body* _body = nullptr;
    std::vector<Collider2D*> _colliders;  // attached while enabled; they detach before they die
    std::optional<Vector2> _movePosition;
    std::optional<float> _moveRotation;
    Vector2 _pendingVelocity;  // set while the body is not yet created
    float _pendingAngularVelocity = 0.f;
    unsigned long _syncedVersion = ~0ul;
    Vector2 _stepStartPosition;
    float _stepStartAngle = 0.f;
    Vector2 _stepStartCenter;
    std::optional<Vector2> _velocityBeforeMove;  // restored after a kinematic move's step
    std::optional<float> _angularVelocityBeforeMove;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::RigidbodyType2D, "Dynamic", "Kinematic", "Static");
ENGINE_ENUM_NAMES(engine::CollisionDetectionMode2D, "Discrete", "Continuous");
