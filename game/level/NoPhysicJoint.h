#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace game {

// A hanging decoration that swings as if on a string when what it hangs from moves or turns, without any
// physics.
class NoPhysicJoint : public engine::Component {
public:
    ENGINE_COMPONENT(NoPhysicJoint)

    engine::Ref<engine::Transform> Connected;
    engine::Vector3 CurrentVelocity, MaxVelocity;
    float MaxRotateVelocity = 0.f, CurrentRotateVelocity = 0.f;

    template <class B>
    static void Reflect(B& b) {
        b.Field("Connected", &NoPhysicJoint::Connected);
    }

private:
    void Start() override;
    void LateUpdate() override;

    engine::Vector3 _rotationTarget, _currentRotation, _lastAngle, _lastPos;
    engine::Quaternion _lastRotate;
};

}  // namespace game
