/*
 * Keeps the zombie mode's shared settings and connects them to the controls of a panel. The values
 * live in one ZombieSettings slot of the world, and the static accessors return references into
 * it, so other components use the very same values without finding this one. A control's change
 * event runs its setter, which copies the control's value into the slot and then stores it in the
 * preferences; nothing here reads the preferences back. Call handles the buttons and the pause
 * that goes with them.
 */
#include "game/zombie/CustomSettingsZS.h"

#include <cstdio>

#include "engine/content/Template.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/SceneManager.h"
#include "game/level/Sky.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/ui/OptionStepperUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CustomSettingsZS);

namespace {

// The mode's settings in force, per world.
struct ZombieSettings {
    bool pause = false;
    int style = 0;
    int zombieHealth = 6;
    // Feeds the spawner's interval of 1 / (value + 1) seconds: 1 gives a body every 0.5 s, and 0
    // still gives one every second.
    int quantityPerSecondZombie = 1;
    float cooldown = 0.08f;
};

ZombieSettings& Settings() {
    return engine::World::Get().Slot<ZombieSettings>();
}

// Written through at once, so a value chosen survives the app being killed.
void Store(const char* key, int value) {
    engine::Prefs::Get().SetInt(key, value);
    engine::Prefs::Get().Save();
}

void Store(const char* key, float value) {
    engine::Prefs::Get().SetFloat(key, value);
    engine::Prefs::Get().Save();
}

}  // namespace

bool& CustomSettingsZS::Pause() {
    return Settings().pause;
}

int& CustomSettingsZS::Style() {
    return Settings().style;
}

int& CustomSettingsZS::ZombieHealth() {
    return Settings().zombieHealth;
}

int& CustomSettingsZS::QuantityPerSecondZombie() {
    return Settings().quantityPerSecondZombie;
}

float& CustomSettingsZS::Cooldown() {
    return Settings().cooldown;
}

void CustomSettingsZS::Awake() {
    if (!_sky) _sky = engine::FindObjectOfType<Sky>();
    // Three settings go back to their defaults whenever this component wakes, whatever was chosen
    // before, while the style stays as the slot holds it.
    ZombieHealth() = 6;
    QuantityPerSecondZombie() = 1;
    Cooldown() = 0.08f;
    // The controls start at the values in force.
    if (_zombieHealthDropdown) _zombieHealthDropdown->SetValue(float(ZombieHealth()));
    if (_quantityPerSecondZombieDropdown)
        _quantityPerSecondZombieDropdown->SetValue(float(QuantityPerSecondZombie()));
    if (_cooldownSlider) _cooldownSlider->SetValue(Cooldown());
    if (_styleDropdown) _styleDropdown->SetValue(float(Style()));
    if (_cooldownView) _cooldownView->SetText(CooldownText(Cooldown()));
    // The subscriptions come after the starting values are set, so a change event raised by
    // SetValue cannot reach these setters; SetStyle would replace the sky at every start.
    if (_styleDropdown) _onStyle = _styleDropdown->OnValueChanged.Subscribe([this] { SetStyle(0); });
    if (_zombieHealthDropdown)
        _onHealth = _zombieHealthDropdown->OnValueChanged.Subscribe([this] { SetZombieHealth(0); });
    if (_quantityPerSecondZombieDropdown)
        _onQuantity = _quantityPerSecondZombieDropdown->OnValueChanged.Subscribe(
            [this] { SetQuantityPerSecondZombie(0); });
    if (_openButton) _onOpen = _openButton->OnClick.Subscribe([this] { Call("OpenPanel"); });
    if (_closeButton) _onClose = _closeButton->OnClick.Subscribe([this] { Call("ClosePanel"); });
    if (_homeButton) _onHome = _homeButton->OnClick.Subscribe([this] { Call("Home"); });
    if (_cooldownSlider) _onCooldown = _cooldownSlider->OnValueChanged.Subscribe([this] { SetCooldown(0); });
}

std::string CustomSettingsZS::CooldownText(float seconds) {
    char value[32];
    // 0.08 gives "Shot cooldown: 0.08 s".
    std::snprintf(value, sizeof value, "%.2f", double(seconds));
    return std::string(CooldownLabel) + value + CooldownUnit;
}

void CustomSettingsZS::SetStyle(int) {
    if (!_styleDropdown) return;
    Style() = _styleDropdown->Index();
    Store("Style", Style());
    if (_sky) engine::Destroy(&_sky->gameObject());
    // Cleared at once, so if no prefab is set or its copy cannot be made, _sky does not go on
    // naming the object just given up for destruction.
    _sky = nullptr;
    if (!_skyPrefab) return;
    if (engine::GameObject* sky = engine::Instantiate(_skyPrefab)) {
        _sky = sky->GetComponent<Sky>();
        if (_sky) _sky->LoadStyle(Style());
    }
}

void CustomSettingsZS::SetZombieHealth(int) {
    if (!_zombieHealthDropdown) return;
    ZombieHealth() = _zombieHealthDropdown->Index();
    Store("ZombieHealth", ZombieHealth());
}

void CustomSettingsZS::SetQuantityPerSecondZombie(int) {
    if (!_quantityPerSecondZombieDropdown) return;
    QuantityPerSecondZombie() = _quantityPerSecondZombieDropdown->Index();
    Store("QuantityPerSecondZombie", QuantityPerSecondZombie());
}

void CustomSettingsZS::SetCooldown(int) {
    if (!_cooldownSlider) return;
    Cooldown() = _cooldownSlider->Value();
    Store("Cooldown", Cooldown());
    if (_cooldownView) _cooldownView->SetText(CooldownText(Cooldown()));
}

bool CustomSettingsZS::Call(const std::string& operation) {
    if (operation == "OpenPanel" || operation == "ClosePanel") {
        bool open = operation == "OpenPanel";
        SetPause(open);
        if (_panel) _panel->SetActive(open);
        return true;
    }
    if (operation == "Home") {
        // The pause flag belongs to the world, not to this component, so leaving with the panel
        // open would otherwise carry the pause along to whatever reads it next.
        SetPause(false);
        if (SceneManager* scenes = SceneManager::Instance()) scenes->LoadScene("Home");
        return true;
    }
    return false;
}

}  // namespace game
