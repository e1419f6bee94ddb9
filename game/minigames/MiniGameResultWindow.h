#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

class LevelMasterMiniGame;

// The panel that ends a mini-game visit: the kids waiting to be settled, the way to the city, and Next to
// the gold reward and on.
class MiniGameResultWindow : public engine::Component {
public:
    ENGINE_COMPONENT(MiniGameResultWindow)

    static constexpr float SlideTime = 0.5f;

    void Show(bool b);
    // The panel's and the gold window's titles for how the visit ended: the story goes on (visits 0 and
    // 1), a wedding, or a date that ended alone.
    void SetStory(int visit, bool married);
    void OnGameComplete(bool b);
    void OnClickNext();
    void OnClickSettings();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_root", &MiniGameResultWindow::_root)
            .Field("_rect", &MiniGameResultWindow::_rect)
            .Field("_kidsCount", &MiniGameResultWindow::_kidsCount)
            .Field("_cityButton", &MiniGameResultWindow::_cityButton)
            .Field("_cityButtonLock", &MiniGameResultWindow::_cityButtonLock)
            .Field("_nextButton", &MiniGameResultWindow::_nextButton)
            .Field("_cityClick", &MiniGameResultWindow::_cityClick)
            .Field("_settingsButton", &MiniGameResultWindow::_settingsButton)
            .Field("_title", &MiniGameResultWindow::_title);
    }

private:
    void Awake() override;

    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::Text> _kidsCount;
    engine::Ref<engine::Text> _title;
    std::string _goldTitle = "Sweet story!";  // the gold window's, after this panel
    engine::Ref<engine::GameObject> _cityButton;
    engine::Ref<engine::GameObject> _cityButtonLock;
    engine::Ref<ClickTweenerPlayUi> _nextButton;
    engine::Ref<ClickTweenerPlayUi> _cityClick;  // on _cityButton
    engine::Ref<ClickTweenerPlayUi> _settingsButton;
    engine::Ref<LevelMasterMiniGame> _master;
    // Kept as members so the handlers, which capture this, are tied to the component's own life.
    engine::Subscription _next, _city, _settings;
    // Goes from false to true on the first click and is not reset, so one instance leads onward
    // once.
    bool _clicked = false;
};

}  // namespace game
