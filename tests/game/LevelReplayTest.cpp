/*
 * Checks that shots survive a trip through a script file: drags go out through WriteScript, come
 * back as input actions from ReadInputScript, and Drags folds those actions into drags again. A
 * second test covers a script that Drags must refuse.
 */
#include "game/level/LevelReplay.h"

#include <gtest/gtest.h>

#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using Drag = LevelReplay::Drag;
using Kind = engine::InputAction::Kind;

// A written solution is a script the game reads back to the same drags, pressed, moved and released in
// turn, in world units.
TEST(LevelReplay, WrittenSolutionReadsBackAsTheSameDrags) {
    testing::TempFolder folder;
    const std::vector<Drag> drags = {{0.5, {1.25f, -0.5f}, {-1.25f, 0.5f}}, {3.15, {0.f, 2.f}, {0.f, -2.5f}}};
    const std::string path = folder.Path() + "/Level.json";
    std::string error;
    ASSERT_TRUE(LevelReplay::WriteScript(path, drags, error)) << error;

    std::vector<engine::InputAction> script;
    ASSERT_TRUE(engine::ReadInputScript(path, script, error)) << error;
    // Two drags at three actions each, so i % 3 below picks the expected kind.
    ASSERT_EQ(script.size(), 6u);
    const Kind order[] = {Kind::PointerDown, Kind::PointerMove, Kind::PointerUp};
    for (size_t i = 0; i < script.size(); ++i) {
        EXPECT_EQ(script[i].kind, order[i % 3]) << i;
        EXPECT_TRUE(script[i].worldSpace) << i;
    }
    // The first drag is released before the second is pressed, so the two never overlap.
    EXPECT_LT(script[2].at, script[3].at);

    std::vector<Drag> back;
    ASSERT_TRUE(LevelReplay::Drags(script, back));
    ASSERT_EQ(back.size(), drags.size());
    for (size_t i = 0; i < drags.size(); ++i) {
        EXPECT_DOUBLE_EQ(back[i].At, drags[i].At);
        EXPECT_EQ(back[i].From, drags[i].From);
        EXPECT_EQ(back[i].To, drags[i].To);
    }
}

TEST(LevelReplay, ScriptsWithOtherActionsAreNotDrags) {
    auto script = LevelReplay::Script({{0.5, {0.f, 0.f}, {1.f, 1.f}}});
    std::vector<Drag> drags;
    EXPECT_TRUE(LevelReplay::Drags(script, drags));
    // One key press after three valid pointer actions makes Drags refuse the whole script, not
    // just skip that action.
    script.push_back({2.0, Kind::KeyDown, false, {}, "Escape"});
    EXPECT_FALSE(LevelReplay::Drags(script, drags));
}

}  // namespace
}  // namespace game
