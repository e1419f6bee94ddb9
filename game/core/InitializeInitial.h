#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// Lives in the first scene and hands over to the consent scene named in _androidScene.
class InitializeInitial : public engine::Component {
public:
    ENGINE_COMPONENT(InitializeInitial)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_androidScene", &InitializeInitial::_androidScene)
            .Field("_iosScene", &InitializeInitial::_iosScene);
    }

protected:
    void Start() override;

private:
    std::string _androidScene;
    std::string _iosScene;  // the other phone platform's; this build does not read it
};

}  // namespace game
