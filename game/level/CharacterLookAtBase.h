#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace game {

// Eyes that can watch a point or an object for a while (onlookers of a couple being made).
class CharacterLookAtBase : public engine::Component {
public:
    ENGINE_COMPONENT(CharacterLookAtBase)

    virtual void LookAt(engine::Vector3 /*point*/, float /*time*/, bool /*scaleUp*/) {}
    virtual void LookAt(engine::Transform& /*target*/, float /*time*/) {}
    virtual void Stop() {}
    virtual void StopLook() {}

    // Where the eyes look now: the followed object, else the remembered point.
    engine::Vector3 Target() const;

protected:
    // The eye objects this look turns; none in the base.
    virtual std::vector<engine::Transform*> Eyes() const { return {}; }

    // The common start of a look: shows the eyes, restarts their pulse (with scaleUp) and the stop timer.
    void BeginLook(float time, bool scaleUp);
    void ShowEyes(bool shown) const;
    // Turns each eye about z so that its x axis points at the target, less a quarter turn.
    void TurnEyes() const;
    void Update() override { TurnEyes(); }

    engine::Ref<engine::Transform> _lookAt;
    engine::Vector3 _lookAtPlace;
};

}  // namespace game
