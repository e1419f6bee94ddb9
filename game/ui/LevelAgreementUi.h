#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace game {

// The consent screen's buttons: OK accepts the agreement and goes on; the two links open the
// privacy-policy page.
class LevelAgreementUi : public engine::Component {
public:
    ENGINE_COMPONENT(LevelAgreementUi)
    template <class B>
    static void Reflect(B& b) {
        b.Field("_okButton", &LevelAgreementUi::_okButton);
        b.Field("_privacyButton", &LevelAgreementUi::_privacyButton);
        b.Field("_termsButton", &LevelAgreementUi::_termsButton);
        b.Field("_privacyPolicyUrl", &LevelAgreementUi::_privacyPolicyUrl)
            .Field("_termsOfUseUrl", &LevelAgreementUi::_termsOfUseUrl);
    }

    void OnClickOk();
    void OnClickPP();
    void OnClickUA();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> _okButton;
    engine::Ref<engine::Button> _privacyButton;
    engine::Ref<engine::Button> _termsButton;
    std::string _privacyPolicyUrl;
    std::string _termsOfUseUrl;  // the Terms of Use link opens this page, not the privacy policy
    engine::Subscription _ok, _privacy, _terms;
};

}  // namespace game
