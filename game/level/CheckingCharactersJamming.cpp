#include "game/level/CheckingCharactersJamming.h"

// Placeholder bodies until the characters land.
namespace game {

ENGINE_REGISTER_COMPONENT(CheckingCharactersJamming);

void CheckingCharactersJamming::StartCheckCouple(ILoveSubject*, ILoveSubject*) {}

}  // namespace game
