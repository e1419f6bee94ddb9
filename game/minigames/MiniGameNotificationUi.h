#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

class LevelMaster;

// In the levels: a banner that tells the player a partner liked their character and the date is waiting;
// tapped, it opens the match window with the character and the partner's card.
class MiniGameNotificationUi : public engine::Component {
public:
    ENGINE_COMPONENT(MiniGameNotificationUi)

    static constexpr float LateShowDelay = 3.f;
    static constexpr float SlideDepth = -200.f;

    void Show(bool b);
    void LateShow();
    void ShowMatchWindow();
    void OnClickOpen();
    void OnClickClose();
    // Whether the banner is due in this level for the stored story.
    static bool IsDue();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_root", &MiniGameNotificationUi::_root)
            .Field("_windowMatch", &MiniGameNotificationUi::_windowMatch)
            .Field("_windowMatchCharacter", &MiniGameNotificationUi::_windowMatchCharacter)
            .Field("_windowMatchPartnerIcon", &MiniGameNotificationUi::_windowMatchPartnerIcon)
            .Field("_windowMatchTitle", &MiniGameNotificationUi::_windowMatchTitle)
            .Field("_openButton", &MiniGameNotificationUi::_openButton)
            .Field("_closeButton", &MiniGameNotificationUi::_closeButton);
    }

private:
    void Awake() override;
    void Start() override;
    void SlideTo(float y, float time, float delay, std::function<void()> then);

    engine::Ref<engine::RectTransform> _root;
    engine::Ref<engine::GameObject> _windowMatch;
    engine::Ref<engine::Transform> _windowMatchCharacter;
    engine::Ref<engine::Transform> _windowMatchPartnerIcon;  // the card's picture is drawn here
    engine::Ref<engine::Text> _windowMatchTitle;
    engine::Ref<ClickTweenerPlayUi> _openButton, _closeButton;
    engine::Ref<LevelMaster> _master;
    engine::Subscription _open, _close;
};

}  // namespace game
