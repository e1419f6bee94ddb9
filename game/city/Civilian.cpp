/*
 * Joins the behaviour system on start and, on destruction, withdraws from its controller and then
 * from the system, since both keep raw pointers to it.
 */
#include "game/city/Civilian.h"

#include "game/city/CivilianBehaviourController.h"
#include "game/city/CivilianBehaviourSystem.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Civilian);

void Civilian::Start() {
    if (_added) return;
    if (auto* system = CivilianBehaviourSystem::Instance()) {
        // Set only when a system exists, so OnDestroy skips a removal that has no matching Add.
        _added = true;
        system->Add(*this);
    }
}

void Civilian::OnDestroy() {
    if (CivilianBehaviourController* controller = Controller.Get()) controller->Remove(*this);
    if (!_added) return;
    if (auto* system = CivilianBehaviourSystem::Instance()) system->Remove(*this);
}

}  // namespace game
