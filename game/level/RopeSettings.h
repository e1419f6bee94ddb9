#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// Marks an object that holds a rope's authoring settings.
class RopeSettings : public engine::Component {
public:
    ENGINE_COMPONENT(RopeSettings)
};

}  // namespace game
