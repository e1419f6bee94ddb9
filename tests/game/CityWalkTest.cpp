#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/city/WayPoint.h"
#include "game/city/WayPointController.h"
#include "game/city/WayPointMoving.h"
#include "tests/game/FlowTestSupport.h"

namespace game {
namespace {

using testing::FlowTest;

// Walkers on small hand-made networks: a scene of way points at the given places, joined as listed, and
// one walker ("Walker", with a child the walker turns) standing at the origin.
class CityWalkTest : public FlowTest {
protected:
    struct Point {
        float x, z;
        std::vector<int> next;
    };

    void Network(const std::vector<Point>& points,
                 const std::string& walker = R"({"type": "WayPointMoving"})") {
        std::string children;
        for (size_t i = 0; i < points.size(); ++i) {
            std::string next;
            for (int n : points[i].next)
                next += std::string(next.empty() ? "" : ",") + "\"WayPoints/P" + std::to_string(n) + "\"";
            children += std::string(i ? "," : "") + R"({"name": "P)" + std::to_string(i) +
                        R"(", "position": [)" + std::to_string(points[i].x) + ", 0, " +
                        std::to_string(points[i].z) +
                        R"(], "components": [{"type": "WayPoint", "Neighborhoods": [)" + next + "]}]}";
        }
        WriteScene("Walk", R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera"},
            {"name": "WayPoints", "components": [{"type": "WayPointController"}], "children": [)" +
                               children + R"(]},
            {"name": "Walker", "components": [)" +
                               walker + R"(], "children": [{"name": "Body"}]}]})");
        ASSERT_TRUE(world.LoadSceneNow("Walk"));
        controller = engine::FindObjectOfType<WayPointController>();
        mover = engine::FindObjectOfType<WayPointMoving>();
        ASSERT_TRUE(controller && mover);
    }
    WayPoint* P(int i) const { return controller->WayPoints().at(size_t(i)); }
    engine::Vector3 At() const { return mover->transform().Position(); }

    WayPointController* controller = nullptr;
    WayPointMoving* mover = nullptr;
};

TEST_F(CityWalkTest, TheLostWalkerHeadsForTheFarthestPoint) {
    // The name says closest; the network's authors rely on the farthest, which spreads the walkers out.
    Network({{1, 0, {}}, {-8, 0, {}}, {3, 4, {}}});
    EXPECT_EQ(controller->GetClosesWayPoint({0, 0, 0}), P(1));
    EXPECT_EQ(controller->GetClosesWayPoint({-7, 0, 0}), P(2));
    mover->Init(nullptr, controller, nullptr, false);
    world.Step(1.f / 60.f);
    EXPECT_EQ(mover->Target(), P(1));
    for (int i = 0; i < 300 && mover->Target() == P(1); ++i)
        world.Step(1.f / 60.f);
    EXPECT_NEAR(At().x, -8.f, 1e-3f);
    // A point without neighbours leaves the walker without a target: it then crosses to the farthest one.
    EXPECT_EQ(mover->Target(), nullptr);
    world.Step(1.f / 60.f);
    EXPECT_EQ(mover->Target(), P(2));
}

TEST_F(CityWalkTest, APointWithoutNeighboursSaysSo) {
    Network({{1, 0, {}}});
    engine::LogCapture capture;
    EXPECT_EQ(P(0)->GetRandomNeighborhood(), nullptr);
    EXPECT_TRUE(capture.Contains("No Neighborhoods P0"));
    EXPECT_EQ(P(0)->GetRandomAction(), nullptr);
}

TEST_F(CityWalkTest, AWalkNeverGoesBackWhileItHasAWayOn) {
    // A ring of six: every step goes on round the ring, never back to the point just passed.
    std::vector<Point> ring;
    for (int i = 0; i < 6; ++i)
        ring.push_back({float(i % 3) * 2.f, i < 3 ? 0.f : 2.f, {(i + 1) % 6, (i + 5) % 6}});
    Network(ring, R"({"type": "WayPointMoving", "_maxPathLength": 2})");
    mover->Init(nullptr, controller, P(0), true);
    std::vector<WayPoint*> reached;
    auto sub = mover->OnReachWayPointEvent.Subscribe([&](WayPoint* p) { reached.push_back(p); });
    for (int i = 0; i < 240 && reached.size() < 3; ++i)
        world.Step(1.f / 60.f);
    ASSERT_GE(reached.size(), 2u);
    EXPECT_EQ(reached[0], P(0));
    EXPECT_NE(reached[1], P(0));
}

TEST_F(CityWalkTest, TheEndOfAWalkRestsOneToFourSeconds) {
    std::vector<double> rests;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        engine::Random::Seed(seed);
        Network({{0, 0, {1}}, {4, 0, {0}}}, R"({"type": "WayPointMoving", "_maxPathLength": 2})");
        mover->Init(nullptr, controller, P(0), true);
        double before = 0;
        auto sub = mover->OnReachWayPointEvent.Subscribe([&](WayPoint*) {
            if (mover->PassedWaypoints().empty())
                before = mover->StopTimer() - engine::Time::GameTimePrecise();
        });
        // P0 is reached at once (one point passed), then P1 ends the walk of one point.
        for (int i = 0; i < 300 && before == 0; ++i)
            world.Step(1.f / 60.f);
        rests.push_back(before);
        EXPECT_GE(mover->PathLength(), 50);
        EXPECT_LT(mover->PathLength(), 200);
    }
    for (double rest : rests) {
        EXPECT_GE(rest, 1.0 - 1e-6);
        EXPECT_LE(rest, 4.0 + 1e-6);
        EXPECT_NEAR(rest, double(long(rest + 0.5)), 1e-4);
    }
}

TEST_F(CityWalkTest, ASharpTurnPausesTheWalker) {
    struct Case {
        const char* name;
        float x2, z2;  // where the walker turns to after P1
        bool rests;
    };
    for (Case c : {Case{"straight on", 8, 0, false}, Case{"a right angle", 4, 4, true},
                   Case{"a slight bend", 8, 1, false}}) {
        SCOPED_TRACE(c.name);
        Network({{0, 0, {1}}, {4, 0, {2}}, {c.x2, c.z2, {1}}},
                R"({"type": "WayPointMoving", "_maxPathLength": 50})");
        mover->Init(nullptr, controller, P(0), true);
        bool paused = false, reached = false;
        auto sub = mover->OnReachWayPointEvent.Subscribe([&](WayPoint* p) {
            if (p != P(1) || reached) return;
            reached = true;
            // A walk that ends here rests anyway: only a walk that goes on tells.
            paused = mover->PassedWaypoints().empty() ? c.rests
                                                      : mover->StopTimer() > engine::Time::GameTimePrecise();
        });
        world.RunSeconds(3.f);
        EXPECT_TRUE(reached);
        EXPECT_EQ(paused, c.rests);
    }
}

TEST_F(CityWalkTest, TheWalkerFacesTheWayItGoes) {
    Network({{0, 0, {1}}, {-4, 0, {0}}}, R"({"type": "WayPointMoving", "_maxPathLength": 50})");
    mover->Init(nullptr, controller, P(0), true);
    engine::Transform* body = mover->transform().GetChild(0);
    world.RunSeconds(0.5f);  // walking left, towards P1
    EXPECT_NEAR(std::abs(body->LocalEulerAngles().y), 180.f, 0.5f);
    world.RunSeconds(2.2f);  // on the way back to the right
    EXPECT_NEAR(body->LocalEulerAngles().y, 0.f, 0.5f);
}

}  // namespace
}  // namespace game
