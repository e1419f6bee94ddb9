#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class ClickTweenerPlayUi;
class LevelMaster;

// The panel that slides in when a level is lost: restart the level, or skip it for a rewarded ad.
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
            .Field("_skipButton", &FailedPanelUi::_skipButton);
    }

private:
    void Awake() override;
    void Start() override;

    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<ClickTweenerPlayUi> _restartButton;
    engine::Ref<ClickTweenerPlayUi> _skipButton;
    engine::Ref<LevelMaster> _master;
    engine::Subscription _failed;
    engine::Subscription _restart;
    engine::Subscription _skip;
};

}  // namespace game
