#pragma once

#include <string>

namespace engine {
class Camera;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

// What the styling components share: which style the scene wears, which resource a style loads, dressing
// a holder with it, and stretching a sprite over the screen.
struct LevelStyle {
    static constexpr const char* SkyBase = "Game/Prefabs/Sky/Sky";
    static constexpr const char* CloudBase = "Game/Prefabs/Cloud/Cloud";
    static constexpr const char* TileBase = "Game/Prefabs/Tile/Tile";

    // The style of the catalogue level playing in this scene, or none (-1).
    static int SceneLevelStyle();
    // Style s is resource number s + 1; with a fallback, a style without its own resource uses number 1.
    // Empty when there is nothing to load.
    static std::string ResourcePath(const std::string& base, int style, bool fallback);
    // Replaces the holder's children with a copy of the resource; false (children kept) when the resource
    // does not load.
    static bool Dress(engine::Transform& holder, const std::string& path);
    // Scales the sprite's object so the sprite covers the camera's view exactly.
    static void FillScreen(engine::SpriteRenderer& sprite, const engine::Camera& camera);
};

}  // namespace game
