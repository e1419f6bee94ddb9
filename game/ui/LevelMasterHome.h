#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// The home screen's controller: the hub between sessions of play, from which the meta loop goes on.
class LevelMasterHome : public engine::Component {
public:
    ENGINE_COMPONENT(LevelMasterHome)

    // The one in the loaded scene, or none.
    static LevelMasterHome* Instance();
    // The meta loop goes on (normally into the next level).
    void Continue();

protected:
    void Awake() override;
};

}  // namespace game
