#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// The consent scene's controller: once the player has accepted the agreement (now or in an earlier run)
// it goes on to the start scene.
class LevelMasterAgreement : public engine::Component {
public:
    ENGINE_COMPONENT(LevelMasterAgreement)
    static constexpr const char* NextScene = "Initialize";

    // The one in the loaded scene, or none.
    static LevelMasterAgreement* Instance();
    // Loads the start scene directly, without a transition.
    void Continue();

protected:
    void Awake() override;
};

}  // namespace game
