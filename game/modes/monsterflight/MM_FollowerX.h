#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

// Keeps level with its target along the flight (x), every physics step.
class MM_FollowerX : public engine::Component {
public:
    ENGINE_COMPONENT(MM_FollowerX)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_target", &MM_FollowerX::_target);
    }

private:
    void FixedUpdate() override;

    engine::Ref<engine::Transform> _target;
};

}  // namespace game
