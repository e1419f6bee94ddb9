#include <gtest/gtest.h>

#include "engine/core/World.h"

TEST(Core, Builds) {
    engine::World world;
    auto* go = engine::GameObject::Create("a");
    world.RunFrames(2);
    EXPECT_TRUE(go->IsAlive());
}
