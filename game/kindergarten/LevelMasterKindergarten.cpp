/*
 * Keeps the figures in the scene in step with the kids' spot numbers in the profile. Awake
 * collects the spots and the couples, Start numbers the spots and calls Init, and Init rebuilds
 * every figure from the profile. PlaceKidOn changes the profile first and then runs Init again, so
 * the profile stays the single source of what is shown. Taps pass through ClickPlace to the
 * event's subscribers.
 */
#include "game/kindergarten/LevelMasterKindergarten.h"

#include <exception>

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/GameMaster.h"
#include "game/core/SceneManager.h"
#include "game/core/SingleInstance.h"
#include "game/core/data/Couples.h"
#include "game/core/data/DataBase.h"
#include "game/kindergarten/KinderGartenPlace.h"
#include "game/services/ServiceProfile.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelMasterKindergarten);

namespace {

// What the kindergarten keeps per world across scene loads.
struct KindergartenState {
    std::string sceneComeFrom;
};

}  // namespace

// Returns a reference into the world's slot, so callers set the return scene by assigning to it.
std::string& LevelMasterKindergarten::SceneComeFrom() {
    return engine::World::Get().Slot<KindergartenState>().sceneComeFrom;
}

namespace {
using Single = SingleInstance<LevelMasterKindergarten>;
}

// Gives null while the application quits, so callers have to check the result.
LevelMasterKindergarten* LevelMasterKindergarten::Instance() {
    if (GameMaster::IsApplicationQuit()) return nullptr;
    return Single::InScene();
}

void LevelMasterKindergarten::Awake() {
    Single::Remember(nullptr);  // found on first ask
    GameMaster* root = GameMaster::Instance();
    if (root->Data()) _couples = root->Data()->LoadData<data::Couples>();
    // Must be filled before Start, which numbers the spots by their position in this list; the
    // profile stores those numbers.
    _kidsPlaces = engine::World::Get().FindObjectsOfType<KinderGartenPlace>();
}

void LevelMasterKindergarten::OnDestroy() {
    Single::Forget(this);
}

void LevelMasterKindergarten::Start() {
    for (size_t i = 0; i < _kidsPlaces.size(); ++i)
        _kidsPlaces[i]->Init(*this, int(i));
    if (_exitButton) _exit = _exitButton->OnClick.Subscribe([this] { Exit(); });
    Init();
}

// Clearing every spot first lets this run repeatedly: a kid that has moved leaves no figure on its
// old spot.
void LevelMasterKindergarten::Init() {
    for (KinderGartenPlace* place : _kidsPlaces)
        place->Clear();
    Profile* profile = ServiceProfile::Get();
    if (!profile || !_couples) return;
    // In list order, so of two kids on one spot the later one stands there.
    for (const Profile::Kid& kid : profile->GetKids()) {
        // Skips kids without a spot (-1) and numbers beyond the spots this scene has.
        if (kid.KindergartenPlace < 0 || size_t(kid.KindergartenPlace) >= _kidsPlaces.size()) continue;
        const data::Couple* couple = _couples->GetCoupleById(kid.Id);
        if (!couple) continue;
        if (auto figure = engine::Resources::Load(couple->GetChild3D()))
            _kidsPlaces[size_t(kid.KindergartenPlace)]->SetKid(kid, figure, _childScaleMultiplier);
    }
}

void LevelMasterKindergarten::PlaceKidOn(const std::string& kidId, int place) {
    Profile* profile = ServiceProfile::Get();
    if (!profile || !_couples || place < 0 || size_t(place) >= _kidsPlaces.size()) return;
    std::optional<Profile::Kid> kid = profile->GetKid(kidId);
    if (!kid) return;
    const data::Couple* couple = _couples->GetCoupleById(kidId);
    // A kid whose figure cannot be loaded is refused before anything changes, otherwise it would
    // hold a spot that looks empty.
    if (!couple || !engine::Resources::Exists(couple->GetChild3D())) return;
    KidList kids = profile->GetKids();
    // Vacate before assigning; the other way round would also clear the kid just placed. With A on
    // 2 and B on 0, moving B to 2 gives A -1 and B 2, and spot 0 becomes empty.
    for (Profile::Kid& k : kids)
        if (k.KindergartenPlace == place) k.KindergartenPlace = -1;
    for (Profile::Kid& k : kids)
        if (k.Id == kidId) k.KindergartenPlace = place;
    profile->Set(ProfileVariableType::Kinds, kids);
    Init();
}

void LevelMasterKindergarten::ClickPlace(KinderGartenPlace& place) {
    if (!IsDisablePlaceClick) OnClickPlaceEvent.Invoke(place);
}

void LevelMasterKindergarten::Exit() {
    SceneManager* scenes = SceneManager::Instance();
    if (!scenes) return;
    if (!SceneComeFrom().empty()) {
        scenes->LoadScene(SceneComeFrom());
        return;
    }
    // If the meta loop cannot go on and throws, the first scene is loaded so the player can still
    // leave.
    try {
        scenes->ContinuePhase();
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Str("Kindergarten: ", e.what()));
        scenes->LoadFirst();
    }
}

}  // namespace game
