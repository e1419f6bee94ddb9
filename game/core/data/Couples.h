#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/core/data/Characters.h"

namespace game::data {

// Two kinds that make a kid together; the kid in the profile carries the couple's Id.
class Couple : public Data {
public:
    CharacterType Type1() const { return _type1; }
    CharacterType Type2() const { return _type2; }
    engine::Color ChildColor() const { return _childColor; }
    // Kid template paths, falling back to the Eur kid when a couple has no art of its own.
    std::string GetChild3D() const;
    std::string GetChild2D() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_id", &Couple::_id)
            .Field("_type1", &Couple::_type1)
            .Field("_type2", &Couple::_type2)
            .Field("_childColor", &Couple::_childColor);
    }

private:
    CharacterType _type1 = CharacterType::Eur;
    CharacterType _type2 = CharacterType::Eur;
    engine::Color _childColor;
};

// The table of couples, in the order that decides between duplicates.
class Couples : public Data {
public:
    static constexpr const char* ClassName = "Couples";

    void Init(DataBase& db) override;

    const std::vector<Couple>& CoupleList() const { return _coupleList; }
    const Couple* GetCoupleById(const std::string& id) const;
    // The couple of the two kinds in either order.
    const Couple* GetCouple(CharacterType a, CharacterType b) const;
    // The 3D kid template of a random couple; empty when there are no couples.
    std::string GetRandomChild() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_coupleList", &Couples::_coupleList);
    }

private:
    std::vector<Couple> _coupleList;
};

}  // namespace game::data
