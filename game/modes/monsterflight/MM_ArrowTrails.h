#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class MM_Arrow;
class MM_Bow;

// The arrow's trails: the plain one always, the wind trail for a strong shot, fire for a very strong one,
// and the diving trail while the player dives.
class MM_ArrowTrails : public engine::Component {
public:
    ENGINE_COMPONENT(MM_ArrowTrails)

    void ShowTrail(MM_Arrow& arrow);
    void ShowDivingTrail();
    void HideTrail();     // diving, wind and fire off
    void HideAllTrail();  // all four off

    template <class B>
    static void Reflect(B& b) {
        b.Field("_baseTail", &MM_ArrowTrails::_baseTail)
            .Field("_divingTail", &MM_ArrowTrails::_divingTail)
            .Field("_fireTail", &MM_ArrowTrails::_fireTail)
            .Field("_windTail", &MM_ArrowTrails::_windTail);
    }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Show(const engine::Ref<engine::GameObject>& tail, bool on);

    engine::Ref<engine::GameObject> _baseTail, _divingTail, _fireTail, _windTail;
    engine::Ref<MM_Bow> _bow;
    engine::Subscription _fire;
};

}  // namespace game
