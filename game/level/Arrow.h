#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

namespace game {

// The arrow the bow shoots: it flies under gravity, faces its flight and reacts to what its tip touches:
// it passes through characters, ricochets off layer 15, drops off layer 14 and sticks into layer 13.
class Arrow : public engine::Component {
public:
    ENGINE_COMPONENT(Arrow)

    engine::Event<const engine::Collision2D&> OnHitEvent;
    engine::Event<> OnDeactivateEvent;
    engine::Event<engine::Collider2D&> OnHitTriggerEvent;
    // Raised once when the arrow's object goes away while it was still in play (a "Respawn" trigger, a love
    // bomb, a lucky box), so an arrow-limited level still ends.
    engine::Event<> OnDestroyedInPlayEvent;

    bool IsActive = false;
    engine::Vector3 Direction;

    void Push(engine::Vector3 impulse);
    void Rotate(engine::Vector3 dir);
    void Stuck(engine::Transform& target);
    void Bounce(engine::Vector2 normal);
    void BounceNoSaveVelocity(engine::Vector2 normal);

    // Called by the tip's two sensors.
    void OnTrigger(engine::Collider2D& col);
    void OnCollision(const engine::Collision2D& c);

    engine::Rigidbody2D* Rigid() const;
    engine::Transform* CatchTransform() const;
    float MinVelocity() const { return minVelocity; }

    // The mirror image of the unit direction u across a surface of normal n (either sign of n).
    static engine::Vector2 Mirror(engine::Vector2 u, engine::Vector2 n);
    // The unit vector along v, or zero for a (nearly) zero v.
    static engine::Vector2 Unit(engine::Vector2 v);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_trail", &Arrow::_trail)
            .Field("_catchTransform", &Arrow::_catchTransform)
            .Field("_model", &Arrow::_model)
            .Field("_rigid", &Arrow::_rigid)
            .Field("minVelocity", &Arrow::minVelocity)
            .Field("_bowShotSound", &Arrow::_bowShotSound);
    }

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void FaceTo(engine::Vector2 dir);
    void HideTrail();
    void FollowHost();

    engine::Ref<engine::Transform> _trail;
    engine::Ref<engine::Transform> _catchTransform;
    engine::Ref<engine::Transform> _model;
    engine::Ref<engine::Rigidbody2D> _rigid;
    float minVelocity = 10.f;
    std::string _bowShotSound = "BowShot";

    engine::Vector3 _lastFrameVelocity;
    engine::Vector3 _lastRotation;
    engine::Vector3 _lastPosition;
    float _lifeTime = 0.f;

    // Where a stuck arrow follows its host: a point and a rotation in the host's space.
    engine::Ref<engine::Transform> _stuckTarget;
    bool _stuck = false;
    engine::Vector3 _stuckLocalPosition;
    engine::Quaternion _stuckLocalRotation;
};

}  // namespace game
