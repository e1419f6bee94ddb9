/*
 * Moves the object to its viewport point on each update and forces z to 0; without a main camera
 * it stays where it was.
 */
#include "game/ui/AttachScreenPivot.h"

#include "engine/render/Camera.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AttachScreenPivot);

void AttachScreenPivot::Update() {
    auto* main = engine::Camera::Main();
    if (!main) return;
    engine::Vector3 p = main->ViewportToWorldPoint({Pivot.x, Pivot.y, 0.f});
    transform().SetPosition({p.x, p.y, 0.f});
}

}  // namespace game
