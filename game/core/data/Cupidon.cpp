/*
 * Turns a skin's Id into a template path and, on Init, sees that the profile owns the first skin
 * of each of three lists. The profile is written only for a list whose first skin is not owned
 * yet.
 */
#include "game/core/data/Cupidon.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "game/core/Profile.h"
#include "game/core/data/DataBase.h"

namespace game::data {

std::string CupidonSkinBase::GetSkin() const {
    std::string path = Folder() + Id();
    if (engine::Resources::Exists(path)) return path;
    engine::Log::Error("Skin not exits " + Id());
    return Folder() + FallbackName();
}

namespace {

// Owns and wears the list's first skin when the player does not own it yet.
template <class S>
void GrantFirst(Profile& profile, const std::vector<S>& skins, ProfileVariableType ownedKey,
                ProfileVariableType wornKey) {
    if (skins.empty()) return;
    const std::string& first = skins.front().Id();
    std::vector<std::string> owned = profile.LoadDefault(ownedKey, std::vector<std::string>{});
    // Leaving here keeps the worn skin the player chose; going on would put the first skin back on
    // at each load.
    if (std::find(owned.begin(), owned.end(), first) != owned.end()) return;
    owned.push_back(first);
    // The local list holds the earlier skins plus the new one, so writing it whole loses none of
    // them.
    profile.Set(ownedKey, owned);
    profile.Set(wornKey, first);
}

}  // namespace

void Cupidon::Init(DataBase& db) {
    using Key = ProfileVariableType;
    Profile& profile = db.GetProfile();
    GrantFirst(profile, _skins, Key::CupidonSkins, Key::CupidonSkin);
    GrantFirst(profile, _bowSkins, Key::BowSkins, Key::BowSkin);
    GrantFirst(profile, _arrowsSkins, Key::ArrowSkins, Key::ArrowSkin);
}

}  // namespace game::data
