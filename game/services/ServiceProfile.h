#pragma once

#include <functional>

#include "game/core/Profile.h"

namespace game {

// Where the services read the player's switches (sound, vibration): the root object's profile, plugged
// in when the root object is set up. Without one the switches read their defaults.
struct ServiceProfile {
    static inline std::function<Profile*()> Source;

    static Profile* Get() { return Source ? Source() : nullptr; }
    template <ProfileVariableType K>
    static typename ProfileKey<K>::Type Read() {
        Profile* profile = Get();
        return profile ? profile->Get<K>() : ProfileKey<K>::Default();
    }
};

}  // namespace game
