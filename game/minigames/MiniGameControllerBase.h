#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace game {

// One of the three dating games of the mini-game scene, as the scene controller sees it: whether the stored
// story lets it be played, and its start with the call it makes once, when the game is over.
class MiniGameControllerBase : public engine::Component {
public:
    // Logs "cant play <class name>" (after the game's own details) when it answers false.
    virtual bool IsCanPlay() = 0;
    // Activates the game and plays it; onComplete is called exactly once, when the game is finished.
    virtual void Init(std::function<void()> onComplete) = 0;
};

}  // namespace game
