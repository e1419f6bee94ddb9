/*
 * Lists the scene's civilians and gives each newcomer to one controller. Add records and then
 * selects; from there the controller runs the play and this system takes no further part. Removal
 * here only touches the list, as the civilian leaves its controller by itself.
 */
#include "game/city/CivilianBehaviourSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/GameMaster.h"
#include "game/core/SingleInstance.h"
#include "game/core/Utils.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CivilianBehaviourSystem);

CivilianBehaviourSystem* CivilianBehaviourSystem::Instance() {
    if (GameMaster::IsApplicationQuit()) return nullptr;
    return SingleInstance<CivilianBehaviourSystem>::InScene();
}

void CivilianBehaviourSystem::OnDestroy() {
    SingleInstance<CivilianBehaviourSystem>::Forget(this);
}

void CivilianBehaviourSystem::Add(Civilian& civilian) {
    // A second Add of the same civilian stops here, so it is not handed to another controller as
    // well.
    if (std::find(Civilians.begin(), Civilians.end(), &civilian) != Civilians.end()) return;
    Civilians.push_back(&civilian);
    SelectBehaviour(civilian);
}

void CivilianBehaviourSystem::Remove(Civilian& civilian) {
    std::erase(Civilians, &civilian);
}

void CivilianBehaviourSystem::SelectBehaviour(Civilian& civilian) {
    std::vector<CivilianBehaviourController*> open;
    for (const auto& c : _controllers)
        if (CivilianBehaviourController* controller = c.Get(); controller && controller->IsCanStart(civilian))
            open.push_back(controller);
    // The civilian stays in the list even when no controller takes it; it just gets no play.
    if (open.empty()) {
        engine::Log::Error("CivilianBehaviourSystem: no controller takes " + civilian.gameObject().Name);
        return;
    }
    // Shuffling and taking the front gives a random pick among the controllers that accept, with
    // empty references already left out.
    Utils::ShuffleList(open);
    open.front()->Add(civilian);
}

}  // namespace game
