#pragma once

#include <cassert>
#include <memory>
#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/AnalyticsSdk.h"
#include "game/core/Profile.h"
#include "game/core/SingleInstance.h"
#include "game/core/data/DataBase.h"
#include "game/core/data/Localization.h"
#include "game/services/ads/IAdsService.h"

namespace game {

// The application root object: one lives for the whole run and owns the profile and the static-data
// cache. Its resource "GameMaster" names the record folder in _data; a bare root object has no data.
class GameMaster : public engine::Component {
public:
    ENGINE_COMPONENT(GameMaster)

    // The live root object, found, made from its resource, or made bare; never null while running.
    static GameMaster* Instance();
    static bool IsApplicationQuit();

    void Touch() {}
    // Null on a bare root object.
    data::DataBase* Data() { return _database.get(); }
    Profile& GetProfile() {
        assert(_profile && "only the set-up root object has a profile");
        return *_profile;
    }

    // The language the player reads: the one chosen in the settings window, else the system's. Every text
    // on screen is shown from the Localization table in it.
    data::Localization::Language GetLanguage() const { return _language; }
    // Keeps the choice and shows every text in the new language at once.
    void SetLanguage(data::Localization::Language language);

    // The advertising service the set-up made; null before it or once its object is gone.
    IAdsService* AdsService() const { return _adsService.Get(); }

    // Reports a product event and sends it at once; a failing back-end never stops the game.
    static void SendEvent(const std::string& a, const EventParams& dic = {});

    // The queue position of the next stage-reward building, or -1 when none may be built now.
    static int GetNextBuildQueue();
    // Stage-reward buildings the player could still build (may be zero or negative).
    static int GetFreeBuildingCount();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_data", &GameMaster::_data);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    static bool IsInit();
    void ShowTextsIn(data::Localization::Language language);
    static void TouchDeveloperPanel();

    std::string _data;  // the record cache's resource, "Data/DataBase"
    std::unique_ptr<Profile> _profile;
    std::unique_ptr<data::DataBase> _database;
    engine::Ref<IAdsService> _adsService;
    bool _saveNoticeDue = false;  // saves failed; the notice waits for a window manager
    bool _duplicate = false;      // a second root component on the root object, left idle
    const data::Localization* _localization = nullptr;  // owned by the record cache
    data::Localization::Language _language = data::Localization::Language::English;
};

}  // namespace game
