#pragma once

namespace game {

// Marks a light obstacle (wooden things) that a walker may be told to walk through instead of turning.
class ILevelLightObstacle {
public:
    virtual ~ILevelLightObstacle() = default;
};

}  // namespace game
