#pragma once

#include "engine/content/Reflection.h"
#include "game/level/CharacterModelEvil.h"

namespace game {

// The devil's pictures: the usual three and the evil one.
class CharacterModelDevil : public CharacterModelEvil {
public:
    ENGINE_COMPONENT(CharacterModelDevil)
};

}  // namespace game
