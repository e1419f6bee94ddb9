/*
 * Instantiates the cloud template on Awake, unless no template is set or a Cloud already exists.
 */
#include "game/level/CheckCloudExistence.h"

#include "engine/core/World.h"
#include "game/level/Cloud.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CheckCloudExistence);

void CheckCloudExistence::Awake() {
    if (cloudPrefab && !engine::FindObjectOfType<Cloud>(true)) engine::Instantiate(cloudPrefab, &transform());
}

}  // namespace game
