#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Makes a water surface sway: the wave pattern drawn by the water sprite's children slides back and
// forth along _direction, following sin(game clock x _amplitude).
class Water : public engine::Component {
public:
    ENGINE_COMPONENT(Water)

    // How far the waves are from where they were authored now.
    engine::Vector3 Offset() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_water", &Water::_water)
            .Field("_direction", &Water::_direction)
            .Field("_amplitude", &Water::_amplitude);
    }

private:
    void Start() override;
    void Update() override;

    engine::Ref<engine::SpriteRenderer> _water;
    engine::Vector3 _direction;
    float _amplitude = 0.f;
    std::vector<engine::Vector3> _wavePositions;
};

}  // namespace game
