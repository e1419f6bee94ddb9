/*
 * Builds and runs the menu of buildings that may go up next. RefreshType decides between two
 * modes: NewStage offers the buildings of one place, taken from the build queue, and Free offers
 * the records of the free phase. Init makes the items for that mode and Show reveals them, so a
 * refresh is the pair Init then Show. Item presses come back to OnClick, which selects or builds,
 * and OnClickDeSelect drops the choice and rebuilds the menu from the current state.
 */
#include "game/city/CityBuildUi.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/city/BuildPlace.h"
#include "game/city/Building.h"
#include "game/city/CityBuildItemUi.h"
#include "game/city/CityUi.h"
#include "game/city/LevelMasterCity.h"
#include "game/city/MapDragHandler.h"
#include "game/core/GameMaster.h"
#include "game/core/data/DataBase.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CityBuildUi);

namespace {

// The static empty list lets the function return a valid reference even when there is no data.
const std::vector<data::Building>& Records() {
    static const std::vector<data::Building> none;
    auto* db = GameMaster::Instance()->Data();
    const data::Buildings* buildings = db ? db->LoadData<data::Buildings>() : nullptr;
    return buildings ? buildings->BuildingList() : none;
}

bool AnyHomelessKid() {
    for (const auto& kid : GameMaster::Instance()->GetProfile().GetKids())
        if (kid.Place == -1) return true;
    return false;
}

}  // namespace

void CityBuildUi::Awake() {
    if (_continueButton)
        _continueClick = _continueButton->OnClick.Subscribe([this] {
            if (_ui) _ui->Exit();
        });
    if (_closeButton) _closeClick = _closeButton->OnClick.Subscribe([this] { OnClickClose(); });
    if (_skipButton) _skipClick = _skipButton->OnClick.Subscribe([this] { OnClickSkip(); });
}

void CityBuildUi::Start() {
    if (_mapDragHandler) _mapClick = _mapDragHandler->OnClickEvent.Subscribe([this] { OnClickZoom(); });
}

LevelMasterCity* CityBuildUi::Master() const {
    if (_ui && _ui->Master()) return _ui->Master();
    return LevelMasterCity::Instance();
}

// Takes the first record whose Queue is the next one due. A queue of -1, no matching record or an
// earlier skip all give Free; _place then keeps its old value, so it counts only in NewStage.
void CityBuildUi::RefreshType() {
    int p = GameMaster::GetNextBuildQueue();
    const data::Building* r = nullptr;
    for (const auto& record : Records())
        if (record.Queue() == p) {
            r = &record;
            break;
        }
    if (p == -1 || !r || _skip) {
        _type = BuildPhase::Free;
        return;
    }
    _type = BuildPhase::NewStage;
    _place = r->Place();
}

void CityBuildUi::Init(CityUi& ui) {
    _items.clear();
    _ui = &ui;
    ShowObject(_root, true);
    if (_container) ClearList(_container->transform());
    // Show reveals the items only while this is false, so an Init needs a Show after it.
    _show = false;
    RefreshType();
    LevelMasterCity* master = Master();
    engine::Ref<CityBuildUi> self = this;
    for (const auto& record : Records()) {
        if (record.Phase() != _type) continue;
        if (_type == BuildPhase::NewStage && record.Place() != _place) continue;
        if (master && master->IsBusy(record.Place())) continue;
        if (!_buildingPrefab || !_container) break;
        engine::GameObject* copy = engine::Instantiate(_buildingPrefab, &_container->transform());
        auto* item = copy ? copy->GetComponent<CityBuildItemUi>() : nullptr;
        if (!item) continue;
        // If the menu is gone the answer is false, which tells the item that nothing was built and
        // no gold is due.
        item->Init(record, [self](CityBuildItemUi& i, const data::Building& b, bool build) {
            return self && self->OnClick(i, b, build);
        });
        _items.emplace_back(item);
    }
    if (_container) FitRowAndScrollLeft(*_container);
    ShowObject(_continueButton, false);
    ShowObject(_closeButton, false);
    ShowObject(_freeLabel, false);
    if (_type == BuildPhase::NewStage && master) master->DisableCamera(true);
    ShowObject(_scroll, !_items.empty());
}

