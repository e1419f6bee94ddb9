#include "game/ui/LevelMasterHome.h"

#include "engine/core/World.h"
#include "game/core/GameMaster.h"
#include "game/core/SceneManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelMasterHome);

static engine::Ref<LevelMasterHome> gInstance;

LevelMasterHome* LevelMasterHome::Instance() {
    if (!gInstance) gInstance = engine::FindObjectOfType<LevelMasterHome>();
    return gInstance.Get();
}

void LevelMasterHome::Awake() {
    gInstance = this;
    GameMaster::Instance()->Touch();
}

void LevelMasterHome::Continue() {
    if (auto* scenes = SceneManager::Instance()) scenes->ContinuePhase();
}

}  // namespace game
