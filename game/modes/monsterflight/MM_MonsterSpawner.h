#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace game {

class MM_Monster;

// Sends the monsters one after another: the current one keeps pace ahead of the arrow until the arrow
// has come its distance, then stays where it is and the next one takes its place.
class MM_MonsterSpawner : public engine::Component {
public:
    ENGINE_COMPONENT(MM_MonsterSpawner)

    MM_Monster* Target() const { return targetMonster.Get(); }

    template <class B>
    static void Reflect(B& b) {
        b.Field("monsterPrefabs", &MM_MonsterSpawner::monsterPrefabs)
            .Field("offset", &MM_MonsterSpawner::offset)
            .Field("targetMonster", &MM_MonsterSpawner::targetMonster);
    }

private:
    void Update() override;

    std::vector<std::shared_ptr<const engine::Template>> monsterPrefabs;
    engine::Ref<engine::Transform> arrowTransform;
    engine::Vector3 offset;
    engine::Vector3 startArrowPos;
    engine::Ref<MM_Monster> targetMonster;
    int n = 0;
};

}  // namespace game
