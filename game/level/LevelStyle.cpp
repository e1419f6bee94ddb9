/*
 * Picks the numbered resource that matches a level's style, swaps it in under a holder object and
 * sizes a sprite to the camera. The style index leads to a path, and an empty path makes the
 * dressing step leave the holder alone.
 */
#include "game/level/LevelStyle.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SceneManager.h"

namespace game {

int LevelStyle::SceneLevelStyle() {
    const Level* level = SceneManager::Instance()->GetLevelBySceneName();
    return level ? level->Style : -1;
}

std::string LevelStyle::ResourcePath(const std::string& base, int style, bool fallback) {
    // Style 2 asks for base plus "3", and -1 asks for number 0.
    std::string own = base + std::to_string(style + 1);
    if (engine::Resources::Exists(own)) return own;
    std::string first = base + "1";
    return fallback && engine::Resources::Exists(first) ? first : std::string();
}

bool LevelStyle::Dress(engine::Transform& holder, const std::string& path) {
    // Loading comes before any child is removed, so a failed load leaves the holder untouched.
    auto style = path.empty() ? nullptr : engine::Resources::Load(path);
    if (!style) return false;
    // Destruction is deferred, so the old children are first moved out of the way of lookups by index.
    for (auto* child : std::vector<engine::Transform*>(holder.Children())) {
        // Detaching changes the holder's own child list, which is why the loop walks a copy.
        child->SetParent(nullptr);
        engine::Destroy(&child->gameObject());
    }
    engine::Instantiate(style, &holder);
    return true;
}

void LevelStyle::FillScreen(engine::SpriteRenderer& sprite, const engine::Camera& camera) {
    engine::Vector2 size = sprite.Size();
    engine::Vector2 screen = camera.PixelSize();
    // These three values are divisors below.
    if (size.x <= 0.f || size.y <= 0.f || screen.y <= 0.f) return;
    float height = 2.f * camera.OrthographicSize();
    engine::Vector3 scale = sprite.transform().LocalScale();
    // With an orthographic size of 5, a 1280 by 720 screen and a 2 by 2 sprite, the view is 10
    // high and about 17.8 wide, giving scales of about 8.9 and 5.
    sprite.transform().SetLocalScale({height / screen.y * screen.x / size.x, height / size.y, scale.z});
    // Centred on the view, wherever the camera looks from.
    engine::Vector3 at = camera.transform().Position();
    sprite.transform().SetPosition({at.x, at.y, sprite.transform().Position().z});
}

}  // namespace game
