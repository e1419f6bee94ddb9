/*
 * Chooses between a path and its fallback, testing only the first for existence.
 */
#include "game/core/data/Data.h"

#include "engine/content/Template.h"

namespace game::data {

std::string ExistingOr(const std::string& path, const std::string& fallback) {
    return engine::Resources::Exists(path) ? path : fallback;
}

}  // namespace game::data
