#pragma once

#include <cstdint>
#include <string>

namespace game {

// Stand-in for the phone's native vibration object: it offers the one method the game calls and writes
// "Vibrate <ms>" to the log instead of shaking anything.
class VibrationPlugin {
public:
    static constexpr const char* VibrationAndroidMethod = "Vibrate";
    void Call(const std::string& method, std::int64_t milliseconds);
};

}  // namespace game
