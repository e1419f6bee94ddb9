/*
 * Compares the method name by its text, then logs the duration; an unknown name is logged as an
 * error and dropped without throwing.
 */
#include "game/services/VibrationPlugin.h"

#include "engine/core/Log.h"

namespace game {

void VibrationPlugin::Call(const std::string& method, std::int64_t milliseconds) {
    if (method != VibrationAndroidMethod) {
        engine::Log::Error("vibration: no native method " + method);
        return;
    }
    engine::Log::Info(engine::Str("Vibrate ", milliseconds));
}

}  // namespace game
