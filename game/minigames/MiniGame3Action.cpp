/*
 * Slides the button's root to local height 60 when picked and back to 0 when not, half a second
 * each way, stopping the running tween first so that two moves never pull at the same root.
 */
#include "game/minigames/MiniGame3Action.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGame3Action);

void MiniGame3Action::Select() {
    if (_selected) _selected->SetActive(true);
    if (_root) {
        engine::Tween::Kill(*_root);
        engine::DOLocalMoveY(*_root, 60.f, 0.5f);
    }
}

void MiniGame3Action::DeSelect() {
    if (_selected) _selected->SetActive(false);
    if (_root) {
        engine::Tween::Kill(*_root);
        engine::DOLocalMoveY(*_root, 0.f, 0.5f);
    }
}

}  // namespace game
