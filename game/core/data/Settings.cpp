#include "game/core/data/Settings.h"

#include "engine/core/World.h"
#include "game/core/GameMaster.h"
#include "game/core/Profile.h"
#include "game/core/data/DataBase.h"

namespace game::data {

void Settings::Init(DataBase& db) {
    _db = &db;
    _isReverseControl = db.GetProfile().LoadDefault(ProfileVariableType::ControlReverse, true);
    // A run started with --debug is a debug build for the game.
    if (engine::World::Current() && engine::World::Get().Options().debug) _isDebug = true;
}

bool Settings::SetControlType(bool reverse, bool rewrite) {
    Profile& profile = _db->GetProfile();
    if (profile.IsExist(ProfileVariableType::ControlReverse) && !rewrite) return false;
    _isReverseControl = reverse;
    profile.Set(ProfileVariableType::ControlReverse, reverse);
    try {
        GameMaster::SendEvent("settings", {{"control_type", reverse}});
    } catch (...) {
        // Analytics never stops the game.
    }
    return true;
}

}  // namespace game::data
