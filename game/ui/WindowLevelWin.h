#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/ui/WindowBase.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

namespace data {
class Couple;
}
class ClickTweenerPlayUi;
class LevelMaster;
class SlotsLineForWinWindow;

// The window over a won or skipped level: it celebrates, shows the stage's kids in rows of four with this
// level's new kids popping into free slots, and offers the next level, a restart and the city. Only the
// first of its navigation buttons pressed acts.
class WindowLevelWin : public WindowBase {
public:
    ENGINE_COMPONENT(WindowLevelWin)

    using Couples = std::vector<const data::Couple*>;

    // Called by the HUD right after showing the window; `a` is not used. With instant the window acts as
    // if Next were pressed. The window keeps its own copy of the new kids.
    void Init(bool a, const Couples& newChildren, bool instant);
    void OnClickNext();
    void OnClickRestart();
    void OnClickCity();
    SlotsLineForWinWindow* CreateSlots(const Couples& childs);

    const std::vector<engine::Ref<SlotsLineForWinWindow>>& Lines() const {
        return _slotsLineForWinWindowList;
    }
    // The show routine has run to its end (the next button pulses).
    bool IsShown() const { return _shown; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_rect", &WindowLevelWin::_rect)
            .Field("_kidsCount", &WindowLevelWin::_kidsCount)
            .Field("_amazingText", &WindowLevelWin::_amazingText)
            .Field("_stageText", &WindowLevelWin::_stageText)
            .Field("_restartButton", &WindowLevelWin::_restartButton)
            .Field("_cityButton", &WindowLevelWin::_cityButton)
            .Field("_nextButtonTransform", &WindowLevelWin::_nextButtonTransform)
            .Field("_fade", &WindowLevelWin::_fade)
            .Field("_objectForDisable", &WindowLevelWin::_objectForDisable)
            .Field("_hideObjects", &WindowLevelWin::_hideObjects)
            .Field("_panel", &WindowLevelWin::_panel)
            .Field("_slotsPrefab", &WindowLevelWin::_slotsPrefab)
            .Field("_containerForSlots", &WindowLevelWin::_containerForSlots)
            .Field("_stars", &WindowLevelWin::_stars)
            .Field("_starsBack", &WindowLevelWin::_starsBack)
            .Field("_cityButtonLock", &WindowLevelWin::_cityButtonLock)
            .Field("_scrollViewRectTransform", &WindowLevelWin::_scrollViewRectTransform)
            .Field("_nextClick", &WindowLevelWin::_nextClick)
            .Field("_restartClick", &WindowLevelWin::_restartClick)
            .Field("_cityClick", &WindowLevelWin::_cityClick)
            .Field("_card", &WindowLevelWin::_card)
            .Field("_cardHeightWithoutKids", &WindowLevelWin::_cardHeightWithoutKids);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Show(Couples newChildren);
    engine::Routine ShowButtons();
    engine::Routine ShowStars();
    engine::Routine FillLines(const Couples& newChildren);
    engine::Routine AddNewKids(Couples newChildren);
    void HideStars();
    void PulseNext();
    LevelMaster* Master();

    engine::Ref<engine::RectTransform> _rect;
    // Without kids to show the card folds up to this height (0: it keeps its size).
    engine::Ref<engine::RectTransform> _card;
    float _cardHeightWithoutKids = 0.f;
    engine::Vector2 _cardSize;
    engine::Ref<engine::Text> _kidsCount;
    engine::Ref<engine::Text> _amazingText;
    engine::Ref<engine::Text> _stageText;
    engine::Ref<engine::Image> _restartButton;
    engine::Ref<engine::Image> _cityButton;
    engine::Ref<engine::Transform> _nextButtonTransform;
    engine::Ref<engine::Image> _fade;
    std::vector<engine::Ref<engine::GameObject>> _objectForDisable;
    std::vector<engine::Ref<engine::GameObject>> _hideObjects;
    engine::Ref<engine::Image> _panel;
    std::shared_ptr<const engine::Template> _slotsPrefab;
    engine::Ref<engine::Transform> _containerForSlots;
    std::vector<engine::Ref<engine::GameObject>> _stars;
    std::vector<engine::Ref<engine::CanvasGroup>> _starsBack;
    engine::Ref<engine::GameObject> _cityButtonLock;
    engine::Ref<engine::RectTransform> _scrollViewRectTransform;
    engine::Ref<ClickTweenerPlayUi> _nextClick;
    engine::Ref<ClickTweenerPlayUi> _restartClick;
    engine::Ref<ClickTweenerPlayUi> _cityClick;

    std::vector<engine::Ref<SlotsLineForWinWindow>> _slotsLineForWinWindowList;
    engine::Ref<LevelMaster> _master;
    bool _clicked = false;
    bool _shown = false;
    // The authored colours the fades return to, and the next button's size at rest.
    struct Faded {
        engine::Ref<engine::Graphic> graphic;
        engine::Color color;
    };
    std::vector<Faded> _faded;
    engine::Vector3 _nextScale{1.f, 1.f, 1.f};
    engine::RoutineHandle _show;
    std::vector<engine::Subscription> _clicks;
};

}  // namespace game
