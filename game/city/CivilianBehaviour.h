#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

class Civilian;
class CivilianBehaviourController;

// What a civilian is doing, attached to its object by a behaviour controller.
class CivilianBehaviour : public engine::Component {
public:
    Civilian* Owner = nullptr;

    virtual void Init(Civilian& owner, CivilianBehaviourController& controller);
    // Stops the behaviour and removes it from the civilian.
    virtual void Leave();

protected:
    CivilianBehaviourController* _baseController = nullptr;
};

}  // namespace game
