#pragma once

#include <initializer_list>

namespace game {

// A layer mask: bit n stands for layer n.
constexpr int LayerMask(std::initializer_list<int> layers) {
    int mask = 0;
    for (int layer : layers)
        mask |= 1 << layer;
    return mask;
}

// The physics layers levels are authored with. Arrows read them to decide how they react to what they
// hit; walkers read the ground and wall sets. The collision matrix between layers is content
// (Settings/Physics2D), loaded once at start.
struct LevelLayers {
    static constexpr int Stick = 13;
    static constexpr int DeflectAndDrop = 14;
    static constexpr int Ricochet = 15;

    // What a walker stands on, and what turns it round.
    static constexpr int GroundMask = LayerMask({13, 14, 15, 18, 21});
    static constexpr int WallMask = LayerMask({13, 14, 15, 16, 18, 21});

    static constexpr const char* MatrixResource = "Settings/Physics2D";
    // Reads the layer collision matrix from content. Without the file the matrix is kept quietly (a content
    // folder may leave it out); a broken one logs one line and keeps it too.
    static bool LoadCollisionMatrix();
};

}  // namespace game
