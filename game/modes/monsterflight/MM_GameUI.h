#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class ClickTweenerPlayUi;
class MM_Arrow;
class MM_Bow;

// The mode's screen: the upgrade buttons fade out once the arrow flies, and the home button leaves the
// mode for the home screen.
class MM_GameUI : public engine::Component {
public:
    ENGINE_COMPONENT(MM_GameUI)
    static constexpr const char* HomeScene = "Home";

    void HideButtons(MM_Arrow& arrow);
    void OnClickHome();

    template <class B>
    static void Reflect(B& b) {
        b.Field("buttonsGroup", &MM_GameUI::buttonsGroup).Field("_homeButton", &MM_GameUI::_homeButton);
    }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::CanvasGroup> buttonsGroup;
    engine::Ref<ClickTweenerPlayUi> _homeButton;
    engine::Ref<MM_Bow> _bow;
    engine::Subscription _fire, _home;
};

}  // namespace game
