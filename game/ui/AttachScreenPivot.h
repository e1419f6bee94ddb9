#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace game {

// Keeps an object at a fixed point of the screen (0..1 on each axis), whatever the camera and the aspect.
class AttachScreenPivot : public engine::Component {
public:
    ENGINE_COMPONENT(AttachScreenPivot)

    engine::Vector2 Pivot{0.5f, 0.5f};

    template <class B>
    static void Reflect(B& b) {
        b.Field("Pivot", &AttachScreenPivot::Pivot);
    }

private:
    void Update() override;
};

}  // namespace game
