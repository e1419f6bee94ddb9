#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {

// Turns its object to face the main camera after every frame's updates, so flat sprites and effects show
// whole in a 3D view whichever way the camera looks. Upright keeps the object's up along the world's up.
class Billboard : public Component {
public:
    ENGINE_COMPONENT(Billboard)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_upright", &Billboard::_upright);
    }

private:
    void LateUpdate() override;

    bool _upright = false;
};

}  // namespace engine
