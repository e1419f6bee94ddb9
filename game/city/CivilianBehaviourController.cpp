/*
 * Keeps the list of civilians at play, with each one's back reference in step with it.
 */
#include "game/city/CivilianBehaviourController.h"

#include <algorithm>

namespace game {

void CivilianBehaviourController::Add(Civilian& civilian) {
    if (std::find(Civilians.begin(), Civilians.end(), &civilian) != Civilians.end()) return;
    Civilians.push_back(&civilian);
    // Set before OnAdd, so the derived play starts with the civilian already listed and linked.
    civilian.Controller = this;
    OnAdd(civilian);
}

void CivilianBehaviourController::Remove(Civilian& civilian) {
    // Leave comes first, while the civilian is still listed and linked.
    if (CivilianBehaviour* behaviour = civilian.CurrentBehaviour) behaviour->Leave();
    std::erase(Civilians, &civilian);
    if (civilian.Controller == this) civilian.Controller = nullptr;
}

}  // namespace game
