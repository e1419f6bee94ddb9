#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {

// Clips what is under it, drawing and pointer hits alike, to its rect (a scroll view's viewport).
class Mask : public Component {
public:
    ENGINE_COMPONENT(Mask)
};

}  // namespace engine
