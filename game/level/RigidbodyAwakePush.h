#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

// Gives a body a one-off kick when created, then removes itself.
class RigidbodyAwakePush : public engine::Component {
public:
    ENGINE_COMPONENT(RigidbodyAwakePush)

    void Awake() override;

    template <class B>
    static void Reflect([[maybe_unused]] B& b) {
        b.Field("_rigid", &RigidbodyAwakePush::_rigid);
        b.Field("_velocity", &RigidbodyAwakePush::_velocity);
    }

private:
    engine::Ref<engine::Rigidbody2D> _rigid;
    engine::Vector3 _velocity;
};

}  // namespace game
