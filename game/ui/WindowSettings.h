#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/ui/CustomToggleUi.h"
#include "game/ui/WindowBase.h"

namespace game {

// The settings window, also the level's pause menu: the aiming direction, sound and vibration switches
// (stored and applied the moment they flip), the language the game speaks (a tap moves on to the next),
// the way home and the build's version line.
class WindowSettings : public WindowBase {
public:
    ENGINE_COMPONENT(WindowSettings)

    void OnClickToggleControl();
    void OnClickSound();
    void OnClickVibro();
    void OnClickHome();
    void OnClickLanguage();
    void OnShow(WindowManager::WindowSettings settings) override;

    const std::string& VersionLine() const { return _versionLine; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_root", &WindowSettings::_root)
            .Field("_homeButton", &WindowSettings::_homeButton)
            .Field("_ver", &WindowSettings::_ver)
            .Field("_toggleControl", &WindowSettings::_toggleControl)
            .Field("_toggleSound", &WindowSettings::_toggleSound)
            .Field("_toggleVibro", &WindowSettings::_toggleVibro)
            .Field("_homeClick", &WindowSettings::_homeClick)
            .Field("_languageClick", &WindowSettings::_languageClick)
            .Field("_soundOnIcon", &WindowSettings::_soundOnIcon)
            .Field("_soundOffIcon", &WindowSettings::_soundOffIcon)
            .Field("_language", &WindowSettings::_language)
            .Field("_closeClick", &WindowSettings::_closeClick);
    }

protected:
    void Awake() override;

private:
    // Sets a switch to the stored value without reporting it as the player's choice.
    static void Show(CustomToggleUi* toggle, bool on);
    static void PlayClick();

    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::GameObject> _homeButton;
    engine::Ref<engine::Text> _ver;
    engine::Ref<CustomToggleUi> _toggleControl;
    engine::Ref<CustomToggleUi> _toggleSound;
    engine::Ref<CustomToggleUi> _toggleVibro;
    engine::Ref<ClickTweenerPlayUi> _homeClick;
    engine::Ref<ClickTweenerPlayUi> _closeClick;
    engine::Ref<ClickTweenerPlayUi> _languageClick;
    engine::Ref<engine::Text> _language;
    // The speaker's waves while the sound is on, its cross while off.
    engine::Ref<engine::GameObject> _soundOnIcon;
    engine::Ref<engine::GameObject> _soundOffIcon;
    std::string _versionLine;
    bool _leaving = false;
    void ShowLanguage();
    void ShowSoundIcon(bool on);

    engine::Subscription _control, _sound, _vibro, _home, _close, _languageClicked;
};

}  // namespace game
