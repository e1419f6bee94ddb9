#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// Keeps its sprite covering the whole view of the main camera, following the camera in x and y.
class ScreenScratchSpriteRender : public engine::Component {
public:
    ENGINE_COMPONENT(ScreenScratchSpriteRender)

    void LateUpdate() override;

    template <class B>
    static void Reflect([[maybe_unused]] B& b) {}
};

}  // namespace game
