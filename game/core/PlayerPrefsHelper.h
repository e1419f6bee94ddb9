#pragma once

#include <string>

#include "engine/storage/Prefs.h"
#include "game/core/Utils.h"

namespace game {

// JSON values in the engine's preference store, under the names of PlayerPrefsType; every write is
// flushed to the store's file at once.
class PlayerPrefsHelper {
public:
    enum class PlayerPrefsType { Agreement = 0, LeaveSessionEvent = 1, Language = 2 };

    static std::string KeyName(PlayerPrefsType type);

    template <class U>
    static void Save(PlayerPrefsType type, const U& val) {
        Store(type, Utils::ToJson(val));
    }
    static void Remove(PlayerPrefsType type);
    static bool IsExist(PlayerPrefsType type);

    // An absent, empty or unparsable value reads as the empty U, respectively def.
    template <class U>
    static U Load(PlayerPrefsType type) {
        return LoadDefault(type, U{});
    }
    template <class U>
    static U LoadDefault(PlayerPrefsType type, const U& def) {
        std::string text = engine::Prefs::Get().GetString(KeyName(type));
        if (text.empty()) return def;
        U value{};
        std::string error;
        if (Utils::FromJson(text, value, error, KeyName(type))) return value;
        return def;
    }

private:
    static void Store(PlayerPrefsType type, const std::string& json);
};

}  // namespace game
