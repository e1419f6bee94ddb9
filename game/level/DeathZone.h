#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// Marks a trigger area below or beside a level where what falls in is lost; it has no reaction of its own.
class DeathZone : public engine::Component {
public:
    ENGINE_COMPONENT(DeathZone)
};

}  // namespace game
