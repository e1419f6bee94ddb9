/*
 * Searches and counts the level catalogue by walking its stages in order; an empty catalogue has
 * no scene and a count of 0.
 */
#include "game/core/Levels.h"

#include <algorithm>

namespace game {

// The comparison is exact, so upper and lower case must match the Id.
bool Stage::HasLevel(const std::string& a) const {
    return std::any_of(Levels.begin(), Levels.end(), [&a](const Level& l) { return l.Id == a; });
}

bool Levels::HasScene(const std::string& s) const {
    return std::any_of(_stages.begin(), _stages.end(), [&s](const Stage& st) { return st.HasLevel(s); });
}

int Levels::TotalCount() const {
    int total = 0;
    for (const auto& s : _stages)
        total += int(s.Levels.size());
    return total;
}

}  // namespace game
