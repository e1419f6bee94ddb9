/*
 * Checks and logs web addresses to open, and keeps the advertising consent in a slot of the
 * current world, so a new world starts without it.
 */
#include "game/services/Platform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

namespace {

// What the advertising SDK was last told in this world.
struct ConsentState {
    bool hasUserConsent = false;
};

}  // namespace

bool Platform::OpenUrl(const std::string& address) {
    bool web = address.starts_with("https://") || address.starts_with("http://");
    // Accepts codes 33 to 126 only: a space, a control character or a byte of a non-ASCII letter,
    // such as 195, fails.
    bool printable =
        std::all_of(address.begin(), address.end(), [](unsigned char c) { return c > ' ' && c < 127; });
    if (!web || !printable) {
        engine::Log::Error("platform: refused to open an address that is not a web page");
        return false;
    }
    engine::Log::Info("Open address " + address);
    return true;
}

void Platform::SetHasUserConsent(bool consent) {
    engine::World::Get().Slot<ConsentState>().hasUserConsent = consent;
    engine::Log::Info(engine::Str("Ads consent ", consent ? "given" : "withheld"));
}

bool Platform::HasUserConsent() {
    engine::World* world = engine::World::Current();
    // Looks the slot up instead of asking for it with Slot, so with no world or no answer given
    // yet the result is false.
    ConsentState* state = world ? world->FindSlot<ConsentState>() : nullptr;
    return state && state->hasUserConsent;
}

}  // namespace game
