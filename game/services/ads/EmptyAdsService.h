#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "game/services/ads/IAdsService.h"

namespace game {

// The advertising service of builds without ads: every request is granted at once, with no SDK.
class EmptyAdsService : public engine::Component, public IAdsService {
public:
    ENGINE_COMPONENT(EmptyAdsService)

    void Init() override {}
    bool ShowReward(const std::string& from, OnEnd onEnd) override;
    bool ShowInter(const std::string& from, OnEnd onEnd) override;
    bool IsCanShowReward() const override { return true; }
    bool ShowBanner() override { return true; }
};

}  // namespace game
