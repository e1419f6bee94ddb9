/*
 * Gives a canvas without a camera the main camera's object; with no main camera, it stays unbound
 * until RefreshCamera is called again.
 */
#include "game/ui/CanvasCameraMain.h"

#include "engine/render/Camera.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CanvasCameraMain);

void CanvasCameraMain::RefreshCamera() {
    if (!_canvas) _canvas = gameObject().GetComponent<engine::Canvas>();
    auto* main = engine::Camera::Main();
    if (_canvas && !_canvas->WorldCamera() && main) _canvas->SetWorldCamera(&main->gameObject());
}

}  // namespace game
