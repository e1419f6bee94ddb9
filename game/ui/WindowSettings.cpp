/*
 * Shows the stored settings and writes each change back as soon as a switch flips. Awake paints
 * the switches, icons, version and language from the stored values, then subscribes the handlers.
 * A handler reads the new state from its own switch, stores it in the settings data or the
 * profile, and plays the click. Leaving for home closes the window, reports the level as left if
 * it still needs a result, and then loads the scene.
 */
#include "game/ui/WindowSettings.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/World.h"
#include "game/core/GameMaster.h"
#include "game/core/SceneManager.h"
#include "game/core/data/Settings.h"
#include "game/level/LevelMaster.h"
#include "game/services/AudioManager.h"
#include "game/services/ServiceProfile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindowSettings);

namespace {

using Key = ProfileVariableType;

// Null while the application quits or when there is no database. The quit check comes first
// because the GameMaster instance is used right after it without a null check.
data::Settings* GameSettings() {
    if (GameMaster::IsApplicationQuit()) return nullptr;
    data::DataBase* db = GameMaster::Instance()->Data();
    return db ? db->LoadData<data::Settings>() : nullptr;
}

// The compiler's day ("Jan  3 2027") as 2027-01-03.
std::string CompiledDay() {
    static constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string compiled = __DATE__;
    int month = 0;
    // Stops at the matching name, so "Mar" ends at 2 and prints as 03. With no match the index
    // ends at 12, and the remainder below turns that into 01 instead of 13.
    while (month < 12 && compiled.compare(0, 3, Months[month]) != 0)
        ++month;
    // A one-digit day is padded with a space, which atoi skips: from "Jan  3 2027" it reads " 3
    // 2027" and stops after the 3.
    int day = std::atoi(compiled.c_str() + 4);
    char out[16];
    // The year is the four characters from index 7. The result takes 11 bytes with its terminator,
    // so it fits the buffer.
    std::snprintf(out, sizeof out, "%s-%02d-%02d", compiled.substr(7, 4).c_str(), month % 12 + 1, day);
    return out;
}

}  // namespace

void WindowSettings::Awake() {
    WindowBase::Awake();
    const data::Settings* settings = GameSettings();
    // Without settings data the switch shows reverse control as on.
    Show(_toggleControl.Get(), settings ? settings->IsReverseControl() : true);
    Show(_toggleVibro.Get(), ServiceProfile::Read<Key::VibroOn>());
    Show(_toggleSound.Get(), ServiceProfile::Read<Key::SoundOn>());
    ShowSoundIcon(ServiceProfile::Read<Key::SoundOn>());
    if (settings) {
        const data::PlotBuildSettings& build = settings->BuildSettings();
        // A build that did not stamp its time shows the day this window was compiled, in digits: the
        // table has the line in every language, the numbers put back.
        std::string date = build.LastBuildTime.empty() ? CompiledDay() : build.LastBuildTime;
        _versionLine = "Version: " + build.Version + "(" + build.BuildNumber + ") Date: " + date;
    }
    // Without settings data the line is still empty, so the label is cleared rather than left with
    // its old text.
    if (_ver) _ver->SetText(_versionLine);
    // There is nowhere to go home to from the home screen.
    if (_homeButton && engine::World::Current())
        _homeButton->SetActive(engine::World::Get().ActiveSceneName() != "Home");

    if (_toggleControl)
        _control = _toggleControl->OnValueChanged.Subscribe([this](bool) { OnClickToggleControl(); });
    if (_toggleSound) _sound = _toggleSound->OnValueChanged.Subscribe([this](bool) { OnClickSound(); });
    if (_toggleVibro) _vibro = _toggleVibro->OnValueChanged.Subscribe([this](bool) { OnClickVibro(); });
    if (_homeClick) _home = _homeClick->OnClick.Subscribe([this] { OnClickHome(); });
    if (_closeClick) _close = _closeClick->OnClick.Subscribe([this] { Close(); });
    if (_languageClick) _languageClicked = _languageClick->OnClick.Subscribe([this] { OnClickLanguage(); });
    ShowLanguage();
}

void WindowSettings::ShowSoundIcon(bool on) {
    if (_soundOnIcon) _soundOnIcon->SetActive(on);
    if (_soundOffIcon) _soundOffIcon->SetActive(!on);
}

void WindowSettings::ShowLanguage() {
    GameMaster* master = GameMaster::Instance();
    if (_language && master) _language->SetText(data::Localization::NativeName(master->GetLanguage()));
}

void WindowSettings::OnClickLanguage() {
    GameMaster* master = GameMaster::Instance();
    if (!master) return;
    // Steps through the language values as numbers and wraps at the end: with three languages, 2
    // is followed by 3 % 3 = 0. This needs the values to run from 0 without gaps.
    int next = (int(master->GetLanguage()) + 1) % data::Localization::LanguageCount;
    master->SetLanguage(data::Localization::Language(next));
    ShowLanguage();
}

// Clears the leaving mark, so a window shown again after going home accepts the home button once
// more.
void WindowSettings::OnShow(WindowManager::WindowSettings settings) {
    WindowBase::OnShow(settings);
    _leaving = false;
}

void WindowSettings::Show(CustomToggleUi* toggle, bool on) {
    if (!toggle) return;
    // The quiet setter does not tell the subscribers, so OnToggle is called by hand to pass the
    // switch its new state.
    toggle->SetIsOnWithoutNotify(on);
    toggle->OnToggle(on);
}

void WindowSettings::PlayClick() {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("ButtonClick");
}

void WindowSettings::OnClickToggleControl() {
    if (!_toggleControl) return;
    // Without settings data the choice is not stored, but the click still plays.
    if (data::Settings* settings = GameSettings()) settings->SetControlType(_toggleControl->IsOn(), true);
    PlayClick();
}

void WindowSettings::OnClickSound() {
    if (!_toggleSound) return;
    if (Profile* profile = ServiceProfile::Get()) profile->Set(Key::SoundOn, _toggleSound->IsOn());
    ShowSoundIcon(_toggleSound->IsOn());
    // The call carries no value, so the new state is written to the profile before it.
    if (auto* audio = AudioManager::Instance()) audio->OnChangeAudio();
    PlayClick();  // after the switch: turning sound on is heard, turning it off is not
}

void WindowSettings::OnClickVibro() {
    if (!_toggleVibro) return;
    if (Profile* profile = ServiceProfile::Get()) profile->Set(Key::VibroOn, _toggleVibro->IsOn());
    PlayClick();
}

void WindowSettings::OnClickHome() {
    // A second press while the first is being handled would complete the level and load the scene
    // twice.
    if (_leaving) return;
    _leaving = true;
    // The pause ends with the window, so the scene change that follows runs.
    Close();
    if (LevelMaster* master = LevelMaster::Instance()) {
        // A won or skipped level has been reported already; leaving it is not a second result.
        bool reported = master->IsEnd && master->Result != LevelMaster::ResultType::Loose;
        // True for a level still running and for a lost one. The lost one arrives with IsEnd set,
        // so the flag is cleared before Complete is called with Leave.
        if (!reported) {
            master->IsEnd = false;
            master->Complete(LevelMaster::ResultType::Leave, true);
        }
    }
    if (SceneManager* scenes = SceneManager::Instance()) scenes->LoadScene("Home");
}

}  // namespace game
