/*
 * Runs two windows of the city: one chooses which kids live in a building, the other shows the
 * whole kid catalogue. ShowSettle makes one cloud per room and starts a routine that adds the
 * candidate tiles; a press on a tile goes to PlaceKidOn, which changes only the clouds, the tiles
 * and the settle button. The profile is written in OnClickSettle, from what the clouds hold at
 * that moment. Both windows hide the build menu and hold the camera while open, and bring the menu
 * back on closing.
 */
#include "game/city/CityBuildSettlerUi.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/city/Building.h"
#include "game/city/CityBuildCollectionItem.h"
#include "game/city/CityBuildSettlerCloudItem.h"
#include "game/city/CityBuildSettlerItem.h"
#include "game/city/CityBuildUi.h"
#include "game/city/CityUi.h"
#include "game/city/LevelMasterCity.h"
#include "game/core/GameMaster.h"
#include "game/core/Utils.h"
#include "game/core/data/DataBase.h"
#include "game/services/AudioManager.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CityBuildSettlerUi);

namespace {

Profile& GetProfile() {
    return GameMaster::Instance()->GetProfile();
}

const data::Couples* CouplesData() {
    auto* db = GameMaster::Instance()->Data();
    return db ? db->LoadData<data::Couples>() : nullptr;
}

const data::Couple* CoupleOf(const std::string& id) {
    const data::Couples* couples = CouplesData();
    return couples ? couples->GetCoupleById(id) : nullptr;
}

void Play(const char* sound) {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(sound);
}

// Items of the two lists pop in: a little small, a little big, then their size.
void PopIn(engine::Transform& t) {
    t.SetLocalScale({0.9f, 0.9f, 1.f});
    engine::DOSequence()
        .Append(engine::DOScale(t, 1.1f, 0.2f))
        .Append(engine::DOScale(t, 1.f, 0.2f))
        .SetTarget(t);
}

}  // namespace

void CityBuildSettlerUi::Awake() {
    if (_settleClick) _settleSub = _settleClick->OnClick.Subscribe([this] { OnClickSettle(); });
    if (_collectionButton)
        _collectionSub = _collectionButton->OnClick.Subscribe([this] { OnClickShowCollections(); });
    if (_closeCollectionButton)
        _closeCollectionSub = _closeCollectionButton->OnClick.Subscribe([this] { OnClickCloseCollection(); });
}

void CityBuildSettlerUi::Start() {
    // The badge counts the kids the collection shows: a saved kid of no couple in the catalogue has no tile.
    const data::Couples* couples = CouplesData();
    // has_value() adds 1 or 0: kids saved for couples A and C out of A, B and C give a badge of 2.
    int shown = 0;
    if (couples)
        for (const auto& couple : couples->CoupleList())
            shown += GetProfile().GetKid(couple.Id()).has_value();
    if (_kidCounterTitle) _kidCounterTitle->SetText(std::to_string(shown));
}

LevelMasterCity* CityBuildSettlerUi::Master() const {
    if (_cityUi && _cityUi->Master()) return _cityUi->Master();
    return LevelMasterCity::Instance();
}

float CityBuildSettlerUi::SettleButtonAlpha() const {
    return _settleButton ? _settleButton->Alpha() : 1.f;
}

void CityBuildSettlerUi::ShowCityUi(bool show) {
    if (_cityUi) _cityUi->ShowHide(show);
    if (_collectionButton) _collectionButton->gameObject().SetActive(show);
}

