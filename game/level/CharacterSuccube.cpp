#include "game/level/CharacterSuccube.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/level/CharacterModelSuccube.h"
#include "game/level/CheckingCharactersJamming.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelMaster.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterSuccube);

void CharacterSuccube::Start() {
    Character::Start();
    _evilModel = dynamic_cast<CharacterModelSuccube*>(Model());
    LevelMaster* master = LevelMaster::Instance();
    if (Cupidon* archer = master ? master->GetCupidon() : nullptr)
        _onStrike = archer->OnLoveEvent.Subscribe([this](ILoveSubject* a) { OnStrike(a); });
}

void CharacterSuccube::OnDestroy() {
    _onStrike.Reset();
    Character::OnDestroy();
}

// A character struck second would leave the waiting one in love with nobody and out of the archer's reach
// for good; it is set free instead, to be struck again.
void CharacterSuccube::OnStrike(ILoveSubject* a) {
    if (InLove() || a == this) return;
    if (auto* evil = _evilModel.Get()) evil->Evil();
    Character* lured = a && a->Object() ? a->Object()->GetComponent<Character>() : nullptr;
    LevelMaster* master = LevelMaster::Instance();
    Cupidon* archer = master ? master->GetCupidon() : nullptr;
    ILoveSubject* waiting = archer ? archer->Hit() : nullptr;
    if (lured) {
        lured->Love(this);
        // A lured one that cannot reach her is reported stuck like any pair.
        if (auto* jamming = engine::FindObjectOfType<CheckingCharactersJamming>())
            jamming->StartCheckCouple(lured, this);
    }
    if (archer) archer->SetHit(nullptr);
    if (waiting && waiting != a && waiting->Object()) waiting->BreakLove();
}

void CharacterSuccube::MakeCouple(float time) {
    if (InLove()) Character::MakeCouple(time);
}

}  // namespace game
