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

// Gives the sorting group of holder (the rider's holder) the drawing order of a vehicle seat, so the rider
// sits whole between the vehicle's body and its front; a holder without a group logs it.
void SetSeatLayer(engine::Transform* holder, int layer);

// An effect template under parent (or at the world position of at), removed after the given seconds.
engine::GameObject* SpawnEffect(const std::string& prefab, engine::Transform* parent, float lifetime);

}  // namespace game
