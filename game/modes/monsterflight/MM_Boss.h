#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace game {

// The monster at the end of a long flight: it keeps its distance ahead, hidden in fog, until the arrow
// has come far enough; then the fog sinks, the boss stands, and the chase is over.
class MM_Boss : public engine::Component {
public:
    ENGINE_COMPONENT(MM_Boss)
    static constexpr float RevealTime = 5.f;
    static constexpr float ChaseEndDistance = 3000.f;

    float StopCameraDistance = 0.f;  // kept from the design; nothing reads it
    float StopMovingAwayFromArrowDistance = 3000.f;

    void ShowHit();
    bool Revealed() const { return _revealed; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_useWaitArrow", &MM_Boss::_useWaitArrow)
            .Field("StopCameraDistance", &MM_Boss::StopCameraDistance)
            .Field("StopMovingAwayFromArrowDistance", &MM_Boss::StopMovingAwayFromArrowDistance)
            .Field("_fogTransform", &MM_Boss::_fogTransform);
    }

private:
    void Start() override;
    engine::Routine BossRoutine();
    engine::Routine PaceRoutine();

    bool _useWaitArrow = true;
    engine::Ref<engine::Transform> _arrowTransform;
    engine::Vector3 _offsetPosition;
    engine::Vector3 startArrowPos;
    engine::Ref<engine::Transform> _fogTransform;
    engine::RoutineHandle _pace;
    bool _revealed = false;
};

}  // namespace game
