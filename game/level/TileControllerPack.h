#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace game {

// A style's tile set, the root of a tile pack resource: the colours that take the place of the authored
// tiles, index for index (see TileController).
class TileControllerPack : public engine::Component {
public:
    ENGINE_COMPONENT(TileControllerPack)

    template <class B>
    static void Reflect(B& b) {
        b.Field("Tiles", &TileControllerPack::Tiles);
    }

    std::vector<engine::Color> Tiles;
};

}  // namespace game
