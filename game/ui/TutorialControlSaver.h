#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Cupidon;

// Keeps the aiming direction the player used for a tutorial shot as the saved control type.
class TutorialControlSaver : public engine::Component {
public:
    ENGINE_COMPONENT(TutorialControlSaver)

    void OnFire();

    template <class B>
    static void Reflect(B&) {}

private:
    void Start() override;

    engine::Ref<Cupidon> _cupidon;
    engine::Subscription _fire;
};

}  // namespace game
