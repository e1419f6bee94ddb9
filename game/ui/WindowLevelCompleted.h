#pragma once

#include "game/ui/WindowLevelCompletedBase.h"

namespace game {

// The gold reward after the last level of a group: 420 gold, or 840 for a watched video.
class WindowLevelCompleted : public WindowLevelCompletedBase {
public:
    ENGINE_COMPONENT(WindowLevelCompleted)

    // The next level (or the home screen) through the level controller.
    void Continue() override;

    template <class B>
    static void Reflect(B& b) {
        WindowLevelCompletedBase::Reflect(b);
    }

protected:
    Rewards GetRewards() const override { return {420, 840, "level_complete_reward", 1}; }
    bool ClosesAfterClaim() const override { return false; }
};

}  // namespace game