// Opens the window for one building. Old references are dropped and old tiles cleared before new
// ones are made, so PlaceKidOn and OnClickSettle work on this building's rooms alone.
void CityBuildSettlerUi::ShowSettle(Building& building) {
    ShowCityUi(false);
    if (_settleButton) _settleButton->SetAlpha(0.5f);
    _cloudItems.clear();
    _items.clear();
    LevelMasterCity* master = Master();
    if (master) {
        master->DisableCamera(true);
        master->MoveCamera(building.transform().Position() + engine::Vector3{0.f, -4.f, 0.f});
    }
    if (_cityBuildUi) _cityBuildUi->Hide();
    if (_settleWindow) _settleWindow->SetActive(true);
    _building = &building;
    if (_settleScroll) ClearList(_settleScroll->transform());
    if (_settleCloudContainer) ClearList(*_settleCloudContainer);

    const data::Building* record = building.Data();
    // Without a record the capacity is 0, so no cloud is made and the early exit below closes the
    // window.
    int place = record ? record->Place() : -1;
    int capacity = record ? record->Capacity() : 0;
    std::vector<const Profile::Kid*> residents;
    for (const auto& kid : GetProfile().GetKids())
        if (kid.Place == place) residents.push_back(&kid);
    // Present residents fill the first rooms and the rest start empty: capacity 3 with one
    // resident gives one filled cloud and two empty ones.
    for (int i = 0; i < capacity; ++i)
        CreateCloudKid(size_t(i) < residents.size() ? residents[size_t(i)] : nullptr);
    if (_cloudItems.empty()) {
        // A building without rooms has nobody to choose: the window closes at once.
        if (_settleWindow) _settleWindow->SetActive(false);
        _building = nullptr;
        ShowCityUi(true);
        // Closing the collection also rebuilds and shows the build menu hidden above and frees the
        // camera, which is why it is called here though no collection was opened.
        OnClickCloseCollection();
        return;
    }
    // A fill still running for an earlier building would add its candidates to the freshly cleared
    // list.
    StopRoutine(_candidateFill);
    _candidateFill = StartRoutine(FillCandidates(place));
    if (_settleCloudRoot) {
        engine::Transform& root = *_settleCloudRoot;
        // The float loops without end (SetLoops(-1)), so an earlier one is killed before a new one
        // starts; OnClickSettle kills it on closing.
        engine::Tween::Kill(root);
        engine::DOLocalMoveY(root, root.LocalPosition().y - 50.f, 3.f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (_settleCloudTitle) _settleCloudTitle->SetText("Select " + std::to_string(capacity) + " kids");
}

void CityBuildSettlerUi::CreateCloudKid(const Profile::Kid* kid) {
    const data::Couple* couple = kid ? CoupleOf(kid->Id) : nullptr;
    if (!_settleCloudItem || !_settleCloudContainer) return;
    engine::GameObject* copy = engine::Instantiate(_settleCloudItem, _settleCloudContainer.Get());
    auto* cloud = copy ? copy->GetComponent<CityBuildSettlerCloudItem>() : nullptr;
    if (!cloud) return;
    cloud->Init(kid ? std::optional<Profile::Kid>(*kid) : std::nullopt, couple);
    _cloudItems.emplace_back(cloud);
}

engine::Routine CityBuildSettlerUi::FillCandidates(int place) {
    // The routine sleeps between kids, so it walks its own copy of the list; a change to the
    // profile meanwhile cannot disturb the loop.
    const KidList kids = GetProfile().GetKids();
    for (const auto& kid : kids) {
        const data::Couple* couple = CoupleOf(kid.Id);
        if ((kid.Place == -1 || kid.Place == place) && couple && _settleItem && _settleScroll) {
            engine::GameObject* copy = engine::Instantiate(_settleItem, &_settleScroll->transform());
            if (auto* item = copy ? copy->GetComponent<CityBuildSettlerItem>() : nullptr) {
                engine::Ref<CityBuildSettlerUi> self = this;
                item->Init(kid, couple, [self](const Profile::Kid& k) {
                    if (self) self->OnClickSettleKid(k);
                });
                _items.emplace_back(item);
                PopIn(item->transform());
                FitRowAndScrollLeft(*_settleScroll);
            }
        }
        co_await engine::Wait(0.05f);
    }
}

void CityBuildSettlerUi::OnClickSettleKid(const Profile::Kid& kid) {
    PlaceKidOn(kid.Id);
}

// Toggles a kid in the rooms, then works out the tiles and the settle button again from the
// clouds. Nothing is saved here, so the homeless count below is still the one from before the
// choice.
void CityBuildSettlerUi::PlaceKidOn(const std::string& kidId) {
    if (!_building || !_building->Data()) return;
    std::optional<Profile::Kid> kid = GetProfile().GetKid(kidId);
    if (!kid) return;
    const data::Couple* couple = CoupleOf(kidId);
    if (!couple || !engine::Resources::Exists(couple->GetChild3D())) return;
    const data::Building& record = *_building->Data();
    if (record.Place() == -1) return;

    auto holds = [&kidId](const engine::Ref<CityBuildSettlerCloudItem>& c) {
        return c && c->Kid() && c->Kid()->Id == kidId;
    };
    auto held = std::find_if(_cloudItems.begin(), _cloudItems.end(), holds);
    if (held != _cloudItems.end()) {
        (*held)->Clear();
    } else {
        auto isEmpty = [](const engine::Ref<CityBuildSettlerCloudItem>& c) { return c && !c->Kid(); };
        // With every room taken, the last one is emptied for the newcomer: rooms A, B and a press
        // on C end as A, C.
        if (std::none_of(_cloudItems.begin(), _cloudItems.end(), isEmpty) && !_cloudItems.empty() &&
            _cloudItems.back())
            _cloudItems.back()->Clear();
        auto empty = std::find_if(_cloudItems.begin(), _cloudItems.end(), isEmpty);
        if (empty != _cloudItems.end()) (*empty)->Init(kid, couple);
    }

    int heldCount = 0;
    for (const auto& item : _items)
        if (item) item->SetSelect(false);
    for (const auto& cloud : _cloudItems) {
        if (!cloud || !cloud->Kid()) continue;
        ++heldCount;
        for (const auto& item : _items)
            if (item && item->Kid() && item->Kid()->Id == cloud->Kid()->Id) item->SetSelect(true);
    }
    // The choice is complete when the rooms are full or hold at least as many kids as are saved as
    // homeless (Place -1): with capacity 4 and 2 homeless, 2 held kids are enough.
    int homeless = 0;
    for (const auto& k : GetProfile().GetKids())
        homeless += k.Place == -1;
    bool complete = heldCount >= record.Capacity() || heldCount >= homeless;
    if (_settleButton) _settleButton->SetAlpha(complete ? 1.f : 0.5f);
    for (const auto& item : _items)
        if (item) item->SetUnAble(!complete || item->IsSelected());
}

void CityBuildSettlerUi::OnClickSettle() {
    if (!_building || !_building->Data()) return;
    if (_settleCloudRoot) engine::Tween::Kill(*_settleCloudRoot);
    if (_settleWindow) _settleWindow->SetActive(false);
    int place = _building->Data()->Place();
    Profile& profile = GetProfile();
    // Works on a copy of the list and writes it back in one go. This building's residents are
    // first made homeless, then the kids in the clouds get the place, so a kid taken out of its
    // cloud ends with Place -1.
    KidList kids = profile.GetKids();
    for (auto& kid : kids)
        if (kid.Place == place) kid.Place = -1;
    for (const auto& cloud : _cloudItems) {
        if (!cloud || !cloud->Kid()) continue;
        for (auto& kid : kids)
            if (kid.Id == cloud->Kid()->Id) kid.Place = place;
    }
    profile.Set(ProfileVariableType::Kinds, kids, true);
    engine::Ref<Building> building = _building;
    // Settle runs after the profile is written, and for each kid now living here, including
    // residents who stayed.
    for (const auto& kid : kids)
        if (kid.Place == place && building) building->Settle(kid.Id);
    _cloudItems.clear();
    _building = nullptr;
    if (LevelMasterCity* master = Master()) master->DisableCamera(false);
    ShowCityUi(true);
    Play("BuildAppear");
    if (_cityBuildUi) _cityBuildUi->OnClickDeSelect();
}

void CityBuildSettlerUi::OnClickShowCollections() {
    Play("ButtonClick");
    if (LevelMasterCity* master = Master()) master->DisableCamera(true);
    if (_cityBuildUi) _cityBuildUi->Hide();
    if (_collectionWindow) _collectionWindow->SetActive(true);
    if (_collectionScroll) ClearList(*_collectionScroll);
    StopRoutine(_collectionFill);
    _collectionFill = StartRoutine(FillCollection());
}

// Walks the whole catalogue, owned or not; a couple without a saved kid passes an empty optional
// to its tile. The profile is asked at each step, so a kid gained during the fill shows if its
// tile is still to come.
engine::Routine CityBuildSettlerUi::FillCollection() {
    const data::Couples* couples = CouplesData();
    if (!couples) co_return;
    for (const auto& couple : couples->CoupleList()) {
        std::optional<Profile::Kid> kid = GetProfile().GetKid(couple.Id());
        if (_collectionItem && _collectionScroll) {
            engine::GameObject* copy = engine::Instantiate(_collectionItem, _collectionScroll.Get());
            if (auto* item = copy ? copy->GetComponent<CityBuildCollectionItem>() : nullptr) {
                PopIn(item->transform());
                item->Init(kid, &couple);
            }
        }
        co_await engine::Wait(0.05f);
    }
}

void CityBuildSettlerUi::OnClickCloseCollection() {
    if (_cityBuildUi && _cityUi) {
        // Init must come before Show: it resets _show, without which Show could return before
        // revealing the new items.
        _cityBuildUi->Init(*_cityUi);
        _cityBuildUi->Show();
    }
    if (_collectionWindow) _collectionWindow->SetActive(false);
    if (LevelMasterCity* master = Master()) master->DisableCamera(false);
}

}  // namespace game
