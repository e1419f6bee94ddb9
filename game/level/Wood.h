#pragma once

#include "engine/content/Reflection.h"
#include "game/level/SurfaceReceiver.h"

namespace game {

// A wood surface: an arrow's tip striking it plays "ArrowHitOnWood"; falling hard it plays "FallWoodenBox".
class Wood : public SurfaceReceiver {
public:
    ENGINE_COMPONENT(Wood)
    Wood() : SurfaceReceiver("ArrowHitOnWood", "FallWoodenBox") {}
};

}  // namespace game
