#include "game/city/CivilianBehaviourController.h"

#include <algorithm>

namespace game {

void CivilianBehaviourController::Add(Civilian& civilian) {
    if (std::find(Civilians.begin(), Civilians.end(), &civilian) != Civilians.end()) return;
    Civilians.push_back(&civilian);
    OnAdd(civilian);
}

void CivilianBehaviourController::Remove(Civilian& civilian) {
    if (CivilianBehaviour* behaviour = civilian.CurrentBehaviour) behaviour->Leave();
    std::erase(Civilians, &civilian);
}

}  // namespace game
