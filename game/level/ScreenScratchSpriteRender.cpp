/*
 * On each late update, sizes the sprite to the main camera's view and centres it there, doing
 * nothing if either is absent.
 */
#include "game/level/ScreenScratchSpriteRender.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/LevelStyle.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ScreenScratchSpriteRender);

void ScreenScratchSpriteRender::LateUpdate() {
    auto* camera = engine::Camera::Main();
    auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!camera || !sprite) return;
    LevelStyle::FillScreen(*sprite, *camera);
    engine::Vector3 at = camera->transform().Position();
    // Its own z is kept, so following the camera does not change its depth.
    transform().SetPosition({at.x, at.y, transform().Position().z});
}

}  // namespace game
