#pragma once

#include <functional>
#include <string>

#include "engine/ui/Text.h"

#include "game/ui/WindowLevelCompletedBase.h"

namespace game {

// The mini game's gold reward: 1260 gold, or 2520 for a watched video; then the mini game's own way on.
class WindowLevelCompletedGreen : public WindowLevelCompletedBase {
public:
    ENGINE_COMPONENT(WindowLevelCompletedGreen)

    void Init(std::function<void()> onNext) { _onNext = std::move(onNext); }
    // The ribbon's words: they follow how the visit of the story ended.
    void SetTitle(const std::string& title) {
        if (_title) _title->SetText(title);
    }
    void Continue() override;

    template <class B>
    static void Reflect(B& b) {
        WindowLevelCompletedBase::Reflect(b);
        b.Field("_title", &WindowLevelCompletedGreen::_title);
    }

protected:
    Rewards GetRewards() const override { return {1260, 2520, "minigame_complete_reward"}; }
    bool ClosesAfterClaim() const override { return true; }

private:
    std::function<void()> _onNext;
    engine::Ref<engine::Text> _title;
};

}  // namespace game
