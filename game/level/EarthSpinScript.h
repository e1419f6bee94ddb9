#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// Turns a globe on the screen at speed degrees per real second, clockwise as seen from the camera.
class EarthSpinScript : public engine::Component {
public:
    ENGINE_COMPONENT(EarthSpinScript)

    void Update() override;

    float speed = 10.f;

    template <class B>
    static void Reflect([[maybe_unused]] B& b) {
        b.Field("speed", &EarthSpinScript::speed);
    }
};

}  // namespace game
