#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

// Welds its body to each target body when the level starts.
class HardFix : public engine::Component {
public:
    ENGINE_COMPONENT(HardFix)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_targets", &HardFix::_targets);
    }

private:
    void Awake() override;

    std::vector<engine::Ref<engine::Rigidbody2D>> _targets;
};

}  // namespace game
