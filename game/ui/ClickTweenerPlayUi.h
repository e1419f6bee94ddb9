#pragma once

#include <memory>
#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"
#include "game/ui/TweenerData.h"

namespace game {

// The game's button: a click plays its sound and its motion, then runs its actions (or runs them at the
// press when _onClickEvent is set). While the motion runs further clicks are ignored, so one tap is one
// action. Windows and screens subscribe their handlers to OnClick.
class ClickTweenerPlayUi : public engine::Component, public engine::IPointerClickHandler {
public:
    ENGINE_COMPONENT(ClickTweenerPlayUi)

    // The button's actions.
    engine::Event<> OnClick;

    void Click();
    void ForceClick() { Click(); }
    void SetDisable(bool a) { _isDisable = a; }
    bool IsBusy() const { return _busy; }
    bool IsDisabled() const { return _isDisable; }

    void OnPointerClick(const engine::PointerEventData& data) override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_clickSound", &ClickTweenerPlayUi::_clickSound)
            .Field("_transform", &ClickTweenerPlayUi::_transform)
            .Field("_data", &ClickTweenerPlayUi::_data)
            .Field("_onClickEvent", &ClickTweenerPlayUi::_onClickEvent)
            .Field("_playSound", &ClickTweenerPlayUi::_playSound)
            .Field("_isDisable", &ClickTweenerPlayUi::_isDisable);
    }

private:
    void Awake() override;
    void RunEvent();

    std::string _clickSound = "ButtonClick";
    engine::Ref<engine::Transform> _transform;
    std::shared_ptr<const TweenerData> _data;
    bool _onClickEvent = false;
    bool _playSound = true;
    bool _busy = false;
    bool _isDisable = false;
};

}  // namespace game
