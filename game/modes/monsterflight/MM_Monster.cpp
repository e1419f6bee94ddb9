/*
 * Colours a monster when it is hit and again when one of the same name starts later. The names are
 * held in a slot of the world, so they do not go with the monster object.
 */
#include "game/modes/monsterflight/MM_Monster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_Monster);

namespace {
struct HitMonsters {
    std::vector<std::string> names;
};
}  // namespace

std::vector<std::string>& MM_Monster::ShootingMonsters() {
    return engine::World::Get().Slot<HitMonsters>().names;
}

void TintFirstSpriteRed(engine::GameObject& go) {
    if (auto* sprite = go.GetComponentInChildren<engine::SpriteRenderer>(true))
        sprite->SetColor({1.f, 0.f, 0.f, 1.f});
}

void MM_Monster::Start() {
    const auto& hit = ShootingMonsters();
    if (std::find(hit.begin(), hit.end(), gameObject().Name) != hit.end()) ShowHit();
}

// Does not add the name to ShootingMonsters; that is left to the caller.
void MM_Monster::ShowHit() {
    _hit = true;
    TintFirstSpriteRed(gameObject());
}

}  // namespace game
