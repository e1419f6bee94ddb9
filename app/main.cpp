#include "engine/core/Log.h"
#include "engine/core/World.h"

int main() {
    engine::World world;
    world.RunFrames(10);
    return 0;
}
