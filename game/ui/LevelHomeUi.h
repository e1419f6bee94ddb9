#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class ClickTweenerPlayUi;
class LevelMasterHome;
class StageProgressUi;
class WindowBase;

// The home screen: the stage title and map, the archer, a backdrop in the current level's style, the
// buttons that go on, visit the city, open the skin shop and the settings, and the badges that tell the
// player something can be bought or built.
class LevelHomeUi : public engine::Component {
public:
    ENGINE_COMPONENT(LevelHomeUi)

    static constexpr const char* SkinShopWindow = "WindowSkinShop";
    static constexpr const char* SettingsWindow = "WindowSettings";
    static constexpr float CupidonShopY = 513.f;
    static constexpr const char* BonusScene = "ZombieShooting";
    static constexpr const char* MonstersScene = "MegaMonsters";

    void OnClickContinue();
    void OnClickCity();
    void OnClickSkins();
    void OnClickSettings();
    // The bonus round: shooting zombies for gold.
    void OnClickBonus();
    // Spends a ticket and loads the bonus round's scene; with none, a watched video pays the ticket first.
    void EnterBonusRound(const std::string& scene);
    // The other bonus round: one arrow's flight over a land of giant monsters.
    void OnClickMonsters();
    void Show();
    void Hide();
    void ShowTop(bool a);
    void ShowBottom(bool a);
    // The skin shop has closed: the buttons and the archer come back.
    void BackHome();
    void CheckDot();

    bool IsBusy() const { return _busy; }
    // Whether the city button shows its open look (the player has been to the city).
    bool IsCityOpen() const { return _cityOpen; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_canvasTop", &LevelHomeUi::_canvasTop)
            .Field("_canvasBottom", &LevelHomeUi::_canvasBottom)
            .Field("_rootUi", &LevelHomeUi::_rootUi)
            .Field("_skinDot", &LevelHomeUi::_skinDot)
            .Field("_skinDotText", &LevelHomeUi::_skinDotText)
            .Field("_cityDot", &LevelHomeUi::_cityDot)
            .Field("_cityDotText", &LevelHomeUi::_cityDotText)
            .Field("_cupidon", &LevelHomeUi::_cupidon)
            .Field("_title", &LevelHomeUi::_title)
            .Field("_progressUi", &LevelHomeUi::_progressUi)
            .Field("_cityButtonLock", &LevelHomeUi::_cityButtonLock)
            .Field("_cityButtonOpen", &LevelHomeUi::_cityButtonOpen)
            .Field("_styleContainer", &LevelHomeUi::_styleContainer)
            .Field("_continueButton", &LevelHomeUi::_continueButton)
            .Field("_cityButton", &LevelHomeUi::_cityButton)
            .Field("_skinsButton", &LevelHomeUi::_skinsButton)
            .Field("_settingsButton", &LevelHomeUi::_settingsButton)
            .Field("_bonusButton", &LevelHomeUi::_bonusButton)
            .Field("_monstersButton", &LevelHomeUi::_monstersButton);
    }

private:
    void Awake() override;
    void Start() override;
    void PlaceBackdrop();
    int AffordableSkins();
    void ShakeLockedCity();
    engine::Routine OpenSkinShop();
    // Shows a window by its class name; none when its resource is missing.
    static WindowBase* ShowWindow(const std::string& name);

    engine::Ref<engine::GameObject> _canvasTop;
    engine::Ref<engine::GameObject> _canvasBottom;
    engine::Ref<engine::GameObject> _rootUi;
    engine::Ref<engine::GameObject> _skinDot;
    engine::Ref<engine::Text> _skinDotText;
    engine::Ref<engine::GameObject> _cityDot;
    engine::Ref<engine::Text> _cityDotText;
    engine::Ref<engine::Transform> _cupidon;
    engine::Ref<engine::Text> _title;
    engine::Ref<StageProgressUi> _progressUi;
    engine::Ref<engine::GameObject> _cityButtonLock;
    engine::Ref<engine::GameObject> _cityButtonOpen;
    engine::Ref<engine::Transform> _styleContainer;
    engine::Ref<ClickTweenerPlayUi> _continueButton;
    engine::Ref<ClickTweenerPlayUi> _cityButton;
    engine::Ref<ClickTweenerPlayUi> _skinsButton;
    engine::Ref<ClickTweenerPlayUi> _settingsButton;
    engine::Ref<ClickTweenerPlayUi> _bonusButton;
    engine::Ref<ClickTweenerPlayUi> _monstersButton;

    engine::Ref<LevelMasterHome> _master;
    bool _busy = false;
    bool _cityOpen = false;
    engine::Vector3 _skinDotScale = engine::Vector3::One();
    engine::Vector3 _cityRest;
    engine::Subscription _continue, _city, _skins, _settings, _bonus, _monsters;
};

}  // namespace game
