#pragma once

#include <string>
#include <vector>

namespace engine {
class Rigidbody2D;
class GameObject;
struct Collision2D;
}  // namespace engine

namespace game {

// Small pieces the level objects share: their sounds and the strength of a collision.
void PlayLevelSound(const std::string& name);
// One sound of the list at random; nothing for an empty list.
void PlayOneOf(const std::vector<std::string>& names);
// How hard a collision is: the relative speed times the other body's mass, or this body's own speed times
// its own mass when the other has no moving body (static scenery weighs nothing in the physics).
float Impact(const engine::Collision2D& c, const engine::Rigidbody2D* own);
// Whether the layer is one of the mask's.
inline bool InLayerMask(int mask, int layer) {
    return layer >= 0 && layer < 32 && (mask >> layer & 1) != 0;
}

}  // namespace game
