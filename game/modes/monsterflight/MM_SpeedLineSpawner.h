/*
 * Declares the pool that the spawner and its lines share. HideLines is public because a line adds
 * itself there when its showing ends, and ShowLine takes spares from its front. StartSpawn and
 * StopSpawn bracket one flight and are normally reached through the bow's fire event and the
 * arrow's hit event.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
struct Collision3D;
}  // namespace engine

namespace game {

class MM_Arrow;
class MM_Bow;
class MM_SpeedLine;

// Keeps streaks of air coming past the camera while the arrow flies, faster the faster it goes.
class MM_SpeedLineSpawner : public engine::Component {
public:
    ENGINE_COMPONENT(MM_SpeedLineSpawner)

    std::vector<engine::Ref<MM_SpeedLine>> HideLines;

    void StartSpawn(MM_Arrow& arrow);
    void StopSpawn();
    // Counts the lines created so far, shown or hidden.
    int LineCount() const { return int(_lines.size()); }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_bow", &MM_SpeedLineSpawner::_bow)
            .Field("spawnPoints", &MM_SpeedLineSpawner::spawnPoints)
            .Field("minSpeed", &MM_SpeedLineSpawner::minSpeed)
            .Field("maxSpeed", &MM_SpeedLineSpawner::maxSpeed)
            .Field("speedLine", &MM_SpeedLineSpawner::speedLine);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine SpawnRoutine();
    void ShowLine();

    engine::Ref<MM_Bow> _bow;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    // Bounds of the random speed a line gets at each showing, in units per second.
    float minSpeed = 50.f, maxSpeed = 100.f;
    std::shared_ptr<const engine::Template> speedLine;
    // Holds the lines this spawner created, so that StopSpawn can reach those on screen too.
    std::vector<engine::Ref<MM_SpeedLine>> _lines;
    engine::RoutineHandle _routine;
    engine::Ref<MM_Arrow> _arrow;
    engine::Subscription _fire, _hit;
};

}  // namespace game
