#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/ProfileRecords.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

// The way on from a scene of the meta loop whose play is still to come (the city, the mini game): its
// button completes the scene's phase and continues the loop, as leaving the finished scene will.
class PhaseExitUi : public engine::Component {
public:
    ENGINE_COMPONENT(PhaseExitUi)

    void OnClickContinue();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_phase", &PhaseExitUi::_phase).Field("_button", &PhaseExitUi::_button);
    }

private:
    void Start() override;

    GamePhase::PhaseType _phase = GamePhase::PhaseType::Building;
    engine::Ref<ClickTweenerPlayUi> _button;
    engine::Subscription _click;
    bool _clicked = false;
};

}  // namespace game
