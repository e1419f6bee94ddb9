#include "game/level/LevelMaster.h"

#include "engine/core/GameObject.h"
#include "game/core/data/Couples.h"
#include "game/level/Character.h"
#include "game/level/Cupidon.h"
#include "game/services/Vibration.h"

// Placeholder bodies until the level controller lands.
namespace game {

ENGINE_REGISTER_COMPONENT(LevelMaster);

namespace {
engine::Ref<LevelMaster> gInstance;
}

LevelMaster* LevelMaster::Instance() {
    return gInstance.Get();
}
Cupidon* LevelMaster::GetCupidon() const {
    return _cupidon.Get();
}
bool LevelMaster::MakeCouple(ILoveSubject*, ILoveSubject*) {
    return false;
}
void LevelMaster::Check() {}
void LevelMaster::Complete(ResultType res, bool) {
    if (IsEnd) return;
    IsEnd = true;
    Result = res;
}
void LevelMaster::Next() {}
void LevelMaster::Skip() {}
void LevelMaster::Restart() {}
void LevelMaster::AddLovers(Character&) {}
void LevelMaster::AddLonely(Character&) {}
void LevelMaster::StartEvents() {}
void LevelMaster::EndEvents(ResultType) {}
void LevelMaster::Awake() {
    gInstance = this;
}
void LevelMaster::Start() {}
void LevelMaster::OnDestroy() {}
void LevelMaster::OnApplicationPause(bool) {}

}  // namespace game
