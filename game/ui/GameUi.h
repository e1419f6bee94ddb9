#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

namespace data {
class Couple;
}
class ClickTweenerPlayUi;
class HeartsPanelUi;
class LevelClickHandler;
class LevelMaster;

// The root of the level's heads-up display: it wires the play field's touch area to the archer when play
// starts, covers the level while the next scene loads, hands the heart panel its controller, offers the
// restart and pause buttons and asks for a rating once the player has come far enough.
class GameUi : public engine::Component {
public:
    ENGINE_COMPONENT(GameUi)

    static constexpr const char* RateUsWindow = "WindowRateUs";

    void Show(bool a);
    void OnClickRestart();
    void OnClickPause();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_clickHandler", &GameUi::_clickHandler)
            .Field("_root", &GameUi::_root)
            .Field("_heartUi", &GameUi::_heartUi)
            .Field("_fade", &GameUi::_fade)
            .Field("_winDisableObjects", &GameUi::_winDisableObjects)
            .Field("_restartButton", &GameUi::_restartButton)
            .Field("_pauseButton", &GameUi::_pauseButton);
    }

private:
    void Start() override;
    void OnGameStart();
    void OnStartGameLoad();
    // A won or skipped level: the play controls go and the win window opens.
    void OnGameComplete(bool a, const std::vector<const data::Couple*>& newChildren, bool instant);
    void ShowRateUs();

    engine::Ref<LevelClickHandler> _clickHandler;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<HeartsPanelUi> _heartUi;
    engine::Ref<engine::Image> _fade;
    std::vector<engine::Ref<engine::GameObject>> _winDisableObjects;
    engine::Ref<ClickTweenerPlayUi> _restartButton;
    engine::Ref<ClickTweenerPlayUi> _pauseButton;
    engine::Ref<LevelMaster> _master;
    std::vector<engine::Subscription> _subscriptions;
    engine::Subscription _clickDown;
};

}  // namespace game
