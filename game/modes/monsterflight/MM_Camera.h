#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class MM_Arrow;
class MM_Bow;

// The camera rig of the flight: it rides behind the arrow, always looking at the far horizon, and plays
// short offset moves (a shot's kick, a dive, the turn to space, the lift away from the ground).
class MM_Camera : public engine::Component {
public:
    ENGINE_COMPONENT(MM_Camera)

    static MM_Camera* Instance();

    bool CaptureOffset = false;
    bool CanLookAtHorizon = true;  // kept from the design; nothing reads it
    engine::Vector3 OffsetPosition;
    engine::Vector3 ReferenceOffsetPosition;
    float CurrentHorizonY = 0.f;

    void Fallow(MM_Arrow& arrow);
    void StopFallow() { _arrow = nullptr; }
    void ShowShotEffect();
    void ShowDivingEffect();
    void MoveAwayFromGround(float time);
    void RotateToSpace(float time);
    void SpaceColor(float time);
    engine::Camera* MainCamera() const;
    MM_Arrow* Arrow() const { return _arrow.Get(); }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_horizonPoint", &MM_Camera::_horizonPoint)
            .Field("_smoothTime", &MM_Camera::_smoothTime)
            .Field("_horizonY", &MM_Camera::_horizonY)
            .Field("CaptureOffset", &MM_Camera::CaptureOffset);
    }

private:
    void Awake() override;
    void LateUpdate() override;
    void Play(engine::Routine routine);
    engine::Routine MoveOffset(engine::Vector3 by, float duration, bool eased);
    engine::Routine ShotRoutine();
    engine::Routine MoveAwayRoutine(float time);
    engine::Routine SpaceColorRoutine(float time);

    engine::Ref<engine::Transform> _horizonPoint;
    float _smoothTime = 0.1f;
    float _horizonY = 0.f;
    engine::Ref<MM_Arrow> _arrow;
    engine::Vector3 _followerVelocity;
    engine::Ref<MM_Bow> _bow;
    engine::RoutineHandle _effect;
};

}  // namespace game
