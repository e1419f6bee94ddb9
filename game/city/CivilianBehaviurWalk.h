#pragma once

#include "engine/content/Reflection.h"
#include "game/city/CivilianBehaviourController.h"

namespace game {

// The controller of civilians that only stroll: it gives them no behaviour of their own.
class CivilianBehaviurWalk : public CivilianBehaviourController {
public:
    ENGINE_COMPONENT(CivilianBehaviurWalk)

    template <class B>
    static void Reflect(B&) {}
};

}  // namespace game
