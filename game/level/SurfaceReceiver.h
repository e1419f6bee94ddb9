#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "game/level/IArrowEdgeColliderReceiver.h"

namespace game {

// A level surface that answers an arrow's tip with its own sound (ground, stone, wood, metal). Stone and wood
// also sound when they fall hard onto the level's solid layers.
class SurfaceReceiver : public engine::Component, public IArrowEdgeColliderReceiver {
public:
    void Hit(Arrow& arrow) override;
    const std::string& Sound() const { return _sound; }

protected:
    explicit SurfaceReceiver(std::string sound, std::string fallSound = {})
        : _sound(std::move(sound)), _fallSound(std::move(fallSound)) {}
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

private:
    std::string _sound;
    std::string _fallSound;
};

}  // namespace game
