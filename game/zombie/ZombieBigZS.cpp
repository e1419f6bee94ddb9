/*
 * Adapts the common zombie for the round's finale: more lives, a first second in which its rag
 * doll cannot be pushed, its own effect when the lives run out, and gold in several bursts.
 */
#include "game/zombie/ZombieBigZS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Animator.h"
#include "game/level/LevelObjectSupport.h"
#include "game/level/RagDoll.h"
#include "game/level/ScriptableAnimator.h"
#include "game/zombie/CustomSettingsZS.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ZombieBigZS);

void ZombieBigZS::Awake() {
    // The base set-up is called by hand, since this override replaces it.
    ZombieZS::Awake();
    for (auto* c : gameObject().GetComponentsInChildren<engine::Collider2D>(true))
        colliders.emplace_back(c);
    if (_ragDoll) _ragDoll->CanPush = false;
}

void ZombieBigZS::Update() {
    // Once past SteadyTime the timer rests, so CanPush is switched on a single time and not forced
    // again each frame.
    if (_lifeTime > SteadyTime) return;
    _lifeTime += engine::Time::DeltaTime();
    if (_lifeTime > SteadyTime && _ragDoll) _ragDoll->CanPush = true;
}

int ZombieBigZS::StartLife() const {
    // The default health of 6 gives 6 * 3 + 3 = 21; a health of 0 still leaves 3.
    return CustomSettingsZS::ZombieHealth() * 3 + 3;
}

void ZombieBigZS::OnLivesOut() {
    Spawn(_zombiePiecesEffect, BodyPosition(), 3.f);
}

void ZombieBigZS::DropMoney() {
    if (!BodyRigid) return;
    PlayLevelSound("money_explosion");
    for (int i = 0; i < Bursts; ++i) {
        // Each burst lands up to 2 units from the body on either axis.
        engine::Vector3 p = BodyPosition() + engine::Vector3{engine::Random::Range(-2.f, 2.f),
                                                             engine::Random::Range(-2.f, 2.f), 0.f};
        PayAt(p, 2.f);
    }
}

}  // namespace game
