#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "game/city/CivilianBehaviourController.h"

namespace game {

// Hands every civilian of the scene to one of its behaviour controllers, chosen at random among those that
// take it.
class CivilianBehaviourSystem : public engine::Component {
public:
    ENGINE_COMPONENT(CivilianBehaviourSystem)

    // The scene's system (found by a scene search); null while the application quits.
    static CivilianBehaviourSystem* Instance();

    std::vector<Civilian*> Civilians;

    void Add(Civilian& civilian);
    void Remove(Civilian& civilian);
    void SelectBehaviour(Civilian& civilian);

    void OnDestroy() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_controllers", &CivilianBehaviourSystem::_controllers);
    }

private:
    std::vector<engine::Ref<CivilianBehaviourController>> _controllers;
};

}  // namespace game
