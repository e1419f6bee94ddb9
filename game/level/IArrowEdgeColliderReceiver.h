#pragma once

namespace game {

class Arrow;

// Anything that reacts when an arrow's tip touches it (characters, surfaces, level objects).
class IArrowEdgeColliderReceiver {
public:
    virtual ~IArrowEdgeColliderReceiver() = default;
    virtual void Hit(Arrow& arrow) = 0;
};

}  // namespace game