void CityBuildUi::Show() {
    ShowObject(_root, true);
    // Hide leaves _show set, so a Show after a bare Hide turns the root on again and skips the
    // reveal.
    if (_show) return;
    _show = true;
    if (_type == BuildPhase::Free) {
        ShowObject(_freeLabel, !_items.empty());  // nothing left to choose: no call to choose
        ShowObject(_continueButton, true);
        ShowObject(_closeButton, true);
        ShowObject(_skipButton, false);
        for (size_t i = 0; i < _items.size(); ++i)
            if (_items[i]) _items[i]->ShowFree(0.1f * float(i));
    } else if (LevelMasterCity* master = Master()) {
        engine::Ref<CityBuildUi> self = this;
        master->SelectBuildPlace(_place, [self] {
            if (self) self->RevealNewStage();
        });
    }
    if (_container) FitRowAndScrollLeft(*_container);
}

// The slot's buildings appear once the camera has reached their place.
void CityBuildUi::RevealNewStage() {
    ShowObject(_freeLabel, !_items.empty());
    for (const auto& item : _items)
        if (item) item->ShowNewStages();
}

void CityBuildUi::Hide() {
    ShowObject(_root, false);
}

bool CityBuildUi::OnClick(CityBuildItemUi& item, const data::Building& record, bool build) {
    LevelMasterCity* master = Master();
    if (!master) return false;
    master->ClearFakes();
    _selected = &record;
    if (!build) {
        for (const auto& i : _items)
            if (i) i->DeSelect();
        item.Select();
        item.ActivateBuy();
        master->SelectBuildPlace(record, {});
        return false;
    }
    // A place built on since the menu was made is not built again (and its price is not taken).
    if (master->IsBusy(record.Place())) {
        OnClickDeSelect();
        return false;
    }
    // Building ends the slot's choice. The settle path below returns without Init, so the mode is
    // changed here rather than left to RefreshType.
    if (_type == BuildPhase::NewStage) _type = BuildPhase::Free;
    master->BuildAndSaveStage(record);
    BuildPlace* place = master->FindPlace(record.Place());
    game::Building* standing = place ? place->GetBuilding() : nullptr;
    // With a homeless kid about and rooms in the new building, the building is handed to the level
    // master as if clicked, and the menu is not rebuilt here.
    if (AnyHomelessKid() && record.Capacity() > 0 && standing) {
        master->ClickBuiding(*standing);
        return true;
    }
    OnClickDeSelect();
    return true;
}

// The place is released before _selected is cleared, as its number comes from there. Init then
// picks the mode anew and leaves out places that have become busy.
void CityBuildUi::OnClickDeSelect() {
    LevelMasterCity* master = Master();
    if (_selected && master) master->DeSelectBuildPlace(_selected->Place());
    _selected = nullptr;
    if (master) master->ClearFakes();
    if (!_ui) return;
    Init(*_ui);
    Show();
}

// The cross folds the menu away to show the whole town; a tap on the town brings it back.
void CityBuildUi::OnClickClose() {
    // The deselection runs first because its Init and Show can turn these objects on again, which
    // would undo the hiding below.
    OnClickDeSelect();
    ShowObject(_scroll, false);
    ShowObject(_freeLabel, false);
    ShowObject(_closeButton, false);
}

void CityBuildUi::OnClickZoom() {
    if (_type == BuildPhase::Free) OnClickDeSelect();
}

void CityBuildUi::OnClickSkip() {
    LevelMasterCity* master = Master();
    if (GamePhase::Get(GameMaster::Instance()->GetProfile()).Current == GamePhase::PhaseType::Building) {
        if (master) master->Exit();
        return;
    }
    // Leaving the slot's choice frees the camera again, as a deselection does.
    if (_type == BuildPhase::NewStage && master) master->DeSelectBuildPlace(_place);
    // From here on RefreshType gives Free whatever the queue holds, so the rebuilt menu offers the
    // free buildings.
    _skip = true;
    GameMaster::SendEvent("skip_building");
    if (!_ui) return;
    Init(*_ui);
    Show();
}

}  // namespace game
