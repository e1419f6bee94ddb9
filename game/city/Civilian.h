#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

class CivilianBehaviour;
class CivilianBehaviourController;

// A figure of the city's scenery that plays along with others (the football players): it joins the
// scene's behaviour system on its first frame, which hands it to one of the behaviour controllers.
class Civilian : public engine::Component {
public:
    ENGINE_COMPONENT(Civilian)

    CivilianBehaviour* CurrentBehaviour = nullptr;
    // The controller that took it; it forgets the civilian when the civilian goes.
    engine::Ref<CivilianBehaviourController> Controller;

    void Start() override;
    void OnDestroy() override;

    template <class B>
    static void Reflect(B&) {}

private:
    bool _added = false;
};

}  // namespace game
