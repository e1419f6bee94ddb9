#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

namespace game {

// Re-tiles the level's ground for its style. Tiles are flat vector cells told apart by their fill colour:
// every sprite under _tileMap painted with _tilesOrigin[i] takes the style pack's Tiles[i]. A style
// without its own pack keeps the tiles as authored.
class TileController : public engine::Component {
public:
    ENGINE_COMPONENT(TileController)

    void Start() override;
    // False when the style has no tile pack.
    bool LoadStyle(int style);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_tilesOrigin", &TileController::_tilesOrigin);
        b.Field("_tileMap", &TileController::_tileMap);
    }

private:
    std::vector<engine::Color> _tilesOrigin;
    engine::Ref<engine::Transform> _tileMap;
};

}  // namespace game
