/*
 * Subscribes to the hit event of the archer's bow at start and destroys the tutorial objects when
 * it fires.
 */
#include "game/ui/TutorialHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/level/Bow.h"
#include "game/level/Cupidon.h"

namespace game {

Cupidon* TutorialHelper::GetCupidon() const {
    return _cupidon.Get();
}

void TutorialHelper::Start() {
    if (!_cupidon) _cupidon = engine::FindObjectOfType<Cupidon>();
    Bow* bow = _cupidon ? _cupidon->GetBow() : nullptr;
    if (bow) _hit = bow->OnHitTriggerEvent.Subscribe([this](engine::Collider2D&) { OnHit(); });
}

void TutorialHelper::OnHit() {
    // Later hits arrive here too, so each reference is tested in case it is unset or already gone.
    if (_tutorial) engine::Destroy(_tutorial.Get());
    if (_destroyExtra) engine::Destroy(_destroyExtra.Get());
}

}  // namespace game
