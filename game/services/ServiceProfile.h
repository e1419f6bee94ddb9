#pragma once

#include <functional>

#include "game/core/GameMaster.h"
#include "game/core/Profile.h"

namespace game {

// Where the services read the player's switches (sound, vibration): the root object's profile, unless a
// test puts another source here. During teardown the switches read their defaults.
struct ServiceProfile {
    static inline std::function<Profile*()> Source;

    static Profile* Get() {
        if (Source) return Source();
        if (GameMaster::IsApplicationQuit()) return nullptr;
        return &GameMaster::Instance()->GetProfile();
    }
    template <ProfileVariableType K>
    static typename ProfileKey<K>::Type Read() {
        Profile* profile = Get();
        return profile ? profile->Get<K>() : ProfileKey<K>::Default();
    }
};

}  // namespace game
