/*
 * Turns a pointer click or a direct Click call into sound, motion and the OnClick event, with
 * _busy holding off further clicks until the motion's completion callback.
 */
#include "game/ui/ClickTweenerPlayUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/AudioManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ClickTweenerPlayUi);

void ClickTweenerPlayUi::Awake() {
    if (!_transform) _transform = &transform();
}

void ClickTweenerPlayUi::OnPointerClick(const engine::PointerEventData&) {
    Click();
}

void ClickTweenerPlayUi::Click() {
    if (_isDisable || _busy) return;
    if (_playSound)
        if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(_clickSound);
    if (!_data || !_transform) {
        engine::Log::Error(gameObject().Name + "Has no tween data on it!");
        RunEvent();
        return;
    }
    // Set before the event runs, so a handler that calls Click again is turned away by the guard
    // above.
    _busy = true;
    engine::Ref<ClickTweenerPlayUi> self = this;
    if (_onClickEvent) {
        RunEvent();
        // A handler may destroy this button, so self is tested before any member is read.
        if (!self || !_transform) return;
        _data->Do(*_transform, [self] {
            if (self) self->_busy = false;
        });
    } else {
        _data->Do(*_transform, [self] {
            if (!self) return;
            self->_busy = false;
            self->RunEvent();
        });
    }
}

void ClickTweenerPlayUi::RunEvent() {
    OnClick.Invoke();
}

}  // namespace game
