/*
 * Turns a preference type into its key in the engine's store and flushes after each set or delete,
 * so no change waits for a later save.
 */
#include "game/core/PlayerPrefsHelper.h"

namespace game {

std::string PlayerPrefsHelper::KeyName(PlayerPrefsType type) {
    // Indexed by the enum's integer value, so the order must follow PlayerPrefsType.
    static const char* const names[] = {"Agreement", "LeaveSessionEvent", "Language"};
    return names[int(type)];
}

void PlayerPrefsHelper::Store(PlayerPrefsType type, const std::string& json) {
    auto& prefs = engine::Prefs::Get();
    prefs.SetString(KeyName(type), json);
    prefs.Save();
}

void PlayerPrefsHelper::Remove(PlayerPrefsType type) {
    auto& prefs = engine::Prefs::Get();
    if (!prefs.HasKey(KeyName(type))) return;
    prefs.DeleteKey(KeyName(type));
    prefs.Save();
}

bool PlayerPrefsHelper::IsExist(PlayerPrefsType type) {
    return engine::Prefs::Get().HasKey(KeyName(type));
}

}  // namespace game
