/*
 * Turns the first arrow touch into a single blast that kills nearby zombies, then removes the
 * barrel. Touches arrive through the subscription made in Awake and dropped in OnDestroy.
 */
#include "game/zombie/BarrelZS.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/level/LevelObjectSupport.h"
#include "game/zombie/ArrowEdgeReceiverZS.h"
#include "game/zombie/ZombieZS.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BarrelZS);

void BarrelZS::Awake() {
    if (_receiver) _onArrow = _receiver->OnArrow.Subscribe([this](Arrow* arrow) { OnArrow(arrow); });
}

void BarrelZS::OnDestroy() {
    _onArrow.Reset();
}

void BarrelZS::OnArrow(Arrow* arrow) {
    if (!arrow) {
        engine::Log::Info("No collider");
        return;
    }
    // Several arrows may touch it in one step: it blows up once.
    if (_blown) return;
    // Set before the deaths run, so a touch raised by one of them cannot start a second blast.
    _blown = true;
    engine::Vector3 at = transform().Position();
    // Copied: a death may change the list.
    std::vector<ZombieZS*> zombies = ZombieZS::InArena();
    // The limit is strict: with a radius of 4, a zombie at 3.9 dies and one at exactly 4 lives.
    for (ZombieZS* zombie : zombies)
        if (!zombie->IsBig() && engine::Vector3::Distance(zombie->BodyPosition(), at) < BlastRadius)
            zombie->Death();
    if (_boomEffect)
        if (engine::GameObject* boom = engine::Instantiate(_boomEffect, at)) engine::Destroy(boom, 2.f);
    PlayLevelSound("barrel_explosion");
    engine::Destroy(&gameObject());
}

}  // namespace game
