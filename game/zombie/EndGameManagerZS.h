/*
 * Declares the round's closing sequence, which code starts through EndGame and scene events
 * through Call; both lead to the same routine.
 */
#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/zombie/SceneEventZS.h"

namespace game {

class EndGamePanelZS;

// The round's end: a breath, confetti, then the end card.
class EndGameManagerZS : public engine::Component, public ICallableZS {
public:
    ENGINE_COMPONENT(EndGameManagerZS)

    void EndGame();
    bool Call(const std::string& operation) override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_confettis", &EndGameManagerZS::_confettis)
            .Field("_endGamePanel", &EndGameManagerZS::_endGamePanel);
    }

private:
    engine::Routine Sequence();

    // Empty entries are skipped when the confetti is switched on.
    std::vector<engine::Ref<engine::GameObject>> _confettis;
    engine::Ref<EndGamePanelZS> _endGamePanel;
    // Set by the first EndGame and not cleared again, so one component plays one ending.
    bool _ending = false;
};

}  // namespace game
