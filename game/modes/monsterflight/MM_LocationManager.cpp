/*
 * Takes the flight from earth to space and back. A shot of high power passes Check, which hands
 * the arrow to the space component; its routines then call ActivateSpaceLocation and, at the end
 * of the climb, DeactivateSpaceLocation.
 */
#include "game/modes/monsterflight/MM_LocationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Fog.h"
#include "game/modes/monsterflight/MM_Arrow.h"
#include "game/modes/monsterflight/MM_Bow.h"
#include "game/modes/monsterflight/MM_Camera.h"
#include "game/modes/monsterflight/MM_Space.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_LocationManager);

void MM_LocationManager::OnEnable() {
    if (bow) _fire = bow->OnFireEvent.Subscribe([this](MM_Arrow& arrow) { Check(arrow); });
}

void MM_LocationManager::OnDisable() {
    _fire = {};
}

void MM_LocationManager::Check(MM_Arrow& arrow) {
    if (!bow || !bow->PowerIsHigh() || !_space) return;
    // Kept here for DeactivateSpaceLocation to restore on the return to earth.
    if (engine::Camera* camera = engine::Camera::Main()) _lastBackgroundColor = camera->BackgroundColor();
    _arrow = &arrow;
    // Switched on before Follow, which starts a routine on it.
    _space->gameObject().SetActive(true);
    _space->Follow(arrow);
}

void MM_LocationManager::ActivateSpaceLocation() {
    engine::Fog::SetEnabled(false);
    // The earth is moved far down instead of being switched off, and the return puts it at the
    // origin.
    if (_earth) _earth->transform().SetPosition({0.f, EarthAway, 0.f});
    if (_space) _space->ShowLocation();
    Location = Locations::Space;
}

void MM_LocationManager::DeactivateSpaceLocation() {
    engine::Fog::SetEnabled(true);
    if (_space) _space->HideLocation();
    if (engine::Camera* camera = engine::Camera::Main()) camera->SetBackgroundColor(_lastBackgroundColor);
    if (MM_Camera* rig = MM_Camera::Instance()) rig->CanLookAtHorizon = true;
    if (_earth) _earth->transform().SetPosition({0.f, 0.f, 0.f});
    Location = Locations::Earth;
}

}  // namespace game
