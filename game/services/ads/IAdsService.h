#pragma once

#include <functional>
#include <string>

namespace game {

// What game code asks of advertising. `from` names the place in the game that asks (its placement); the
// callback answers true when the reward is earned or the interstitial is on screen, false when nothing
// was or will be shown.
class IAdsService {
public:
    using OnEnd = std::function<void(bool)>;

    virtual ~IAdsService() = default;
    virtual void Init() = 0;
    virtual bool ShowReward(const std::string& from, OnEnd onEnd) = 0;
    virtual bool ShowInter(const std::string& from, OnEnd onEnd) = 0;
    virtual bool IsCanShowReward() const = 0;
    virtual bool ShowBanner() = 0;
    // No interstitial for the next seconds of play (after a lost level, say); rewarded videos are unaffected.
    virtual void HoldInter(float seconds) { (void)seconds; }
};

}  // namespace game
