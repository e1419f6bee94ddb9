#pragma once

#include <string>

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

namespace game {

class CharacterModelBase;
namespace data {
class Character;
}

// A character's dating-game model under parent at the given scale, named by its record and given it; null
// (with a log line) when the record's model template is missing.
CharacterModelBase* SpawnCharacterModel(const data::Character& character, engine::Transform* parent,
                                        float scale);

// An effect template under parent (or at the world position of at), removed after the given seconds.
engine::GameObject* SpawnEffect(const std::string& prefab, engine::Transform* parent, float lifetime);

}  // namespace game
