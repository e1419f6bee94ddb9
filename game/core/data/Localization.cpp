/*
 * Scans the texts in list order, so the first of two equal keys wins.
 */
#include "game/core/data/Localization.h"

namespace game::data {

std::string Localization::Get(const std::string& key) const {
    for (const auto& t : _texts)
        if (t.Key == key) return t.Value;
    return key;
}

}  // namespace game::data
