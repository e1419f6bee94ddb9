#pragma once

#include "engine/content/Reflection.h"
#include "game/level/SurfaceReceiver.h"

namespace game {

// A stone surface: an arrow's tip striking it plays "ArrowHitOnStone"; falling hard it plays "FallStone".
class Stone : public SurfaceReceiver {
public:
    ENGINE_COMPONENT(Stone)
    Stone() : SurfaceReceiver("ArrowHitOnStone", "FallStone") {}
};

}  // namespace game
