#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class Arrow;
class Bow;
class Character;
class ClickTweenerPlayUi;
class LevelMaster;

// The panel that slides in when a level is lost: restart the level, or skip it for a rewarded ad. It says
// "so close" only when the last arrow passed within a body's width of a character still to be struck.
class FailedPanelUi : public engine::Component {
public:
    ENGINE_COMPONENT(FailedPanelUi)

    static constexpr float SlideTime = 0.5f;

    void Show();
    void Hide();
    bool IsShown() const;
    void OnClickRestart();
    void OnClickSkip();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_rect", &FailedPanelUi::_rect)
            .Field("_root", &FailedPanelUi::_root)
            .Field("_restartButton", &FailedPanelUi::_restartButton)
            .Field("_skipButton", &FailedPanelUi::_skipButton)
            .Field("_closeHint", &FailedPanelUi::_closeHint)
            .Field("_plainHint", &FailedPanelUi::_plainHint);
    }

    // Whether the last arrow flew past a character it needed, close enough to call it a near miss.
    bool IsNearMiss() const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnFire();

    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<ClickTweenerPlayUi> _restartButton;
    engine::Ref<ClickTweenerPlayUi> _skipButton;
    engine::Ref<engine::GameObject> _closeHint;
    engine::Ref<engine::GameObject> _plainHint;
    engine::Ref<LevelMaster> _master;
    engine::Ref<Bow> _bow;
    engine::Ref<Arrow> _shot;
    // The characters still to be struck that the last arrow came near.
    std::vector<engine::Ref<Character>> _passed;
    engine::Subscription _fire;
    engine::Subscription _failed;
    engine::Subscription _restart;
    engine::Subscription _skip;
};

}  // namespace game
