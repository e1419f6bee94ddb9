/*
 * Joins the prefab id to the buildings folder, with Building1_1 as fallback.
 */
#include "game/core/data/Buildings.h"

namespace game::data {

std::string Building::GetModel() const {
    return ExistingOr("Game/Prefabs/Buildings/" + _prefabId, "Game/Prefabs/Buildings/Building1_1");
}

}  // namespace game::data
