/*
 * Builds mini-game objects from resource templates: character models and effects, each
 * instantiated under the caller's transform, and the drawing order of a seated rider. Nothing is
 * kept between calls. Resources are checked for before they are loaded, and a missing one gives
 * null, so callers must test the result.
 */
#include "game/minigames/MiniGameModels.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SortingGroup.h"
#include "game/core/data/Characters.h"
#include "game/level/CharacterModelBase.h"

namespace game {

CharacterModelBase* SpawnCharacterModel(const data::Character& character, engine::Transform* parent,
                                        float scale) {
    auto templ = engine::Resources::Exists(character.Model3D()) ? engine::Resources::Load(character.Model3D())
                                                                : nullptr;
    if (!templ) {
        engine::Log::Error("MiniGame: no model " + character.Model3D() + " for " + character.Id());
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(templ, parent);
    go->Name = character.Id();
    go->transform().SetLocalPosition({0.f, 0.f, 0.f});
    // Only x and y are scaled; a scale of 0.5 gives (0.5, 0.5, 1).
    go->transform().SetLocalScale({scale, scale, 1.f});
    auto* model = go->GetComponent<CharacterModelBase>();
    if (model) model->Init(&character);
    return model;
}

engine::GameObject* SpawnEffect(const std::string& prefab, engine::Transform* parent, float lifetime) {
    if (prefab.empty() || !engine::Resources::Exists(prefab)) return nullptr;
    engine::GameObject* go = engine::Instantiate(engine::Resources::Load(prefab), parent);
    // With a lifetime of zero or less no removal is scheduled, and the effect stays until
    // something else destroys it.
    if (lifetime > 0.f) engine::Destroy(go, lifetime);
    return go;
}

void SetSeatLayer(engine::Transform* holder, int layer) {
    // A null holder takes the same path as one without a group: a warning and no change.
    auto* group = holder ? holder->gameObject().GetComponent<engine::SortingGroup>() : nullptr;
    if (!group) {
        engine::Log::Warning(
            "mini game: the rider's holder has no sorting group; the seat's layer is not applied");
        return;
    }
    group->SetSortingOrder(layer);
}

}  // namespace game
