/*
 * Loads a small sea scene and checks after every frame that both wave points slide together along
 * x, following a sine of game time around the places the scene gave them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/game/FlowTestSupport.h"

namespace game {
namespace {

class WaterTest : public testing::FlowTest {};

TEST_F(WaterTest, TheWavesSwayBackAndForthAlongTheDirection) {
    WriteScene("Sea", R"({"objects": [{"name": "Main Camera", "tag": "MainCamera"},
        {"name": "Sea", "components": [{"type": "Water", "_water": "Sea/Surface", "_direction": [0.5, 0],
                                        "_amplitude": 2}],
         "children": [{"name": "Surface", "components": [{"type": "SpriteRenderer", "_size": [20, 4]}],
                       "children": [{"name": "Wave0", "position": [-2, 2]}, {"name": "Wave1", "position": [2, 2]}]}]}]})");
    ASSERT_TRUE(world.LoadSceneNow("Sea"));
    engine::Transform* surface = world.Find("Sea")->transform().Find("Surface");
    float lowest = 0.f, highest = 0.f;
    for (int i = 0; i < 240; ++i) {
        world.RunFrames(1);
        // The factor 0.5 matches the x of _direction, and the 2 matches _amplitude, which here
        // goes with the speed of the sway and not its reach. Counted from time 0, sin(2t) peaks at
        // about 0.8 s and bottoms at about 2.4 s, so a shorter run could miss one of the extremes.
        float expected = 0.5f * std::sin(engine::Time::GameTime() * 2.f);
        engine::Vector3 w0 = surface->GetChild(0)->LocalPosition(),
                        w1 = surface->GetChild(1)->LocalPosition();
        ASSERT_NEAR(w0.x, -2.f + expected, 1e-4f);
        ASSERT_NEAR(w1.x, 2.f + expected, 1e-4f);
        ASSERT_FLOAT_EQ(w0.y, 2.f);
        lowest = std::min(lowest, w0.x + 2.f);
        highest = std::max(highest, w0.x + 2.f);
    }
    EXPECT_LT(lowest, -0.45f);
    EXPECT_GT(highest, 0.45f);
}

}  // namespace
}  // namespace game
