#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// Keeps its object facing the way the main camera looks.
class LookAtCamera : public engine::Component {
public:
    ENGINE_COMPONENT(LookAtCamera)

    void LateUpdate() override;

    template <class B>
    static void Reflect([[maybe_unused]] B& b) {}
};

}  // namespace game
