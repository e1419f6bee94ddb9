/*
 * Gives callers the local SDK through the AdsSdk interface, and turns formats and error codes into
 * words.
 */
#include "engine/platform/ads/AdsSdk.h"

#include "engine/core/World.h"
#include "engine/platform/ads/LocalAdsSdk.h"

namespace engine {

AdsSdk& AdsSdk::Get() {
    return World::Get().GetSystem<LocalAdsSdk>();
}

const char* AdFormatName(AdFormat format) {
    return format == AdFormat::Interstitial ? "interstitial" : "rewarded";
}

const char* AdErrorCodeName(AdErrorCode code) {
    // Indexed by the enum's value, so the order must match AdErrorCode.
    static const char* names[] = {"NoFill", "NoNetwork", "Timeout", "NotReady", "AlreadyShowing", "Internal"};
    return names[int(code)];
}

}  // namespace engine
