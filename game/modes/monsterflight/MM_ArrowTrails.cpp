/*
 * Switches the arrow's tail objects on and off. The tail of a shot is chosen from the bow's Power
 * times Tension, the diving tail replaces it during a dive, and HideTrail leaves the base tail
 * alone.
 */
#include "game/modes/monsterflight/MM_ArrowTrails.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/modes/monsterflight/MM_Arrow.h"
#include "game/modes/monsterflight/MM_Bow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_ArrowTrails);

void MM_ArrowTrails::Awake() {
    _bow = engine::FindObjectOfType<MM_Bow>();
}

void MM_ArrowTrails::OnEnable() {
    if (_bow) _fire = _bow->OnFireEvent.Subscribe([this](MM_Arrow& arrow) { ShowTrail(arrow); });
}

void MM_ArrowTrails::OnDisable() {
    _fire = {};
}

void MM_ArrowTrails::Show(const engine::Ref<engine::GameObject>& tail, bool on) {
    if (tail) tail->SetActive(on);
}

void MM_ArrowTrails::ShowTrail(MM_Arrow& arrow) {
    MM_Bow* bow = arrow.Bow ? arrow.Bow.Get() : _bow.Get();
    if (!bow) return;
    // Power 2 at full tension gives 2, which is above 1.5 but not above 2.5, so the wind tail
    // shows; at 1.5 or less neither does.
    if (bow->PowerIsHigh())
        Show(_fireTail, true);
    else if (bow->PowerIsMiddle())
        Show(_windTail, true);
}

void MM_ArrowTrails::ShowDivingTrail() {
    HideTrail();
    Show(_divingTail, true);
}

void MM_ArrowTrails::HideTrail() {
    Show(_divingTail, false);
    Show(_windTail, false);
    Show(_fireTail, false);
}

void MM_ArrowTrails::HideAllTrail() {
    HideTrail();
    Show(_baseTail, false);
}

}  // namespace game
