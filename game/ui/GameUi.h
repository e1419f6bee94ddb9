#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
}

namespace game {

class LevelClickHandler;
class LevelMaster;

// The root of the level's heads-up display: it wires the play field's touch area to the archer when play
// starts and handles the restart button.
class GameUi : public engine::Component {
public:
    ENGINE_COMPONENT(GameUi)

    void OnClickRestart();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_clickHandler", &GameUi::_clickHandler).Field("_restartButton", &GameUi::_restartButton);
    }

private:
    void Start() override;
    void OnGameStart();

    engine::Ref<LevelClickHandler> _clickHandler;
    engine::Ref<engine::Button> _restartButton;
    engine::Ref<LevelMaster> _master;
    engine::Subscription _gameStart;
    engine::Subscription _clickDown;
    engine::Subscription _restart;
};

}  // namespace game
