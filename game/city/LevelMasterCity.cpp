/*
 * Brings the city back from the profile on waking, then carries out builds, previews, settling,
 * camera moves and the exit. Awake runs in a fixed order: load the records, collect the build
 * places, raise the stored buildings, house the kids, set the opening camera. Each step relies on
 * the ones before it. Later requests name a place by number and reach it through FindPlace. Real
 * builds requested from the interface are written to the profile's building list, while previews
 * and restored buildings leave it alone. Selecting a place locks the player's camera, and
 * deselecting it unlocks it.
 */
#include "game/city/LevelMasterCity.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/city/Citizen.h"
#include "game/city/WayPointController.h"
#include "game/core/GameMaster.h"
#include "game/core/SceneManager.h"
#include "game/core/SingleInstance.h"
#include "game/core/data/Couples.h"
#include "game/core/data/DataBase.h"
#include "game/services/AudioManager.h"
#include "game/services/ServiceProfile.h"

namespace game {

namespace {

// What the city keeps per world across scene loads.
struct CityState {
    bool cameFromHub = false;
};

}  // namespace

// Returns a reference into the world's slot, so a caller sets the flag by assigning to the result.
bool& LevelMasterCity::CameFromHub() {
    return engine::World::Get().Slot<CityState>().cameFromHub;
}

ENGINE_REGISTER_COMPONENT(LevelMasterCity);

namespace {
using Single = SingleInstance<LevelMasterCity>;
using Phase = GamePhase::PhaseType;
using Key = ProfileVariableType;

constexpr float kSettleEffectLife = 2.f;
constexpr float kCitizenScale = 0.3f;
// Where the first visit's camera starts, far out, before it glides to its zoomed-out place.
constexpr engine::Vector3 kOpeningZoom{0.f, 0.f, -130.f};

void PlaySound(const char* name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(name);
}

// Null while there is no GameMaster, so callers check the result before asking it for records.
data::DataBase* Data() {
    GameMaster* root = GameMaster::Instance();
    return root ? root->Data() : nullptr;
}
}  // namespace

// The quit check comes first, so no scene search runs while the application shuts down.
LevelMasterCity* LevelMasterCity::Instance() {
    if (GameMaster::IsApplicationQuit()) return nullptr;
    return Single::InScene();
}

void LevelMasterCity::Awake() {
    Single::Remember(this);
    if (data::DataBase* db = Data()) {
        db->LoadData<data::Couples>();
        db->LoadData<data::Buildings>();
    }
    if (_wayPointController) _wayPointController->Init(this);
    _citizens.clear();
    // Has to be filled before any building is raised: Build looks its place up in this list and
    // raises nothing when the number isn't found.
    _buildPlaces = engine::World::Get().FindObjectsOfType<BuildPlace>(true);
    for (BuildPlace* place : _buildPlaces)
        place->Init(this);

    Profile* profile = ServiceProfile::Get();
    data::DataBase* db = Data();
    const data::Buildings* buildings = db ? db->GetData<data::Buildings>() : nullptr;
    if (profile && buildings) {
        // Ids without a record stay in the list: a later version of the game may know them again.
        StringList built = profile->Get<Key::Buildings>();
        // Passing false for fromUi keeps the restore from writing the profile list it is reading.
        for (const std::string& id : built)
            if (const data::Building* record = buildings->GetBuilding(id)) Build(*record, false);
    }
    if (profile) {
        KidList kids = profile->GetKids();
        for (const Profile::Kid& kid : kids) {
            // A Place of -1 marks a kid without a home. Any other number is matched against the
            // records of the buildings raised above: a kid with Place 3 goes into the first
            // building whose record has Place 3, and stays unsettled here if none stands.
            if (kid.Place == -1) continue;
            for (BuildPlace* place : _buildPlaces) {
                Building* building = place->GetBuilding();
                if (building && building->Data() && building->Data()->Place() == kid.Place) {
                    building->Settle(kid.Id);
                    break;
                }
            }
        }
    }
    // Without a profile, each visit counts as the first. The flag must be read here, before it is
    // set below, or the opening glide would never play.
    if (_camera && !(profile && profile->Get<Key::EnteredCity>())) {
        _camera->ZoomInstant(kOpeningZoom, false);
        _camera->ZoomOut(false);
    }
    if (profile) profile->Set(Key::EnteredCity, true);
}

void LevelMasterCity::Start() {
    if (auto* scenes = SceneManager::Instance()) scenes->StartPhase(Phase::Building);
}

void LevelMasterCity::OnDestroy() {
    Single::Forget(this);
    CameFromHub() = false;
}

// The list holds plain pointers, so IsAlive screens out places that have been destroyed since
// Awake.
BuildPlace* LevelMasterCity::FindPlace(int number) const {
    for (BuildPlace* place : _buildPlaces)
        if (place->IsAlive() && place->Number() == number) return place;
    return nullptr;
}

// The false handed to the place asks for a real building; BuildFake passes true for a preview.
// With fromUi the id also joins the profile list, at most once, so building the same record again
// adds no duplicate.
void LevelMasterCity::Build(const data::Building& b, bool fromUi) {
    if (BuildPlace* place = FindPlace(b.Place())) place->Build(b, false);
    if (!fromUi) return;
    Profile* profile = ServiceProfile::Get();
    if (!profile) return;
    // Gold is not touched here: the build menu charged it before it asked for the build.
    StringList built = profile->Get<Key::Buildings>();
    if (std::find(built.begin(), built.end(), b.Id()) == built.end()) built.push_back(b.Id());
    profile->Set(Key::Buildings, built, true);
}

void LevelMasterCity::BuildAndSaveStage(const data::Building& b) {
    Build(b, true);
    PlaySound("BuildAppear");
}

void LevelMasterCity::BuildFake(const data::Building& b) {
    if (BuildPlace* place = FindPlace(b.Place())) place->Build(b, true);
    PlaySound("BuildAppear");
}

void LevelMasterCity::ClearFakes() {
    for (BuildPlace* place : _buildPlaces)
        if (place->IsFake()) place->ClearFake();
}

// Moves the selection to one place and flies the camera there. The camera is disabled against
// player drags first, so the zoom and the move must both be forced to take effect. With the
// default offset, a place at (4, 0, 10) gives a pan target of (4, 0, 5). The callback waits for
// the arrival and is dropped if there is no camera.
void LevelMasterCity::SelectBuildPlace(int number, std::function<void()> onMoveDone) {
    CityCameraController* camera = _camera.Get();
    if (camera) camera->SetDisable(true);
    for (BuildPlace* place : _buildPlaces)
        place->DeSelect();
    BuildPlace* place = FindPlace(number);
    if (!place) return;
    place->Select();
    if (!camera) return;
    camera->ZoomIn(true);
    camera->Move(place->transform().Position() + _selectOffset, true);
    camera->OnMovePlaceDoneEvent.push_back(std::move(onMoveDone));
}

void LevelMasterCity::SelectBuildPlace(const data::Building& b, std::function<void()>) {
    const data::Building* record = &b;
    // The preview appears only once the camera arrives. By then the city may be gone, which the
    // reference detects; the record is held by plain pointer and must outlive the flight.
    engine::Ref<LevelMasterCity> self = this;
    SelectBuildPlace(b.Place(), [self, record] {
        if (self) self->BuildFake(*record);
    });
}

void LevelMasterCity::DeSelectBuildPlace(int number) {
    CityCameraController* camera = _camera.Get();
    if (camera) camera->SetDisable(false);
    if (BuildPlace* place = FindPlace(number)) place->DeSelect();
    if (camera) camera->ZoomOut(true);
}

// A preview does not make a place busy, so a place showing one still counts as free.
bool LevelMasterCity::IsBusy(int number) const {
    BuildPlace* place = FindPlace(number);
    return place && place->GetBuilding() && !place->IsFake();
}

void LevelMasterCity::ClickBuiding(Building& building) {
    Profile* profile = ServiceProfile::Get();
    if (!profile) return;
    const KidList& kids = profile->GetKids();
    // Opens nothing unless at least one kid is still homeless; an empty kid list ends here too.
    if (std::none_of(kids.begin(), kids.end(), [](const Profile::Kid& k) { return k.Place == -1; })) return;
    if (CityCameraController* camera = _camera.Get()) {
        camera->Move(building.transform().Position() + engine::Vector3{0.f, -4.f, 0.f}, 0.1f, true);
        camera->ZoomOut(true);
    }
    if (ICitySettleUi* settle = _settleUi.Get()) settle->ShowSettle(building);
}

// Does nothing for an id that has no couple record. The id is stored in the citizen, which is how
// a later call finds the one to replace.
void LevelMasterCity::CreateKid(const std::string& id, engine::Vector3 place) {
    data::DataBase* db = Data();
    const data::Couples* couples = db ? db->LoadData<data::Couples>() : nullptr;
    const data::Couple* couple = couples ? couples->GetCoupleById(id) : nullptr;
    if (!couple) return;
    // One citizen per kid: settling it again replaces the one that walks.
    for (auto it = _citizens.begin(); it != _citizens.end();) {
        Citizen* c = it->Get();
        if (!c) {
            it = _citizens.erase(it);
            continue;
        }
        if (c->Id == id) {
            // Deactivated first, so the old citizen is out of sight even if its destruction takes
            // effect later.
            c->gameObject().SetActive(false);
            engine::Destroy(&c->gameObject());
            it = _citizens.erase(it);
            continue;
        }
        ++it;
    }
    engine::GameObject* object = engine::Instantiate(_citizenPrefab, place);
    if (!object) return;
    object->transform().SetLocalScale(engine::Vector3::One() * kCitizenScale);
    object->transform().SetPosition(place);
    Citizen* citizen = object->GetComponent<Citizen>();
    // A prefab without a Citizen component gets one here, so Init always has a target.
    if (!citizen) citizen = object->AddComponent<Citizen>();
    citizen->Init(this, id, engine::Resources::Load(couple->GetChild3D()), _wayPointController.Get(), false);
    _citizens.push_back(citizen);
    if (_settleEffectPrefab)
        if (engine::GameObject* effect = engine::Instantiate(_settleEffectPrefab, place))
            engine::Destroy(effect, kSettleEffectLife);
}

void LevelMasterCity::MoveCamera(engine::Vector3 place) {
    if (CityCameraController* camera = _camera.Get()) camera->Move(place, 0.1f, true);
}

void LevelMasterCity::DisableCamera(bool b) {
    if (CityCameraController* camera = _camera.Get()) camera->SetDisable(b);
}

// Toggles between the two zoom levels. The requests are not forced, so they have no effect while
// the camera is disabled, for instance during a place selection.
void LevelMasterCity::Zoom() {
    CityCameraController* camera = _camera.Get();
    if (!camera) return;
    if (camera->IsZoomed)
        camera->ZoomOut(false);
    else
        camera->ZoomIn(false);
}

void LevelMasterCity::Exit() {
    auto* scenes = SceneManager::Instance();
    if (!scenes) return;
    scenes->CompletePhase(Phase::Building);
    scenes->ContinuePhase();
}

}  // namespace game
