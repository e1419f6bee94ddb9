#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// A spot where a devil may appear next to the character it tricks.
class CharacterDevilPoint : public engine::Component {
public:
    ENGINE_COMPONENT(CharacterDevilPoint)
};

}  // namespace game
