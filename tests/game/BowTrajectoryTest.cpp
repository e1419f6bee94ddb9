/*
 * Compares the dotted aiming preview of the bow with the drag that produces it and with the flight
 * of a real arrow. Hold() presses, pulls back and leaves the pointer down, so the preview can be
 * read while the bow is drawn; Up(held) then releases from the same spot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/BowTrajectory.h"
#include "game/level/BowTrajectoryIgnore.h"
#include "tests/game/ArcherTestSupport.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// Projects p on each segment and keeps the smallest distance. For a segment from (0,0) to (2,0)
// and p at (3,1), t is 6/4, clamped to 1, so the distance is taken to the end (2,0), about 1.41. A
// path of fewer than two points gives the largest float, which fails a "less than" check.
float DistanceToPath(const std::vector<Vector3>& path, Vector3 p) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 1; i < path.size(); ++i) {
        Vector3 a = path[i - 1], ab = path[i] - a;
        // Two equal points would divide zero by zero; the floor makes t 0 and measures to a.
        float t = std::clamp(Vector3::Dot(p - a, ab) / std::max(ab.SqrMagnitude(), 1e-9f), 0.f, 1.f);
        nearest = std::min(nearest, Vector3::Distance(p, a + ab * t));
    }
    return nearest;
}

class BowTrajectoryTest : public testing::ArcherScene {
protected:
    void SetUp() override {
        ArcherScene::SetUp();
        preview = world.FindObjectOfType<BowTrajectory>();
        ASSERT_NE(preview, nullptr);
    }
    // Holds a drag of the given length that aims along dir.
    void Hold(Vector2 dir, float length) {
        cupidon->Click();
        Vector2 from{-2.f, -2.f};
        Down(from);
        // The pull goes against the aim: dir (1,0) with length 5 drags from (-2,-2) to (-7,-2).
        held = from - dir.Normalized() * length;
        Move(held);
    }
    Vector2 held;
    BowTrajectory* preview = nullptr;
};

TEST_F(BowTrajectoryTest, NoDotsWithoutADraw) {
    cupidon->Click();
    Down({-2.f, -2.f});
    EXPECT_EQ(bow->LoadPercent, 0.f);
    EXPECT_EQ(preview->ShownPoints(), 0);
    Move({-2.2f, -2.f});  // a short drag: the release would be refused, but the draw shows
    EXPECT_GT(preview->ShownPoints(), 0);
}

TEST_F(BowTrajectoryTest, AnObstacleAtTheBowLeavesNoDots) {
    Wall("Crate", 13, bow->transform().Position().XY(), {0.5f, 0.5f});
    Hold({1.f, 0.3f}, 5.f);
    EXPECT_EQ(preview->ShownPoints(), 0);
}

TEST_F(BowTrajectoryTest, MarkedObstaclesAndIgnoredLayersDoNotStopThePath) {
    RemoveScenery();
    // The same crate at the bow as in the test above, but marked, so it no longer cuts the path.
    Wall("Decoration", 13, bow->transform().Position().XY(), {0.5f, 0.5f})
        ->AddComponent<BowTrajectoryIgnore>();
    Wall("Character", 9, {0.f, 0.f}, {1.f, 10.f});
    Hold({1.f, 0.3f}, 5.f);
    EXPECT_EQ(preview->ShownPoints(), 100);
}

TEST_F(BowTrajectoryTest, FreeFlightShowsEveryDotFadingAlongThePath) {
    RemoveScenery();
    Hold({1.f, 1.f}, 5.f);
    const auto& points = preview->Points();
    ASSERT_EQ(points.size(), 100u);
    EXPECT_EQ(preview->ShownPoints(), 100);
    for (size_t k = 0; k < points.size(); ++k) {
        SCOPED_TRACE(k);
        // Dot 0 is opaque, dot 50 half faded and dot 99 still has alpha 0.01.
        EXPECT_NEAR(points[k]->GetColor().a, 1.f - float(k) / 100.f, 1e-5f);
        EXPECT_LT(Vector3::Distance(points[k]->transform().Position(), preview->Path()[k]), 1e-4f);
    }
    Up(held);
    EXPECT_EQ(preview->ShownPoints(), 0) << "hidden once the arrow has gone";
}

TEST_F(BowTrajectoryTest, PreviewEndsWhereTheFlownArrowMeetsTheWall) {
    Hold({1.f, 0.25f}, 5.f);
    // Copied before the release, because letting go hides the preview.
    std::vector<Vector3> path = preview->Path();
    ASSERT_GT(path.size(), 3u);
    ASSERT_LT(path.size(), 100u) << "the ricochet wall cuts the path";
    Vector3 end = path.back();
    float spacing = Vector3::Distance(path[path.size() - 2], end);
    Vector3 hitAt;
    bool hit = false;
    auto watch = bow->OnHitEvent.Subscribe([&](const engine::Collision2D&) {
        // Only the first hit counts; a later one would move hitAt away from the wall.
        if (!hit) hitAt = lastShot->transform().Position();
        hit = true;
    });
    Up(held);
    std::vector<Vector3> flown;
    for (int i = 0; i < 120 && !hit; ++i) {
        Step();
        if (lastShot) flown.push_back(lastShot->transform().Position());
    }
    ASSERT_TRUE(hit);
    EXPECT_LT(DistanceToPath(flown, end), 0.2f) << "the arrow flies through the last dot";
    EXPECT_LT(Vector3::Distance(hitAt, end), spacing + 0.7f) << "and hits within a dot's step of it";
}

}  // namespace
}  // namespace game
