#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/zombie/SceneEventZS.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

class OutlineController;
class ZombieZS;

// Flings zombies and barrels into the arena from both sides while the round runs, and the big zombie when
// it ends.
class SpawnerZS : public engine::Component, public ICallableZS {
public:
    ENGINE_COMPONENT(SpawnerZS)

    static constexpr float Side = 6.f;
    static constexpr float Edge = 3.5f;

    SceneEventZS SpawnStoped;

    void StartSpawn();
    void StopSpawn();
    // Keeps a dead zombie for reuse; the big one ends the spawn.
    void RegisterDeadZombie(ZombieZS* zombie);
    bool IsSpawning() const { return _spawn.IsRunning(); }
    bool IsSpawnStoped() const { return _spawnStoped; }
    ZombieZS* Big() const { return _big.Get(); }
    // How many bodies it has flung in (zombies, barrels, the big zombie).
    int Spawned() const { return _spawned; }
    // Seconds between two bodies: 1 / (QuantityPerSecondZombie + 1).
    static float Interval();

    bool Call(const std::string& operation) override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("SpawnStoped", &SpawnerZS::SpawnStoped)
            .Field("_zombiePrefabs", &SpawnerZS::_zombiePrefabs)
            .Field("_zombieBigPrefab", &SpawnerZS::_zombieBigPrefab)
            .Field("_barrelPrefab", &SpawnerZS::_barrelPrefab)
            .Field("_outlineController", &SpawnerZS::_outlineController)
            .Field("_raritySpawnBarrels", &SpawnerZS::_raritySpawnBarrels);
    }

private:
    engine::Routine SpawnLoop();
    engine::Routine RaiseStoped();
    ZombieZS* CreateZombie(const std::shared_ptr<const engine::Template>& t, float x);
    void SpawnZombie(float x);
    void SpawnBarrel(float x);
    void Outline(engine::GameObject& body);
    static float PickSide();

    std::vector<std::shared_ptr<const engine::Template>> _zombiePrefabs;
    std::shared_ptr<const engine::Template> _zombieBigPrefab;
    std::shared_ptr<const engine::Template> _barrelPrefab;
    engine::Ref<OutlineController> _outlineController;
    float _raritySpawnBarrels = 0.15f;
    bool _spawnStoped = false;
    bool _stopping = false;
    engine::RoutineHandle _spawn;
    engine::Ref<ZombieZS> _big;
    std::vector<engine::Ref<ZombieZS>> _dead;
    int _spawned = 0;
};

}  // namespace game
