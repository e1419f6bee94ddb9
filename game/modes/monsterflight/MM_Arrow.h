#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace engine {
class MeshRenderer;
class Rigidbody3D;
class Transform;
struct Collision3D;
}  // namespace engine

namespace game {

class MM_ArrowTrails;
class MM_Bow;

// The one arrow of a monster flight attempt: it climbs, slumps with its fall speed capped, dives while the
// player holds, is re-launched by accelerators and sticks, wobbling on its tip, in whatever solid it meets.
class MM_Arrow : public engine::Component {
public:
    ENGINE_COMPONENT(MM_Arrow)
    enum class FlyingStep { Static = 0, Ascent = 1, Slump = 2, Diving = 3 };
    static constexpr float DivingTimeFactor = 1.5f;
    static constexpr float LostHeight = -200.f;

    engine::Event<const engine::Collision3D&> OnHitEvent;
    engine::Ref<MM_Bow> Bow;
    bool IsActive = false;
    engine::Vector3 Direction{1.f, 0.f, 0.f};
    FlyingStep Step = FlyingStep::Static;

    // The global time scale; writing it keeps the physics at 50 steps a real second.
    static float Speed();
    static void SetSpeed(float speed);
    // The time scale the flight, the space episode and the boss set; a dive runs 1.5 times faster than it,
    // so whatever sets it while diving, the dive's end comes back to it.
    float BaseSpeed() const { return _baseSpeed; }
    void SetBaseSpeed(float speed);

    void SetStatic(bool a);
    void Push(engine::Vector3 velocity, float power, float loadPercent);
    void StartDiving();
    void StopDiving();
    void Stuck(engine::Transform* host);
    void HideTip();
    void SetEnable(bool b) { IsActive = b; }
    // An accelerator caught the arrow: it flies up again and the player may dive again.
    void Relaunch();
    engine::Vector3 Velocity() const;
    engine::Rigidbody3D* Body() const { return _rigid.Get(); }
    engine::Transform* Edge() const { return _arrowEdge.Get(); }
    MM_ArrowTrails* Trails() const { return _arrowTrails.Get(); }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_model", &MM_Arrow::_model)
            .Field("_rigid", &MM_Arrow::_rigid)
            .Field("_arrowEdge", &MM_Arrow::_arrowEdge)
            .Field("_modelMesh", &MM_Arrow::_modelMesh);
    }

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision3D& collision) override;
    void OnTriggerEnter(engine::Collider3D& other) override;
    void ApplySpeed();
    void StopStepRoutine();
    engine::Routine SlumpRoutine(engine::Vector3 velocity);
    engine::Routine DivingRoutine();
    engine::Routine WobbleRoutine();

    engine::Ref<engine::Transform> _model;
    engine::Ref<engine::Rigidbody3D> _rigid;
    engine::Ref<engine::Transform> _arrowEdge;
    engine::Ref<engine::MeshRenderer> _modelMesh;
    engine::Ref<MM_ArrowTrails> _arrowTrails;
    engine::Vector3 _lastVelocity;
    engine::Vector3 _lastFrameVelocity;  // kept from the design; nothing writes it
    engine::RoutineHandle _stepRoutine;
    float _baseSpeed = 1.f;
    bool _diving = false;
};

}  // namespace game
