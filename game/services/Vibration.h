#pragma once

#include <cstdint>
#include <memory>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "game/services/VibrationPlugin.h"

namespace game {

// Makes the phone vibrate through the native plugin, honouring the player's vibration switch.
class Vibration : public engine::Component {
public:
    ENGINE_COMPONENT(Vibration)
    static constexpr const char* VibrationAndroidMethod = VibrationPlugin::VibrationAndroidMethod;

    // Vibrates for the given milliseconds when the vibration switch is on.
    void Vibrate(int vibrationForce);
    // Vibrates for the given milliseconds, switch or not.
    void Vibrate(std::int64_t vibrationForce);

protected:
    void Awake() override { _javaObj = std::make_unique<VibrationPlugin>(); }

private:
    std::unique_ptr<VibrationPlugin> _javaObj;
};

}  // namespace game
