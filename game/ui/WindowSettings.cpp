#include "game/ui/WindowSettings.h"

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

data::Settings* GameSettings() {
    if (GameMaster::IsApplicationQuit()) return nullptr;
    data::DataBase* db = GameMaster::Instance()->Data();
    return db ? db->LoadData<data::Settings>() : nullptr;
}

}  // namespace

void WindowSettings::Awake() {
    WindowBase::Awake();
    const data::Settings* settings = GameSettings();
    Show(_toggleControl.Get(), settings ? settings->IsReverseControl() : true);
    Show(_toggleVibro.Get(), ServiceProfile::Read<Key::VibroOn>());
    Show(_toggleSound.Get(), ServiceProfile::Read<Key::SoundOn>());
    ShowSoundIcon(ServiceProfile::Read<Key::SoundOn>());
    if (settings) {
        const data::PlotBuildSettings& build = settings->BuildSettings();
        // A build that did not stamp its time shows the day this window was compiled.
        std::string date = build.LastBuildTime.empty() ? std::string(__DATE__) : build.LastBuildTime;
        // The compiler pads a one-digit day with a second space ("Jan  3 2027").
        for (size_t at = date.find("  "); at != std::string::npos; at = date.find("  "))
            date.erase(at, 1);
        _versionLine = "Version: " + build.Version + "(" + build.BuildNumber + ") Date: " + date;
    }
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
    int next = (int(master->GetLanguage()) + 1) % data::Localization::LanguageCount;
    master->SetLanguage(data::Localization::Language(next));
    ShowLanguage();
}

void WindowSettings::OnShow(WindowManager::WindowSettings settings) {
    WindowBase::OnShow(settings);
    _leaving = false;
}

void WindowSettings::Show(CustomToggleUi* toggle, bool on) {
    if (!toggle) return;
    toggle->SetIsOnWithoutNotify(on);
    toggle->OnToggle(on);
}

void WindowSettings::PlayClick() {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("ButtonClick");
}

void WindowSettings::OnClickToggleControl() {
    if (!_toggleControl) return;
    if (data::Settings* settings = GameSettings()) settings->SetControlType(_toggleControl->IsOn(), true);
    PlayClick();
}

void WindowSettings::OnClickSound() {
    if (!_toggleSound) return;
    if (Profile* profile = ServiceProfile::Get()) profile->Set(Key::SoundOn, _toggleSound->IsOn());
    ShowSoundIcon(_toggleSound->IsOn());
    if (auto* audio = AudioManager::Instance()) audio->OnChangeAudio();
    PlayClick();  // after the switch: turning sound on is heard, turning it off is not
}

void WindowSettings::OnClickVibro() {
    if (!_toggleVibro) return;
    if (Profile* profile = ServiceProfile::Get()) profile->Set(Key::VibroOn, _toggleVibro->IsOn());
    PlayClick();
}

void WindowSettings::OnClickHome() {
    if (_leaving) return;
    _leaving = true;
    // The pause ends with the window, so the scene change that follows runs.
    Close();
    if (LevelMaster* master = LevelMaster::Instance()) {
        // A won or skipped level has been reported already; leaving it is not a second result.
        bool reported = master->IsEnd && master->Result != LevelMaster::ResultType::Loose;
        if (!reported) {
            master->IsEnd = false;
            master->Complete(LevelMaster::ResultType::Leave, true);
        }
    }
    if (SceneManager* scenes = SceneManager::Instance()) scenes->LoadScene("Home");
}

}  // namespace game
