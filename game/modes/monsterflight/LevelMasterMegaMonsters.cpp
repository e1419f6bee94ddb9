/*
 * Prepares the flight scene and links the bow to what follows its arrow. Awake sets gravity and
 * takes over the time scale, Start subscribes to the bow, and OnDestroy gives the time scale back.
 * A shot then reaches the camera and the ground through OnFire.
 */
#include "game/modes/monsterflight/LevelMasterMegaMonsters.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Physics3D.h"
#include "game/core/SingleInstance.h"
#include "game/modes/monsterflight/MM_Arrow.h"
#include "game/modes/monsterflight/MM_Bow.h"
#include "game/modes/monsterflight/MM_Camera.h"
#include "game/modes/monsterflight/MM_EndlessWorld.h"
#include "game/services/TimeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelMasterMegaMonsters);

LevelMasterMegaMonsters* LevelMasterMegaMonsters::Instance() {
    return SingleInstance<LevelMasterMegaMonsters>::InScene();
}

std::string& LevelMasterMegaMonsters::SceneComeFrom() {
    // A function-local static outlives the scene's controller, and callers get a reference they
    // can write through.
    static std::string from;
    return from;
}

void LevelMasterMegaMonsters::Awake() {
    engine::Physics3D::SetGravity(_gravity);
    // Every attempt starts at normal speed, whatever the last one left; the time manager keeps its
    // hands off the time scale until the scene goes.
    if (TimeManager* time = SingleInstance<TimeManager>::Known()) time->HandOver(true);
    MM_Arrow::SetSpeed(1.f);
}

void LevelMasterMegaMonsters::Start() {
    // Without a bow nothing is subscribed, so no shot reaches OnFire from here.
    if (!_bow) return;
    _fire = _bow->OnFireEvent.Subscribe([this](MM_Arrow& arrow) { OnFire(arrow); });
    _load = _bow->OnLoadEvent.Subscribe([this](MM_Arrow& arrow) { OnLoad(arrow); });
}

void LevelMasterMegaMonsters::OnDestroy() {
    // Speed returns to 1 before the time manager takes over again, the reverse of the order in
    // Awake.
    MM_Arrow::SetSpeed(1.f);
    if (TimeManager* time = SingleInstance<TimeManager>::Known()) time->HandOver(false);
}

void LevelMasterMegaMonsters::OnFire(MM_Arrow& arrow) {
    if (_camera) _camera->Fallow(arrow);
    if (_ground) _ground->TrackArrow(&arrow.transform());
}

}  // namespace game
