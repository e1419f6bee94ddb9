#pragma once

#include <memory>
#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/zombie/SceneEventZS.h"

namespace engine {
class Template;
class Text;
}  // namespace engine

namespace game {

class ClickTweenerPlayUi;
class OptionStepperUi;
class Sky;

// The zombie mode's settings, shared by everything in the mode, and the small panel that changes them.
// The panel writes each value to the preferences too; the mode itself reads only the values here.
class CustomSettingsZS : public engine::Component, public ICallableZS {
public:
    ENGINE_COMPONENT(CustomSettingsZS)

    static constexpr const char* CooldownLabel = "Shot cooldown: ";
    static constexpr const char* CooldownUnit = " s";

    // The values in force, kept by the world: they last across the mode's rounds, and a new world starts
    // from the defaults.
    static bool& Pause();
    static int& Style();
    static int& ZombieHealth();
    static int& QuantityPerSecondZombie();
    static float& Cooldown();

    static void SetPause(bool b) { Pause() = b; }
    // Each setter reads its control's current value; the argument is not used.
    void SetStyle(int);
    void SetZombieHealth(int);
    void SetQuantityPerSecondZombie(int);
    void SetCooldown(int);
    // The cooldown label for a value: "Кулдаун оружия - 0.08 сек.".
    static std::string CooldownText(float seconds);

    // "OpenPanel" pauses the round and shows the panel, "ClosePanel" hides it and plays on.
    bool Call(const std::string& operation) override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_styleDropdown", &CustomSettingsZS::_styleDropdown)
            .Field("_zombieHealthDropdown", &CustomSettingsZS::_zombieHealthDropdown)
            .Field("_quantityPerSecondZombieDropdown", &CustomSettingsZS::_quantityPerSecondZombieDropdown)
            .Field("_cooldownSlider", &CustomSettingsZS::_cooldownSlider)
            .Field("_cooldownView", &CustomSettingsZS::_cooldownView)
            .Field("_skyPrefab", &CustomSettingsZS::_skyPrefab)
            .Field("_sky", &CustomSettingsZS::_sky)
            .Field("_panel", &CustomSettingsZS::_panel)
            .Field("_openButton", &CustomSettingsZS::_openButton)
            .Field("_closeButton", &CustomSettingsZS::_closeButton)
            .Field("_homeButton", &CustomSettingsZS::_homeButton);
    }

private:
    void Awake() override;

    engine::Ref<OptionStepperUi> _styleDropdown;
    engine::Ref<OptionStepperUi> _zombieHealthDropdown;
    engine::Ref<OptionStepperUi> _quantityPerSecondZombieDropdown;
    engine::Ref<OptionStepperUi> _cooldownSlider;
    engine::Ref<engine::Text> _cooldownView;
    std::shared_ptr<const engine::Template> _skyPrefab;
    engine::Ref<Sky> _sky;
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<ClickTweenerPlayUi> _openButton;
    engine::Ref<ClickTweenerPlayUi> _closeButton;
    engine::Ref<ClickTweenerPlayUi> _homeButton;
    engine::Subscription _onOpen, _onClose, _onHome;
    engine::Subscription _onStyle, _onHealth, _onQuantity, _onCooldown;
};

}  // namespace game
