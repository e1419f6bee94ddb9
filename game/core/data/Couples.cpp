/*
 * Answers lookups over the couple table and builds kid template paths from a couple's Id on each
 * call, so the records store no paths of their own.
 */
#include "game/core/data/Couples.h"

#include "game/core/Utils.h"

namespace game::data {

std::string Couple::GetChild3D() const {
    return ExistingOr("Game/Prefabs/Kid/3D/Baby" + Id(), "Game/Prefabs/Kid/3D/BabyEur");
}

// The suffix comes after the Id: "Cat" gives "Game/Prefabs/Kid/2D/BabyCatUi".
std::string Couple::GetChild2D() const {
    return ExistingOr("Game/Prefabs/Kid/2D/Baby" + Id() + "Ui", "Game/Prefabs/Kid/2D/BabyEurUi");
}

void Couples::Init(DataBase& db) {
    for (auto& c : _coupleList)
        c.Init(db);
}

const Couple* Couples::GetCoupleById(const std::string& id) const {
    return FindById(_coupleList, id);
}

const Couple* Couples::GetCouple(CharacterType a, CharacterType b) const {
    // When a equals b, only a couple whose two kinds are both that kind matches.
    for (const auto& c : _coupleList)
        if ((c.Type1() == a && c.Type2() == b) || (c.Type1() == b && c.Type2() == a)) return &c;
    return nullptr;
}

std::string Couples::GetRandomChild() const {
    return _coupleList.empty() ? std::string() : Utils::RandomElement(_coupleList).GetChild3D();
}

}  // namespace game::data
