/*
 * Loads the layer collision matrix; the result is false when the resource is absent, otherwise it
 * is the loader's own.
 */
#include "game/level/LevelLayers.h"

#include "engine/content/Template.h"
#include "engine/physics/Physics2D.h"

namespace game {

bool LevelLayers::LoadCollisionMatrix() {
    if (!engine::Resources::Exists(MatrixResource)) return false;
    return engine::Physics2D::LoadLayerCollisionMatrix(engine::Resources::FullPath(MatrixResource));
}

}  // namespace game
