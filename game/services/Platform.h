#pragma once

#include <string>

namespace game {

// Stand-ins for the phone's services the consent screen reaches: opening a web address and telling the
// advertising SDK about the player's consent. Both only write a log line in this build.
class Platform {
public:
    // Opens an http or https address; anything else is refused with an error line.
    static bool OpenUrl(const std::string& address);
    static void SetHasUserConsent(bool consent);
    // The consent given in this world; none without a world.
    static bool HasUserConsent();
};

}  // namespace game
