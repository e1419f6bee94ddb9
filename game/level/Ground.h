#pragma once

#include "engine/content/Reflection.h"
#include "game/level/SurfaceReceiver.h"

namespace game {

// A ground surface: an arrow's tip striking it plays "ArrowHitOnGround".
class Ground : public SurfaceReceiver {
public:
    ENGINE_COMPONENT(Ground)
    Ground() : SurfaceReceiver("ArrowHitOnGround") {}
};

}  // namespace game
