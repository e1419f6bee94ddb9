/*
 * Holds the count, the prefab and the box of random positions from which Start builds the
 * accelerators once; nothing is spawned later.
 */
#pragma once

#include <memory>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"

namespace game {

// Scatters the attempt's accelerators along the flight when the scene starts.
class MM_AcceleratorSpawner : public engine::Component {
public:
    ENGINE_COMPONENT(MM_AcceleratorSpawner)

    int Quantity = 10;

    template <class B>
    static void Reflect(B& b) {
        b.Field("Quantity", &MM_AcceleratorSpawner::Quantity)
            .Field("_acceleratorPrefab", &MM_AcceleratorSpawner::_acceleratorPrefab)
            .Field("_minX", &MM_AcceleratorSpawner::_minX)
            .Field("_maxX", &MM_AcceleratorSpawner::_maxX)
            .Field("_minY", &MM_AcceleratorSpawner::_minY)
            .Field("_maxY", &MM_AcceleratorSpawner::_maxY)
            .Field("_minZ", &MM_AcceleratorSpawner::_minZ)
            .Field("_maxZ", &MM_AcceleratorSpawner::_maxZ);
    }

private:
    void Start() override;

    std::shared_ptr<const engine::Template> _acceleratorPrefab;
    // Limits of the box in the spawner's local space, one pair per axis. Left at zero a pair pins
    // its axis: with _minY and _maxY both 0, each ring is placed at local height 0.
    float _minX = 0.f, _maxX = 0.f, _minY = 0.f, _maxY = 0.f, _minZ = 0.f, _maxZ = 0.f;
};

}  // namespace game
