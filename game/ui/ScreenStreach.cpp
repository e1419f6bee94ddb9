/*
 * Scales an object so that a picture of `_size` units fills the main camera's orthographic view,
 * and centres it there. With `_once` this happens in Awake and the component then destroys itself;
 * otherwise LateUpdate repeats it.
 */
#include "game/ui/ScreenStreach.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ScreenStreach);

void ScreenStreach::Awake() {
    _originalScale = transform().LocalScale();
    Do();
    if (_once) engine::Destroy(this);
}

void ScreenStreach::Do() {
    auto* main = engine::Camera::Main();
    if (!main || _size.x == 0.f || _size.y == 0.f) return;
    float h = main->OrthographicSize();
    engine::Vector2 screen = main->PixelSize();
    if (screen.y <= 0.f) return;
    // The view is 2h high and 2h times the aspect wide: h = 5 on 1080 by 2160 pixels gives 5 by 10
    // units, so a 2 by 2 picture is scaled by 2.5 and 5.
    transform().SetLocalScale({2.f * h / screen.y * screen.x / _size.x, 2.f * h / _size.y, 0.f});
    engine::Vector3 at = main->transform().Position();
    transform().SetPosition({at.x, at.y, transform().Position().z});
}

}  // namespace game
