#include "game/ui/LevelMasterAgreement.h"

#include "engine/core/World.h"
#include "game/core/PlayerPrefsHelper.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelMasterAgreement);

static engine::Ref<LevelMasterAgreement> gInstance;

LevelMasterAgreement* LevelMasterAgreement::Instance() {
    if (!gInstance) gInstance = engine::FindObjectOfType<LevelMasterAgreement>();
    return gInstance.Get();
}

void LevelMasterAgreement::Awake() {
    gInstance = this;
    using Type = PlayerPrefsHelper::PlayerPrefsType;
    if (PlayerPrefsHelper::LoadDefault<bool>(Type::Agreement, false)) Continue();
}

void LevelMasterAgreement::Continue() {
    engine::World::Get().LoadScene(NextScene);
}

}  // namespace game
