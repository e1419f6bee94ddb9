/*
 * Checks the player's switch in the int overload, then forwards to the 64-bit one, which calls the
 * plugin made in Awake.
 */
#include "game/services/Vibration.h"

#include "game/services/ServiceProfile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Vibration);

void Vibration::Vibrate(int vibrationForce) {
    // The cast picks the 64-bit overload; without it this method would call itself.
    if (ServiceProfile::Read<ProfileVariableType::VibroOn>()) Vibrate(std::int64_t(vibrationForce));
}

void Vibration::Vibrate(std::int64_t vibrationForce) {
    // Before Awake there is no plugin and the call does nothing.
    if (_javaObj) _javaObj->Call(VibrationAndroidMethod, vibrationForce);
}

}  // namespace game
