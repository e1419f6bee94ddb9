#pragma once

#include "game/ui/TutorialHelper.h"

namespace game {

// The pairing tutorial's hint: it stays until the first arrow strikes.
class Tutorial2Helper : public TutorialHelper {
public:
    ENGINE_COMPONENT(Tutorial2Helper)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_cupidon", &Tutorial2Helper::_cupidon)
            .Field("_tutorial", &Tutorial2Helper::_tutorial)
            .Field("_destroyRes", &Tutorial2Helper::_destroyExtra);
    }
};

}  // namespace game
