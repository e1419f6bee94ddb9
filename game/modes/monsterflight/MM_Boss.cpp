/*
 * Runs the boss as one long routine: wait until an arrow is released, keep pace with it, sink the
 * fog once it has flown far enough, stand still and finally shut the chase down. PaceRoutine runs
 * beside it, sharing _arrowTransform and _offsetPosition, until the fog is down. The shutdown
 * stops the camera's following, the endless world's tracking and the speed lines, and sets the
 * flight speed back to 1.
 */
#include "game/modes/monsterflight/MM_Boss.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "game/modes/monsterflight/MM_Arrow.h"
#include "game/modes/monsterflight/MM_Bow.h"
#include "game/modes/monsterflight/MM_Camera.h"
#include "game/modes/monsterflight/MM_EndlessWorld.h"
#include "game/modes/monsterflight/MM_Monster.h"
#include "game/modes/monsterflight/MM_SpeedLineSpawner.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_Boss);

void MM_Boss::Start() {
    StartRoutine(BossRoutine());
}

void MM_Boss::ShowHit() {
    TintFirstSpriteRed(gameObject());
}

engine::Routine MM_Boss::PaceRoutine() {
    for (;;) {
        if (_arrowTransform) {
            engine::Vector3 p = transform().LocalPosition();
            // Only x follows the arrow: a boss that began at 500 with the arrow at 0 is at 1700
            // when the arrow reaches 1200.
            transform().SetLocalPosition({_arrowTransform->Position().x + _offsetPosition.x, p.y, p.z});
        }
        co_await engine::WaitFixedStep();
    }
}

engine::Routine MM_Boss::BossRoutine() {
    MM_Arrow* arrow = nullptr;
    for (;;) {
        MM_Bow* bow = engine::FindObjectOfType<MM_Bow>();
        arrow = bow ? bow->CurrentArrowReleased.Get() : nullptr;
        if (arrow) break;
        co_await engine::NextFrame();
    }
    _arrowTransform = &arrow->transform();
    _offsetPosition = transform().LocalPosition() - _arrowTransform->Position();
    startArrowPos = _arrowTransform->Position();
    _pace = StartRoutine(PaceRoutine());
    // Without the wait the pacing goes on and the boss is not revealed.
    if (!_useWaitArrow) co_return;
    while (_arrowTransform &&
           _arrowTransform->Position().x - startArrowPos.x < StopMovingAwayFromArrowDistance)
        co_await engine::WaitFixedStep();
    if (engine::Transform* fog = _fogTransform.Get()) {
        engine::Vector3 from = fog->LocalPosition(), to{from.x, -100.f, from.z};
        // The fog is a raw pointer held across co_await, so it is checked again on each pass.
        // Unscaled time makes this five real seconds whatever the flight speed.
        for (float t = 0.f; t < RevealTime && fog->IsAlive();) {
            t += engine::Time::UnscaledDeltaTime();
            fog->SetLocalPosition(engine::Vector3::Lerp(from, to, engine::mathf::Clamp01(t / RevealTime)));
            co_await engine::NextFrame();
        }
    }
    StopRoutine(_pace);
    _revealed = true;
    while (_arrowTransform &&
           _arrowTransform->Position().x > transform().LocalPosition().x + ChaseEndDistance)
        co_await engine::NextFrame();
    // The end of the chase.
    if (MM_Camera* rig = MM_Camera::Instance()) rig->StopFallow();
    if (auto* world = engine::FindObjectOfType<MM_EndlessWorld>()) world->StopTrackArrow();
    if (auto* lines = engine::FindObjectOfType<MM_SpeedLineSpawner>()) lines->StopSpawn();
    // Going through the arrow lets a dive in progress keep its factor and come back to 1 when it
    // ends.
    if (MM_Arrow* flying = _arrowTransform ? _arrowTransform->gameObject().GetComponent<MM_Arrow>() : nullptr)
        flying->SetBaseSpeed(1.f);
    else
        MM_Arrow::SetSpeed(1.f);
}

}  // namespace game
