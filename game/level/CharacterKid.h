#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// Marks a kid object, so the scenes that show kids can find them.
class CharacterKid : public engine::Component {
public:
    ENGINE_COMPONENT(CharacterKid)

    template <class B>
    static void Reflect(B&) {}
};

}  // namespace game
