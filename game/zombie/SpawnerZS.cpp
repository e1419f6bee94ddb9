/*
 * Throws bodies into the arena from x = -6 or 6 until told to stop, then sends in the big zombie
 * and raises SpawnStoped 5 seconds later. StartSpawn runs the loop, which picks a side, chooses a
 * barrel or a zombie and waits Interval. StopSpawn is final: its flag also blocks a later
 * StartSpawn.
 */
#include "game/zombie/SpawnerZS.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/OutlineController.h"
#include "game/zombie/CustomSettingsZS.h"
#include "game/zombie/ZombieZS.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SpawnerZS);

float SpawnerZS::Interval() {
    // The added 1 keeps a quantity of 0 from dividing by zero: 0 gives 1 second between bodies, 1
    // gives 0.5 and 3 gives 0.25.
    return 1.f / float(CustomSettingsZS::QuantityPerSecondZombie() + 1);
}

float SpawnerZS::PickSide() {
    return engine::Random::Chance(0.5f) ? -Side : Side;
}

void SpawnerZS::StartSpawn() {
    if (_spawn.IsRunning() || _stopping) return;
    _spawn = StartRoutine(SpawnLoop());
}

engine::Routine SpawnerZS::SpawnLoop() {
    for (;;) {
        // The pause is checked just before a body is made, so one that begins during the wait
        // below holds back the next body.
        while (CustomSettingsZS::Pause())
            co_await engine::NextFrame();
        float x = PickSide();
        // With the default of 0.15, about 15 in 100 bodies are barrels.
        if (engine::Random::Value() <= _raritySpawnBarrels)
            SpawnBarrel(x);
        else
            SpawnZombie(x);
        co_await engine::Wait(Interval());
    }
}

ZombieZS* SpawnerZS::CreateZombie(const std::shared_ptr<const engine::Template>& t, float x) {
    if (!t) return nullptr;
    engine::GameObject* o = engine::Instantiate(t, {x, 0.f, 0.f});
    if (!o) return nullptr;
    // Counted as soon as the object exists, even if it carries no ZombieZS.
    ++_spawned;
    ZombieZS* zombie = o->GetComponent<ZombieZS>();
    if (zombie) zombie->Spawner = this;
    Outline(*o);
    return zombie;
}

void SpawnerZS::SpawnZombie(float x) {
    if (_zombiePrefabs.empty()) return;
    const auto& t = _zombiePrefabs[size_t(engine::Random::Range(0, int(_zombiePrefabs.size())))];
    ZombieZS* zombie = CreateZombie(t, x);
    engine::Rigidbody2D* body = zombie ? zombie->Rigid() : nullptr;
    if (!body) return;
    // The push points inwards: from -6 the sideways force is 125 to 250, from 6 it is -250 to
    // -125. The upward force is 250 to 500.
    float v = x < -Edge  ? engine::Random::Range(0.5f, 1.f)
              : x > Edge ? engine::Random::Range(-1.f, -0.5f)
                         : 0.f;
    body->AddForce({250.f * v, 250.f * engine::Random::Range(1.f, 2.f)});
    body->AddTorque(float(engine::Random::Range(-250, 250)));
}

void SpawnerZS::SpawnBarrel(float x) {
    if (!_barrelPrefab) return;
    engine::GameObject* o = engine::Instantiate(_barrelPrefab, {x, 0.f, 0.f});
    if (!o) return;
    ++_spawned;
    auto* body = o->GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    // From the right the range reaches 0.5: some barrels fly outwards, as the mode has always had it.
    float v = x < -Edge  ? engine::Random::Range(0.5f, 1.f)
              : x > Edge ? engine::Random::Range(-1.f, 0.5f)
                         : 0.f;
    body->AddForce({250.f * v, 250.f * engine::Random::Range(0.5f, 2.f)});
    body->AddTorque(float(engine::Random::Range(-25, 25)));
}

void SpawnerZS::Outline(engine::GameObject& body) {
    OutlineController* outline = _outlineController.Get();
    if (!outline) return;
    // Sprites that are outlines already are left out, so an outline does not get one of its own.
    for (auto* sprite : body.GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (sprite->gameObject().Name != OutlineController::OutlineName) outline->AddOutline(*sprite);
}

void SpawnerZS::StopSpawn() {
    if (_stopping) return;
    // Set before the big zombie is made, so a second stop cannot bring in another one.
    _stopping = true;
    StopRoutine(_spawn);
    float x = PickSide();
    ZombieZS* big = CreateZombie(_zombieBigPrefab, x);
    _big = big;
    if (engine::Rigidbody2D* body = big ? big->Rigid() : nullptr) {
        float h = x < -Edge ? 200.f : x > Edge ? -200.f : 0.f;
        body->AddForce({h, 200.f * engine::Random::Range(1.f, 2.f)});
        body->AddTorque(float(engine::Random::Range(-150, 150)));
    }
    // Started whether or not a big zombie appeared, so a missing prefab does not keep the round
    // from ending.
    StartRoutine(RaiseStoped());
}

engine::Routine SpawnerZS::RaiseStoped() {
    co_await engine::Wait(5.f);
    if (_spawnStoped) co_return;
    _spawnStoped = true;
    SpawnStoped.Invoke();
}

void SpawnerZS::RegisterDeadZombie(ZombieZS* zombie) {
    if (!zombie) return;
    // References to destroyed zombies are dropped first, which keeps the list from growing with
    // empty entries.
    std::erase_if(_dead, [](const auto& z) { return !z; });
    _dead.emplace_back(zombie);
    // For a big zombie that StopSpawn sent in, this returns at once, as the stop is already under
    // way.
    if (zombie->IsBig()) StopSpawn();
}

bool SpawnerZS::Call(const std::string& operation) {
    if (operation == "StartSpawn")
        StartSpawn();
    else if (operation == "StopSpawn")
        StopSpawn();
    else
        return false;
    return true;
}

}  // namespace game
