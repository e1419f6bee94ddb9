#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Event.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/ui/WindowBase.h"

namespace game {

// The consent notice as a window: OK runs the action it was given and closes; the two links open the
// privacy-policy page. The game asks for consent in its own scene, so nothing opens this window.
class WindowAgreement : public WindowBase {
public:
    ENGINE_COMPONENT(WindowAgreement)

    void Init(std::function<void()> onClick) { _onClick = std::move(onClick); }
    void OnClick();
    void OnClickPP();
    void OnClickUA();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_okButton", &WindowAgreement::_okButton)
            .Field("_privacyButton", &WindowAgreement::_privacyButton)
            .Field("_termsButton", &WindowAgreement::_termsButton)
            .Field("_privacyPolicyUrl", &WindowAgreement::_privacyPolicyUrl)
            .Field("_termsOfUseUrl", &WindowAgreement::_termsOfUseUrl);
    }

protected:
    void Awake() override;

private:
    std::function<void()> _onClick;
    engine::Ref<ClickTweenerPlayUi> _okButton;
    engine::Ref<ClickTweenerPlayUi> _privacyButton;
    engine::Ref<ClickTweenerPlayUi> _termsButton;
    std::string _privacyPolicyUrl;
    std::string _termsOfUseUrl;  // the Terms of Use link opens this page, not the privacy policy
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace game
