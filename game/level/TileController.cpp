/*
 * Repaints the cells of a tile map in the colours of a style's pack. LoadStyle instantiates the
 * pack resource only to read its colours, then pairs each cell's fill with _tilesOrigin by index.
 */
#include "game/level/TileController.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/LevelStyle.h"
#include "game/level/TileControllerPack.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TileController);

void TileController::Start() {
    LoadStyle(std::max(0, LevelStyle::SceneLevelStyle()));
}

bool TileController::LoadStyle(int style) {
    std::string path = LevelStyle::ResourcePath(LevelStyle::TileBase, style, false);
    auto* copy = path.empty() ? nullptr : engine::Instantiate(engine::Resources::Load(path));
    if (!copy) return false;
    auto* pack = copy->GetComponent<TileControllerPack>();
    // Taken by value, because the pack is destroyed with its copy on the next line.
    std::vector<engine::Color> tiles = pack ? pack->Tiles : std::vector<engine::Color>();
    engine::DestroyImmediate(copy);
    engine::Transform& map = _tileMap ? *_tileMap : transform();
    // Every cell is matched against the authored tiles once, so a swap never feeds a later one.
    for (auto* cell : map.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        auto origin = std::find(_tilesOrigin.begin(), _tilesOrigin.end(), cell->FillColor());
        size_t i = size_t(origin - _tilesOrigin.begin());
        // Cells of an unlisted colour, or past the end of the pack, stay as they are: with three
        // origins and two pack colours, the third kind is untouched.
        if (origin != _tilesOrigin.end() && i < tiles.size()) cell->SetFillColor(tiles[i]);
    }
    return true;
}

}  // namespace game
