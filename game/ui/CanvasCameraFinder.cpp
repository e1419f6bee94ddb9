/*
 * Looks up a missing canvas on its own object, and leaves a camera the canvas already has
 * untouched.
 */
#include "game/ui/CanvasCameraFinder.h"

#include "game/core/Utils.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CanvasCameraFinder);

void CanvasCameraFinder::RefreshCamera() {
    if (!_canvas) _canvas = gameObject().GetComponent<engine::Canvas>();
    if (_canvas && !_canvas->WorldCamera()) _canvas->SetWorldCamera(Utils::FindUiCamera());
}

}  // namespace game
