#pragma once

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

protected:
    engine::Ref<engine::Transform> _lookAt;
    engine::Vector3 _lookAtPlace;
};

}  // namespace game
