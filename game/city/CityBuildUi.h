#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/core/data/Buildings.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace game {

class CityBuildItemUi;
class CityUi;
class ClickTweenerPlayUi;
class LevelMasterCity;
class MapDragHandler;

// The build menu at the bottom of the city. While a stage has opened a building slot it offers only that
// slot's buildings (the camera flies to the place first); otherwise, or once the player skips, it offers
// every free building whose place is still empty. It charges through its items and rebuilds after each
// build.
class CityBuildUi : public engine::Component {
public:
    ENGINE_COMPONENT(CityBuildUi)

    using BuildPhase = data::Building::BuildPhase;

    void Init(CityUi& ui);
    void Show();
    void Hide();
    void RefreshType();
    // True when the press built the record (build), or for a selection.
    bool OnClick(CityBuildItemUi& item, const data::Building& record, bool build);
    void OnClickDeSelect();
    void OnClickClose();
    void OnClickZoom();
    void OnClickSkip();

    BuildPhase Type() const { return _type; }
    int Place() const { return _place; }
    const std::vector<engine::Ref<CityBuildItemUi>>& Items() const { return _items; }
    const data::Building* Selected() const { return _selected; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_buildingPrefab", &CityBuildUi::_buildingPrefab)
            .Field("_container", &CityBuildUi::_container)
            .Field("_root", &CityBuildUi::_root)
            .Field("_freeLabel", &CityBuildUi::_freeLabel)
            .Field("_continueButton", &CityBuildUi::_continueButton)
            .Field("_closeButton", &CityBuildUi::_closeButton)
            .Field("_skipButton", &CityBuildUi::_skipButton)
            .Field("_mapDragHandler", &CityBuildUi::_mapDragHandler)
            .Field("_scroll", &CityBuildUi::_scroll);
    }

private:
    void Awake() override;
    void Start() override;
    LevelMasterCity* Master() const;
    void RevealNewStage();

    std::shared_ptr<const engine::Template> _buildingPrefab;
    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::GameObject> _freeLabel;
    engine::Ref<ClickTweenerPlayUi> _continueButton;
    engine::Ref<ClickTweenerPlayUi> _closeButton;
    engine::Ref<ClickTweenerPlayUi> _skipButton;
    engine::Ref<MapDragHandler> _mapDragHandler;
    engine::Ref<engine::ScrollRect> _scroll;

    engine::Ref<CityUi> _ui;
    std::vector<engine::Ref<CityBuildItemUi>> _items;
    const data::Building* _selected = nullptr;
    bool _show = false;
    BuildPhase _type = BuildPhase::Free;
    int _place = 0;
    bool _skip = false;
    engine::Subscription _continueClick, _closeClick, _skipClick, _mapClick;
};

}  // namespace game
