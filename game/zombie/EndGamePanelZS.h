/*
 * Declares the card that closes a round: Show writes the totals and reveals the panel, and the
 * button then raises a scene event once.
 */
#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/zombie/SceneEventZS.h"

namespace engine {
class Text;
}

namespace game {

class ClickTweenerPlayUi;

// The round's end card: the gold and the zombies of the round, and a button that goes on.
class EndGamePanelZS : public engine::Component {
public:
    ENGINE_COMPONENT(EndGamePanelZS)

    engine::Ref<engine::GameObject> panel;
    // Its calls come from scene data, so the card does not know what follows it.
    SceneEventZS OnContinue;

    void Show();
    // False when no panel is set.
    bool IsShown() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("panel", &EndGamePanelZS::panel)
            .Field("OnContinue", &EndGamePanelZS::OnContinue)
            .Field("_goldText", &EndGamePanelZS::_goldText)
            .Field("_killsText", &EndGamePanelZS::_killsText)
            .Field("_continueButton", &EndGamePanelZS::_continueButton);
    }

private:
    void Awake() override;

    engine::Ref<engine::Text> _goldText;
    engine::Ref<engine::Text> _killsText;
    engine::Ref<ClickTweenerPlayUi> _continueButton;
    engine::Subscription _onContinue;
    // Latched by the first tap; Show does not reset it, so a card continues once.
    bool _continued = false;
};

}  // namespace game
