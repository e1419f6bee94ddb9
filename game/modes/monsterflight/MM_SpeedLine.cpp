#include "game/modes/monsterflight/MM_SpeedLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/modes/monsterflight/MM_SpeedLineSpawner.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_SpeedLine);

void MM_SpeedLine::Start() {
    transform().SetEulerAngles({270.f, 90.f, 0.f});
}

void MM_SpeedLine::OnEnable() {
    // Every showing ends by itself, so a reused line goes back to the spawner's spare ones too.
    StartRoutine(HideRoutine());
}

engine::Routine MM_SpeedLine::HideRoutine() {
    co_await engine::Wait(LifeTime);
    if (Spawner) Spawner->HideLines.push_back(this);
    gameObject().SetActive(false);
}

void MM_SpeedLine::Update() {
    transform().Translate({-Speed * engine::Time::DeltaTime(), 0.f, 0.f});
}

}  // namespace game
