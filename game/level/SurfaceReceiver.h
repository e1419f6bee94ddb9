#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "game/level/IArrowEdgeColliderReceiver.h"

namespace game {

// A level surface that answers an arrow's tip with its own sound (ground, stone, wood, metal).
class SurfaceReceiver : public engine::Component, public IArrowEdgeColliderReceiver {
public:
    void Hit(Arrow& arrow) override;
    const std::string& Sound() const { return _sound; }

protected:
    explicit SurfaceReceiver(std::string sound) : _sound(std::move(sound)) {}

private:
    std::string _sound;
};

}  // namespace game
