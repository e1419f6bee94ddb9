#pragma once

// How the city scene fits together.
//
// The "City" scene holds the controller LevelMasterCity (object "LevelMasterCity"), the camera rig
// "CityCamera" (CityCamera + CityCameraController, with the perspective camera as its child "Camera"),
// the build places "BuildPlaces/BuildPlace1".."BuildPlace6" (BuildPlace, numbered like the Building
// records' Place), the way-point network "WayPoints" (WayPointController) and the interface "CityUi"
// (its full-screen "MapDrag" layer carries the MapDragHandler). When the controller wakes it raises the
// buildings of the profile list Buildings and brings back a citizen for every kid that lives in one; the
// interface then offers builds and settles kids through the operations below.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "game/city/BuildPlace.h"
#include "game/city/Building.h"
#include "game/city/CityCameraController.h"
#include "game/city/ICitySettleUi.h"
#include "game/core/data/Buildings.h"

namespace game {

class Citizen;
class WayPointController;

// The city scene's controller: raises the stored buildings, places new ones and previews, settles kids as
// citizens and ends the visit.
class LevelMasterCity : public engine::Component {
public:
    ENGINE_COMPONENT(LevelMasterCity)

    static LevelMasterCity* Instance();
    // Set by the home screen when it opens the city; reset when the city ends. Kept by the world, so it
    // lasts across scene loads and a new world starts without it.
    static bool& CameFromHub();

    // The citizens created in this scene.
    const std::vector<engine::Ref<Citizen>>& Citizens() const { return _citizens; }
    // Every build place of the scene, in the order the scene search returns them.
    const std::vector<BuildPlace*>& BuildPlaces() const { return _buildPlaces; }

    void Build(const data::Building& b, bool fromUi);
    void BuildAndSaveStage(const data::Building& b);
    void BuildFake(const data::Building& b);
    void ClearFakes();
    void SelectBuildPlace(int number, std::function<void()> onMoveDone);
    void SelectBuildPlace(const data::Building& b, std::function<void()> onMoveDone);
    void DeSelectBuildPlace(int number);
    bool IsBusy(int number) const;
    void ClickBuiding(Building& building);
    void CreateKid(const std::string& id, engine::Vector3 place);
    void MoveCamera(engine::Vector3 place);
    void DisableCamera(bool b);
    void Zoom();
    void Exit();

    CityCameraController* CameraController() const { return _camera.Get(); }
    WayPointController* WayPoints() const { return _wayPointController.Get(); }
    // The first build place with that number, or null.
    BuildPlace* FindPlace(int number) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_camera", &LevelMasterCity::_camera)
            .Field("_wayPointController", &LevelMasterCity::_wayPointController)
            .Field("_citizenPrefab", &LevelMasterCity::_citizenPrefab)
            .Field("_settleEffectPrefab", &LevelMasterCity::_settleEffectPrefab)
            .Field("_settleUi", &LevelMasterCity::_settleUi)
            .Field("_selectOffset", &LevelMasterCity::_selectOffset);
    }

private:
    engine::Ref<CityCameraController> _camera;
    engine::Ref<WayPointController> _wayPointController;
    std::shared_ptr<const engine::Template> _citizenPrefab;
    std::shared_ptr<const engine::Template> _settleEffectPrefab;
    engine::Ref<ICitySettleUi> _settleUi;
    // Where the camera looks from a selected place: in front of it, so the place stands above the build menu.
    engine::Vector3 _selectOffset{0.f, 0.f, -5.f};
    std::vector<engine::Ref<Citizen>> _citizens;
    std::vector<BuildPlace*> _buildPlaces;
};

}  // namespace game
