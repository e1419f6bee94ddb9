/*
 * Reads and writes the level counters directly in the root object's profile and keeps no copy
 * here. Setting the level number also replaces the stored loop, so a loop set by hand lasts only
 * until then.
 */
#include "game/core/LevelStatistics.h"

#include "game/core/GameMaster.h"
#include "game/core/SceneManager.h"

namespace game {

namespace {

using Key = ProfileVariableType;

Profile& GetProfile() {
    return GameMaster::Instance()->GetProfile();
}

}  // namespace

int LevelStatistics::LevelLoop() {
    return GetProfile().Get<Key::LevelLoop>();
}

void LevelStatistics::SetLevelLoop(int v) {
    GetProfile().Set(Key::LevelLoop, v);
}

int LevelStatistics::LevelCount() {
    return GetProfile().Get<Key::LevelCountV2>();
}

void LevelStatistics::SetLevelCount(int v) {
    GetProfile().Set(Key::LevelCountV2, v);
}

int LevelStatistics::LevelNumber() {
    return GetProfile().Get<Key::LevelNumber>();
}

void LevelStatistics::SetLevelNumber(int v) {
    SceneManager* manager = SceneManager::Instance();
    // Without a scene manager or catalogue the total is 0, and the loop below becomes v + 1.
    int total = manager && manager->GetLevels() ? manager->GetLevels()->TotalCount() : 0;
    // With 10 levels the divisor is 11: numbers 0 to 10 give loop 1, and 11 gives loop 2.
    SetLevelLoop(v / (total + 1) + 1);
    GetProfile().Set(Key::LevelNumber, v);
}

}  // namespace game
