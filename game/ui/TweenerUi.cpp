/*
 * Plays the motion on the assigned transform, or the object's own, and kills that transform's
 * tweens on destruction.
 */
#include "game/ui/TweenerUi.h"

#include "engine/tween/Tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TweenerUi);

void TweenerUi::Activate() {
    if (!_transform) _transform = &transform();
    if (_data) _data->Do(*_transform, [] {});
}

void TweenerUi::OnDestroy() {
    if (_transform) engine::Tween::Kill(*_transform);
}

}  // namespace game
