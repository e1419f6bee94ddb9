/*
 * Polls the profile's gold from a routine that starts on each enable, and writes it to the title.
 */
#include "game/ui/CurrencyPanel.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/GameMaster.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CurrencyPanel);

std::string CurrencyPanel::Format(int value) {
    // Integer division drops the remainder: 99999 stays "99999", while 100999 becomes "100k".
    if (value > 99999) return std::to_string(value / 1000) + "k";
    return std::to_string(value);
}

void CurrencyPanel::Awake() {
    _restScale = transform().LocalScale();
}

void CurrencyPanel::OnEnable() {
    // Disabling the panel stops the routine with it.
    StartRoutine(Refresh());
}

engine::Routine CurrencyPanel::Refresh() {
    // Starting from 0 makes the first read after an enable pulse too, unless the player has no
    // gold.
    int last = 0;
    while (true) {
        int gold = GameMaster::Instance()->GetProfile().Get<ProfileVariableType::Gold>();
        if (_showReceivingMoney && gold != last) {
            Pulse();
            last = gold;
        }
        if (_title) _title->SetText(Format(gold));
        co_await engine::Wait(0.3f);
    }
}

void CurrencyPanel::Pulse() {
    engine::Transform& t = transform();
    // SetTarget below ties the sequence to this transform, which lets this Kill find a pulse still
    // running.
    engine::Tween::Kill(t);
    t.SetLocalScale(_restScale);
    engine::DOSequence()
        .Append(engine::DOScale(t, _restScale * 1.1f, 0.15f))
        .Append(engine::DOScale(t, _restScale, 0.15f))
        .SetTarget(t);
}

}  // namespace game
