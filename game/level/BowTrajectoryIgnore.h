#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// Marks an object the trajectory preview flies through (decorations, sensors that do not stop an arrow).
class BowTrajectoryIgnore : public engine::Component {
public:
    ENGINE_COMPONENT(BowTrajectoryIgnore)
};

}  // namespace game
