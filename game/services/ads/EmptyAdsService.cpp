/*
 * Answers true from inside the request itself, so a caller must be ready for its callback to run
 * before the method returns.
 */
#include "game/services/ads/EmptyAdsService.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EmptyAdsService);

bool EmptyAdsService::ShowReward(const std::string&, OnEnd onEnd) {
    if (onEnd) onEnd(true);
    return true;
}

bool EmptyAdsService::ShowInter(const std::string&, OnEnd onEnd) {
    if (onEnd) onEnd(true);
    return true;
}

}  // namespace game
