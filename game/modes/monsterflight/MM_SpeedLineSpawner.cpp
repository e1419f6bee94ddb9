/*
 * Runs a pool of air streaks for one flight at a time. The bow's fire event leads to StartSpawn,
 * whose routine calls ShowLine again and again, with shorter pauses the faster the arrow moves.
 * ShowLine reuses a line from HideLines, where lines put themselves when their time is up, and
 * instantiates one when no spare is left. The arrow's hit event ends the routine and hides the
 * lines.
 */
#include "game/modes/monsterflight/MM_SpeedLineSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/modes/monsterflight/MM_Arrow.h"
#include "game/modes/monsterflight/MM_Bow.h"
#include "game/modes/monsterflight/MM_SpeedLine.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_SpeedLineSpawner);

void MM_SpeedLineSpawner::OnEnable() {
    if (_bow) _fire = _bow->OnFireEvent.Subscribe([this](MM_Arrow& arrow) { StartSpawn(arrow); });
}

void MM_SpeedLineSpawner::OnDisable() {
    _fire = {};
    _hit = {};
}

void MM_SpeedLineSpawner::StartSpawn(MM_Arrow& arrow) {
    _arrow = &arrow;
    _hit = arrow.OnHitEvent.Subscribe([this](const engine::Collision3D&) { StopSpawn(); });
    // A second shot replaces the running routine; otherwise two of them would feed lines at once.
    StopRoutine(_routine);
    _routine = StartRoutine(SpawnRoutine());
}

void MM_SpeedLineSpawner::StopSpawn() {
    StopRoutine(_routine);
    _routine = {};
    for (auto& line : _lines)
        if (line) line->gameObject().SetActive(false);
}

void MM_SpeedLineSpawner::ShowLine() {
    if (spawnPoints.empty()) return;
    MM_SpeedLine* line = nullptr;
    // Spares that resolve to null are dropped on the way to a usable one.
    while (!HideLines.empty() && !line) {
        line = HideLines.front().Get();
        HideLines.erase(HideLines.begin());
    }
    if (!line) {
        if (!speedLine) return;
        engine::GameObject* go = engine::Instantiate(speedLine, &transform());
        line = go ? go->GetComponent<MM_SpeedLine>() : nullptr;
        if (!line) return;
        line->Spawner = this;
        _lines.push_back(line);
    }
    const auto& point = spawnPoints[size_t(engine::Random::Range(0, int(spawnPoints.size())))];
    if (point) line->transform().SetPosition(point->Position());
    line->transform().SetEulerAngles({0.f, 0.f, 90.f});
    line->Speed = engine::Random::Range(minSpeed, maxSpeed);
    // Activation comes after placing, because enabling a reused line starts its lifetime.
    line->gameObject().SetActive(true);
}

engine::Routine MM_SpeedLineSpawner::SpawnRoutine() {
    for (;;) {
        ShowLine();
        float speed = _arrow ? _arrow->Velocity().Magnitude() : 0.f;
        // At speed 0 the wait is 2 s, at 50 it is 1.05 s, and from 100 up it stays at 0.1 s.
        co_await engine::Wait(2.f - 1.9f * std::min(speed / 100.f, 1.f));
    }
}

}  // namespace game
