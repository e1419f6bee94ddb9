/*
 * Passes one style number to the clouds on creation and to sky and tiles at start, skipping unset
 * references.
 */
#include "game/level/CustomStyleSetter.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CustomStyleSetter);

void CustomStyleSetter::Awake() {
    if (_cloud) _cloud->LoadStyle(_stageStyle);
}

void CustomStyleSetter::Start() {
    if (_sky) _sky->LoadStyle(_stageStyle);
    if (_tileController) _tileController->LoadStyle(_stageStyle);
}

}  // namespace game
