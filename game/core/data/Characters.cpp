/*
 * Finds a character either by kind and sex, in a linear walk, or by id through FindById.
 */
#include "game/core/data/Characters.h"

#include <algorithm>

namespace game::data {

namespace {

template <class P>
const Character* First(const std::vector<Character>& list, P predicate) {
    auto it = std::find_if(list.begin(), list.end(), predicate);
    // The pointer refers into list itself, so the caller's list must outlive it.
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

const Character* Characters::GetCharacter(CharacterType type, SexType sex) const {
    return First(_characters, [=](const Character& c) { return c.Type() == type && c.Sex() == sex; });
}

const Character* Characters::GetCharacter(const std::string& id) const {
    return FindById(_characters, id);
}

}  // namespace game::data
