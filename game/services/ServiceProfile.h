#pragma once

#include <functional>

#include "engine/core/World.h"
#include "game/core/GameMaster.h"
#include "game/core/Profile.h"

namespace game {

// Where the services read the player's switches (sound, vibration): the root object's profile, unless a
// test puts another source in the world's Source. During teardown the switches read their defaults.
struct ServiceProfile {
    struct State {
        std::function<Profile*()> source;
    };
    static std::function<Profile*()>& Source() { return engine::World::Get().Slot<State>().source; }

    static Profile* Get() {
        engine::World* world = engine::World::Current();
        if (State* state = world ? world->FindSlot<State>() : nullptr; state && state->source)
            return state->source();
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
