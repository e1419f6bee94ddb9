#pragma once

#include "engine/content/Reflection.h"
#include "game/level/CharacterModelEvil.h"

namespace game {

// The succubus's pictures: the usual three and the evil one.
class CharacterModelSuccube : public CharacterModelEvil {
public:
    ENGINE_COMPONENT(CharacterModelSuccube)
};

}  // namespace game
