/*
 * Leaves the consent scene at once when the stored agreement flag is set, and otherwise waits
 * there until something calls Continue.
 */
#include "game/ui/LevelMasterAgreement.h"

#include "engine/core/World.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/SingleInstance.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelMasterAgreement);

LevelMasterAgreement* LevelMasterAgreement::Instance() {
    return SingleInstance<LevelMasterAgreement>::InScene();
}

void LevelMasterAgreement::Awake() {
    SingleInstance<LevelMasterAgreement>::Remember(this);
    using Type = PlayerPrefsHelper::PlayerPrefsType;
    // With nothing stored the default is false, so a first run stays here.
    if (PlayerPrefsHelper::LoadDefault<bool>(Type::Agreement, false)) Continue();
}

void LevelMasterAgreement::Continue() {
    engine::World::Get().LoadScene(NextScene);
}

}  // namespace game
