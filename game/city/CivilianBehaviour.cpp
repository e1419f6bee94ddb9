/*
 * Ties a behaviour to its civilian and controller, and takes it off again.
 */
#include "game/city/CivilianBehaviour.h"

#include "engine/core/World.h"
#include "game/city/Civilian.h"

namespace game {

void CivilianBehaviour::Init(Civilian& owner, CivilianBehaviourController& controller) {
    Owner = &owner;
    _baseController = &controller;
}

void CivilianBehaviour::Leave() {
    // Clears the pointer only if it still names this behaviour, so another one is left in place.
    if (Owner && Owner->CurrentBehaviour == this) Owner->CurrentBehaviour = nullptr;
    engine::Destroy(this);
}

}  // namespace game
