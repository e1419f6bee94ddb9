/*
 * Declares the UI that settles kids into a finished building and shows the kid collection. Callers
 * enter through ShowSettle; the choice in progress then lives in _building, _cloudItems and _items
 * until OnClickSettle writes it to the profile. The clouds are the source of truth for who is
 * chosen, and the tiles only mirror them. Two routines fill the lists over time, each with a
 * handle so that reopening a window can stop the earlier fill.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/city/ICitySettleUi.h"
#include "game/core/Profile.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Building;
class CityBuildCollectionItem;
class CityBuildSettlerCloudItem;
class CityBuildSettlerItem;
class CityBuildUi;
class CityUi;
class ClickTweenerPlayUi;
class LevelMasterCity;

// The settle window, where the player chooses which kids move into a building (one cloud per room, the
// homeless kids and the residents below), and the collection window with every kid of the catalogue.
class CityBuildSettlerUi : public engine::Component, public ICitySettleUi {
public:
    ENGINE_COMPONENT(CityBuildSettlerUi)

    void ShowSettle(Building& building) override;
    // Adds the kid to a cloud, or removes it if it is already in one; a tile press ends up here
    // too.
    void PlaceKidOn(const std::string& kidId);
    void OnClickSettleKid(const Profile::Kid& kid);
    void OnClickSettle();
    void OnClickShowCollections();
    void OnClickCloseCollection();

    // Null while no building is being settled, including after OnClickSettle.
    Building* SettledBuilding() const { return _building.Get(); }
    // In room order; the entries remain while the choice changes and only their kids differ.
    // Cleared by OnClickSettle.
    const std::vector<engine::Ref<CityBuildSettlerCloudItem>>& Clouds() const { return _cloudItems; }
    // Grows while the candidate routine runs, so just after ShowSettle it may not yet hold every
    // candidate.
    const std::vector<engine::Ref<CityBuildSettlerItem>>& Candidates() const { return _items; }
    // 1 when the choice is complete and 0.5 before that; also 1 if no button group is set.
    float SettleButtonAlpha() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_settleWindow", &CityBuildSettlerUi::_settleWindow)
            .Field("_settleScroll", &CityBuildSettlerUi::_settleScroll)
            .Field("_settleItem", &CityBuildSettlerUi::_settleItem)
            .Field("_settleButton", &CityBuildSettlerUi::_settleButton)
            .Field("_settleClick", &CityBuildSettlerUi::_settleClick)
            .Field("_settleCloudRoot", &CityBuildSettlerUi::_settleCloudRoot)
            .Field("_settleCloudContainer", &CityBuildSettlerUi::_settleCloudContainer)
            .Field("_settleCloudTitle", &CityBuildSettlerUi::_settleCloudTitle)
            .Field("_settleCloudItem", &CityBuildSettlerUi::_settleCloudItem)
            .Field("_collectionButton", &CityBuildSettlerUi::_collectionButton)
            .Field("_collectionWindow", &CityBuildSettlerUi::_collectionWindow)
            .Field("_collectionScroll", &CityBuildSettlerUi::_collectionScroll)
            .Field("_collectionItem", &CityBuildSettlerUi::_collectionItem)
            .Field("_closeCollectionButton", &CityBuildSettlerUi::_closeCollectionButton)
            .Field("_kidCounterTitle", &CityBuildSettlerUi::_kidCounterTitle)
            .Field("_cityBuildUi", &CityBuildSettlerUi::_cityBuildUi)
            .Field("_cityUi", &CityBuildSettlerUi::_cityUi);
    }

private:
    void Awake() override;
    void Start() override;
    LevelMasterCity* Master() const;
    // Null stands for an empty room.
    void CreateCloudKid(const Profile::Kid* kid);
    engine::Routine FillCandidates(int place);
    engine::Routine FillCollection();
    void ShowCityUi(bool show);

    engine::Ref<engine::GameObject> _settleWindow;
    engine::Ref<engine::RectTransform> _settleScroll;  // the candidates' list
    std::shared_ptr<const engine::Template> _settleItem;
    // Used only for the alpha; presses arrive through _settleClick.
    engine::Ref<engine::CanvasGroup> _settleButton;
    engine::Ref<ClickTweenerPlayUi> _settleClick;
    // Bobs up and down while the settle window is open; the tween is killed on settling.
    engine::Ref<engine::Transform> _settleCloudRoot;
    engine::Ref<engine::Transform> _settleCloudContainer;
    engine::Ref<engine::Text> _settleCloudTitle;
    std::shared_ptr<const engine::Template> _settleCloudItem;
    engine::Ref<ClickTweenerPlayUi> _collectionButton;
    engine::Ref<engine::GameObject> _collectionWindow;
    engine::Ref<engine::Transform> _collectionScroll;  // the collection's grid
    std::shared_ptr<const engine::Template> _collectionItem;
    engine::Ref<ClickTweenerPlayUi> _closeCollectionButton;
    engine::Ref<engine::Text> _kidCounterTitle;
    engine::Ref<CityBuildUi> _cityBuildUi;
    engine::Ref<CityUi> _cityUi;

    // Set by ShowSettle. PlaceKidOn and OnClickSettle do nothing while it is null.
    engine::Ref<Building> _building;
    std::vector<engine::Ref<CityBuildSettlerCloudItem>> _cloudItems;
    std::vector<engine::Ref<CityBuildSettlerItem>> _items;
    // Kept so that a new opening can stop the fill of the one before.
    engine::RoutineHandle _collectionFill;
    engine::RoutineHandle _candidateFill;
    engine::Subscription _settleSub, _collectionSub, _closeCollectionSub;
};

}  // namespace game
