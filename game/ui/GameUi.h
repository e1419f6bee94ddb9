#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
}

namespace game {

namespace data {
class Couple;
}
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
        b.Field("_clickHandler", &GameUi::_clickHandler)
            .Field("_restartButton", &GameUi::_restartButton)
            .Field("_winDisableObjects", &GameUi::_winDisableObjects);
    }

private:
    void Start() override;
    void OnGameStart();
    // A won or skipped level: the play controls go and the win window opens.
    void OnGameComplete(bool a, const std::vector<const data::Couple*>& newChildren, bool instant);

    engine::Ref<LevelClickHandler> _clickHandler;
    engine::Ref<engine::Button> _restartButton;
    std::vector<engine::Ref<engine::GameObject>> _winDisableObjects;
    engine::Ref<LevelMaster> _master;
    engine::Subscription _gameStart;
    engine::Subscription _clickDown;
    engine::Subscription _restart;
    engine::Subscription _gameComplete;
};

}  // namespace game
