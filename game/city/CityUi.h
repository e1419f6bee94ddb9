#pragma once

#include <memory>
#include <type_traits>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class Building;
class CityBuildSettlerUi;
class CityBuildUi;
class ClickTweenerPlayUi;
class LevelMasterCity;

// The city's screen interface: the build menu, the settle and collection windows, one overlay over each
// build place, and the top bar (leave the city, zoom).
class CityUi : public engine::Component {
public:
    ENGINE_COMPONENT(CityUi)

    LevelMasterCity* Master() const { return _master.Get(); }
    engine::Canvas* MainCanvas() const { return _mainCanvas.Get(); }
    CityBuildUi* BuildUi() const { return _buildUi.Get(); }
    CityBuildSettlerUi* SettleUi() const { return _settleUi.Get(); }

    void ShowSettle(Building& building);
    void ShowHide(bool show);
    void Exit();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_root", &CityUi::_root)
            .Field("_mainCanvas", &CityUi::_mainCanvas)
            .Field("_buildUi", &CityUi::_buildUi)
            .Field("_buildingPrefab", &CityUi::_buildingPrefab)
            .Field("_buildingUiContainer", &CityUi::_buildingUiContainer)
            .Field("_settleUi", &CityUi::_settleUi)
            .Field("_exitButton", &CityUi::_exitButton)
            .Field("_zoomButton", &CityUi::_zoomButton);
    }

private:
    void Awake() override;
    void Start() override;

    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::Canvas> _mainCanvas;
    engine::Ref<CityBuildUi> _buildUi;
    std::shared_ptr<const engine::Template> _buildingPrefab;
    engine::Ref<engine::Transform> _buildingUiContainer;
    engine::Ref<CityBuildSettlerUi> _settleUi;
    engine::Ref<ClickTweenerPlayUi> _exitButton;
    engine::Ref<ClickTweenerPlayUi> _zoomButton;

    engine::Ref<LevelMasterCity> _master;
    engine::Subscription _exitClick, _zoomClick;
};

// Shows or hides the object of a reference, when it is set.
template <class T>
void ShowObject(const engine::Ref<T>& ref, bool on) {
    if (!ref) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        ref->SetActive(on);
    else
        ref->gameObject().SetActive(on);
}

// Empties a list now: its children leave the layout at once and are destroyed at the end of the frame.
void ClearList(engine::Transform& content);

// Sizes a horizontal scroll's content to its children (and at least its viewport, so a short row sits in
// the middle), lays it out now and shows its left end.
void FitRowAndScrollLeft(engine::RectTransform& content);

}  // namespace game
