/*
 * Sways the water sprite's children together. Start records their local positions, and Update
 * places each at its recorded position plus one shared offset.
 */
#include "game/level/Water.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Water);

engine::Vector3 Water::Offset() const {
    return _direction * std::sin(engine::Time::GameTime() * _amplitude);
}

void Water::Start() {
    if (!_water) return;
    for (auto* wave : _water->transform().Children())
        _wavePositions.push_back(wave->LocalPosition());
}

void Water::Update() {
    if (!_water) return;
    engine::Vector3 offset = Offset();
    const auto& waves = _water->transform().Children();
    // Built from the recorded position, not the current one, so offsets do not add up. Children
    // beyond the recorded count are left alone.
    for (size_t i = 0; i < waves.size() && i < _wavePositions.size(); ++i)
        waves[i]->SetLocalPosition(_wavePositions[i] + offset);
}

}  // namespace game
