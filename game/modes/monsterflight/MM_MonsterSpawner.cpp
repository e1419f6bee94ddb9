/*
 * Measures how far the released arrow has come since the current monster took over. Until the
 * monster's distance is reached, Update moves it along with the arrow; then it lets go of it,
 * creates the next prefab and measures anew from there.
 */
#include "game/modes/monsterflight/MM_MonsterSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/modes/monsterflight/MM_Arrow.h"
#include "game/modes/monsterflight/MM_Bow.h"
#include "game/modes/monsterflight/MM_Monster.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_MonsterSpawner);

void MM_MonsterSpawner::Update() {
    MM_Monster* target = targetMonster.Get();
    if (!target) return;
    // Looked up until a released arrow is found; its position then is where the measuring starts.
    if (!arrowTransform) {
        MM_Bow* bow = engine::FindObjectOfType<MM_Bow>();
        MM_Arrow* arrow = bow ? bow->CurrentArrowReleased.Get() : nullptr;
        if (!arrow) return;
        arrowTransform = &arrow->transform();
        startArrowPos = arrowTransform->Position();
    }
    engine::Vector3 at = arrowTransform->Position();
    float travelled = at.x - startArrowPos.x;
    if (travelled >= target->StopMovingAwayFromArrowDistance) {
        startArrowPos = at;
        targetMonster = nullptr;
        // The first target comes from the reflected data, so prefab 0 is not created here: with
        // three prefabs n goes 0, 1, 2 and then nothing follows.
        if (n >= int(monsterPrefabs.size()) - 1) return;  // the last one: the spawner rests
        engine::GameObject* go = engine::Instantiate(monsterPrefabs[size_t(++n)], &transform());
        if (!go) return;
        go->transform().SetPosition({at.x + offset.x, 0.f, at.z + offset.z});
        targetMonster = go->GetComponent<MM_Monster>();
    } else if (travelled > 0.f) {
        engine::Vector3 p = target->transform().LocalPosition();
        target->transform().SetLocalPosition({at.x + offset.x, p.y, p.z});
    }
}

}  // namespace game
