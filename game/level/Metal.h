#pragma once

#include "engine/content/Reflection.h"
#include "game/level/SurfaceReceiver.h"

namespace game {

// A metal surface: an arrow's tip striking it plays "ArrowHitRicochet".
class Metal : public SurfaceReceiver {
public:
    ENGINE_COMPONENT(Metal)
    Metal() : SurfaceReceiver("ArrowHitRicochet") {}
};

}  // namespace game
