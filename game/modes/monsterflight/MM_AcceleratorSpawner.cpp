/*
 * Fills the flight with randomly placed copies of one prefab, made in a single pass at Start.
 */
#include "game/modes/monsterflight/MM_AcceleratorSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_AcceleratorSpawner);

void MM_AcceleratorSpawner::Start() {
    if (!_acceleratorPrefab) return;
    using engine::Random;
    // A Quantity of zero or less makes none. Positions are local, so moving the spawner moves the
    // whole field.
    for (int i = 0; i < Quantity; ++i) {
        engine::GameObject* go = engine::Instantiate(_acceleratorPrefab, &transform());
        if (!go) return;
        go->transform().SetLocalPosition(
            {Random::Range(_minX, _maxX), Random::Range(_minY, _maxY), Random::Range(_minZ, _maxZ)});
        go->transform().SetLocalEulerAngles({0.f, 90.f, 0.f});
    }
}

}  // namespace game
