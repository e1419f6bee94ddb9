/*
 * Waits a fixed time after two subjects are paired, then sends an analytics event, records the
 * pair and raises OnJammingEvent. Records stay in the list; IsJammed tests them against the
 * present state of both subjects, so a pair that gets together later stops counting by itself.
 */
#include "game/level/CheckingCharactersJamming.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/GameMaster.h"
#include "game/level/ILoveSubject.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CheckingCharactersJamming);

void CheckingCharactersJamming::StartCheckCouple(ILoveSubject* c1, ILoveSubject* c2) {
    // With the checker switched off no pair is recorded, so IsJammed answers false for everyone.
    if (_useChecker) StartRoutine(CheckCouple(c1, c2));
}

// Takes references rather than raw pointers because either subject may be destroyed during the
// wait.
engine::Routine CheckingCharactersJamming::CheckCouple(engine::Ref<ILoveSubject> c1,
                                                       engine::Ref<ILoveSubject> c2) {
    co_await engine::Wait(JammingTime);
    engine::GameObject* o1 = c1 ? c1->Object() : nullptr;
    engine::GameObject* o2 = c2 ? c2->Object() : nullptr;
    // A pair that has lost one side is neither reported nor recorded.
    if (!o1 || !o2) co_return;
    GameMaster::SendEvent("characters_jamming", {{"scene", engine::World::Get().ActiveSceneName()},
                                                 {"character_1", o1->Name},
                                                 {"character_2", o2->Name}});
    _jammed.push_back({c1, c2});
    OnJammingEvent.Invoke(c1.Get(), c2.Get());
}

// The first of a pair is the one walking; its partner may not love back (one lured to the succubus).
bool CheckingCharactersJamming::StillJammed(const Pair& p) {
    return p.a && p.b && p.a->InLove() && !p.a->IsCoupled() && !p.b->IsCoupled();
}

bool CheckingCharactersJamming::IsJammed(const ILoveSubject* c) const {
    for (const Pair& p : _jammed)
        if ((p.a == c || p.b == c) && StillJammed(p)) return true;
    return false;
}

}  // namespace game
