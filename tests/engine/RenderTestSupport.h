#pragma once

#include "engine/core/World.h"

namespace engine::rendertest {

// A 200x100 headless world reading the drawing fixtures' content.
inline WorldOptions SmallHeadless() {
    WorldOptions o;
    o.width = 200;
    o.height = 100;
    o.contentDir = HEARTBOW_FIXTURES_DIR "/render";
    return o;
}

}  // namespace engine::rendertest
