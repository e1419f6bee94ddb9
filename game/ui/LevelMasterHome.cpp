/*
 * Makes the home scene's controller findable through SingleInstance and passes a request to go on
 * to the SceneManager; without one, Continue does nothing.
 */
#include "game/ui/LevelMasterHome.h"

#include "engine/core/World.h"
#include "game/core/GameMaster.h"
#include "game/core/SceneManager.h"
#include "game/core/SingleInstance.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelMasterHome);

LevelMasterHome* LevelMasterHome::Instance() {
    return SingleInstance<LevelMasterHome>::InScene();
}

void LevelMasterHome::Awake() {
    SingleInstance<LevelMasterHome>::Remember(this);
    // Reaching for the GameMaster here brings it in as the scene wakes.
    GameMaster::Instance()->Touch();
}

void LevelMasterHome::Continue() {
    if (auto* scenes = SceneManager::Instance()) scenes->ContinuePhase();
}

}  // namespace game
