#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// One stretch of the endless landscape; the bow's ground probe knows the ground by it.
class MM_Chunk : public engine::Component {
public:
    ENGINE_COMPONENT(MM_Chunk)

    float Spacing() const { return _spacing; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_spacing", &MM_Chunk::_spacing);
    }

private:
    float _spacing = 0.f;
};

}  // namespace game
