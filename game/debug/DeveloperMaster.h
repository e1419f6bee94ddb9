#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

class DeveloperManagerButton;
class DeveloperManagerDropDown;
class DeveloperManagerInput;

// The testers' overlay of debug runs: it jumps to any level or to the scenes nothing else leads to, wins
// or loses the running level, grants gold, kids and skins, asks for ads, shows the frame rate and the
// scene, and answers a few keys. Release runs never make it.
class DeveloperMaster : public engine::Component {
public:
    ENGINE_COMPONENT(DeveloperMaster)

    static constexpr const char* Resource = "DeveloperMaster";
    // Scenes that no button of the game leads to; the panel lists those whose file exists.
    static constexpr const char* HiddenScenes[] = {"Kindergarten", "ZombieShooting", "MegaMonsters"};

    // None without a root object or outside debug runs; else the live panel, made on first use.
    static DeveloperMaster* Instance();
    void Touch() {}

    void ShowHide();
    DeveloperManagerButton* AddButton(const std::string& text, std::function<void()> a);
    DeveloperManagerDropDown* AddDropdown(const std::string& text, const std::function<void()>& a = {});
    DeveloperManagerInput* AddInput(const std::string& text, const std::function<void()>& a = {});
    void AddEmpty();

    // The pages; each replaces the entries of the list.
    void MainPage();
    void LevelPage();
    void AdsPage();
    void ProfilePage();
    void PerfomancePage();
    void WalletPage();
    void ScenesPage();

    // The hidden scenes whose file exists, in list order.
    static std::vector<std::string> ReachableHiddenScenes();
    bool IsShown() const;
    const std::string& Page() const { return _page; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_buttonPrefab", &DeveloperMaster::_buttonPrefab)
            .Field("_dropDownPrefab", &DeveloperMaster::_dropDownPrefab)
            .Field("_emptyPrefab", &DeveloperMaster::_emptyPrefab)
            .Field("_inputPrefab", &DeveloperMaster::_inputPrefab)
            .Field("_container", &DeveloperMaster::_container)
            .Field("_root", &DeveloperMaster::_root)
            .Field("_fps", &DeveloperMaster::_fps)
            .Field("_title", &DeveloperMaster::_title)
            .Field("_toggleButton", &DeveloperMaster::_toggleButton);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

private:
    engine::GameObject* AddEntry(const std::shared_ptr<const engine::Template>& prefab,
                                 const std::string& name);
    void Clear(const std::string& page);
    void Shortcuts();
    static void LoadLevel(const std::string& id);
    static void EndLevel(bool win);

    std::shared_ptr<const engine::Template> _buttonPrefab;
    std::shared_ptr<const engine::Template> _dropDownPrefab;
    std::shared_ptr<const engine::Template> _emptyPrefab;
    std::shared_ptr<const engine::Template> _inputPrefab;
    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::Text> _fps;
    engine::Ref<engine::Text> _title;
    engine::Ref<ClickTweenerPlayUi> _toggleButton;
    engine::Subscription _toggle;
    std::string _page;
    std::vector<std::string> _names;  // entry names on the page, for telling repeated labels apart
    int _shownFps = -1;
    std::string _shownScene;
};

}  // namespace game
