#include "game/core/data/Settings.h"

#include "game/core/Profile.h"
#include "game/core/data/DataBase.h"

namespace game::data {

void Settings::Init(DataBase& db) {
    _db = &db;
    _isReverseControl = db.GetProfile().LoadDefault(ProfileVariableType::ControlReverse, true);
}

bool Settings::SetControlType(bool reverse, bool rewrite) {
    Profile& profile = _db->GetProfile();
    if (profile.IsExist(ProfileVariableType::ControlReverse) && !rewrite) return false;
    _isReverseControl = reverse;
    profile.Set(ProfileVariableType::ControlReverse, reverse);
    return true;
}

}  // namespace game::data
