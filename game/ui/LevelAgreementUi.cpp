/*
 * Ties the consent screen's buttons, each optional, to handlers that accept the agreement or open
 * a web page.
 */
#include "game/ui/LevelAgreementUi.h"

#include "game/core/PlayerPrefsHelper.h"
#include "game/services/Platform.h"
#include "game/ui/LevelMasterAgreement.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelAgreementUi);

void LevelAgreementUi::Awake() {
    if (_okButton) _ok = _okButton->OnClick.Subscribe([this] { OnClickOk(); });
    if (_privacyButton) _privacy = _privacyButton->OnClick.Subscribe([this] { OnClickPP(); });
    if (_termsButton) _terms = _termsButton->OnClick.Subscribe([this] { OnClickUA(); });
}

// The consent is recorded even when the scene has no controller to continue with.
void LevelAgreementUi::OnClickOk() {
    if (auto* master = LevelMasterAgreement::Instance()) master->Continue();
    Platform::SetHasUserConsent(true);
    PlayerPrefsHelper::Save(PlayerPrefsHelper::PlayerPrefsType::Agreement, true);
}

void LevelAgreementUi::OnClickPP() {
    Platform::OpenUrl(_privacyPolicyUrl);
}

void LevelAgreementUi::OnClickUA() {
    // Without a terms address of its own, the terms link opens the privacy page.
    Platform::OpenUrl(_termsOfUseUrl.empty() ? _privacyPolicyUrl : _termsOfUseUrl);
}

}  // namespace game
