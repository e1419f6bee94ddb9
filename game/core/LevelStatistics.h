#pragma once

namespace game {

// The level counters analytics events carry, kept in the profile: catalogue loops, ended plays plus one,
// and the running number of the level being played across loops.
class LevelStatistics {
public:
    static int LevelLoop();
    static void SetLevelLoop(int v);
    static int LevelCount();
    static void SetLevelCount(int v);
    static int LevelNumber();
    // Also stores the loop the number falls in: v / (levels in the catalogue + 1) + 1.
    static void SetLevelNumber(int v);
};

}  // namespace game
