/*
 * Turns each pointer press into an event, without passing the pointer data on.
 */
#include "game/level/LevelClickHandler.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelClickHandler);

void LevelClickHandler::OnPointerDown(const engine::PointerEventData&) {
    OnClickDownEvent.Invoke();
}

}  // namespace game
