/*
 * Checks how characters on the ground and in water make their way to a partner. The walker tests
 * load a small scene with Level, start the walker with Run, step the world and then read which way
 * A faces and where it stands; Run looks its objects up by name, so the scene has to be loaded
 * first. The swimmer tests either search a hand-built graph of way points or follow a swimmer
 * through a loaded scene. The turn counter is tested alone, without a world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/level/CharacterMovementGround.h"
#include "game/level/CharacterMovementWater.h"
#include "game/level/CharacterMovementWaterWayPoint.h"
#include "game/level/Dummy.h"
#include "game/level/ILevelLightObstacle.h"
#include "tests/game/CharacterTestSupport.h"

namespace game {
namespace {

using engine::Vector3;
using testing::CharacterScene;

class CharacterMovementTest : public CharacterScene {
protected:
    // A walker that never turns back on landing, sent to a dummy high above on its right, so it simply
    // runs the way it faces.
    std::string Runner(const std::string& extra = "") {
        // The floor's top lies at y 0 (centre -0.5, height 1) and the capsule is 1.6 tall, so a
        // start at 0.8 puts A right on it. The extra text lands inside the movement component's
        // object, so it must begin with a comma.
        return R"({"template": "Test/Walker", "name": "A", "position": [0, 0.8], "components": [
                   {"type": "CharacterMovementGround", "_rotateOnLandLimit": -1)" +
               extra + "}]}," + Dummy("D", 30, 10) + "," + Box("Floor", 0, -0.5f, 60, 1);
    }
    // The class is written game::Dummy because the fixture's Dummy helper hides the plain name.
    void Run() { Get("A")->Love(Get<game::Dummy>("D")); }
    // The sign gives the side: positive when A faces right, negative when it faces left.
    float Facing() { return Object("A")->transform().Right().x; }
    Vector3 Position() { return Object("A")->transform().Position(); }
};

struct WoodenCrate : engine::Component, ILevelLightObstacle {};

TEST(CharacterMovementGroundTurns, EveryFewLandingsTheWalkerKeepsGoingInsteadOfTurning) {
    struct Case {
        int limit;
        std::string turns;  // T turn to the partner, k keep going
    };
    // Limit 0 turns on every landing and -1 on none, which is why Runner uses -1. With 3 the
    // answers mix, so the order of the nine calls matters.
    for (const Case& c : {Case{3, "TTkkTkTTk"}, Case{0, "TTTTTTTTT"}, Case{-1, "kkkkkkkkk"}}) {
        // Both numbers carry over from one landing to the next and start again at 0 for each
        // limit.
        int counter = 0, reverse = 0;
        std::string turns;
        for (size_t i = 0; i < c.turns.size(); ++i)
            turns += CharacterMovementGround::CountTurn(counter, reverse, c.limit) ? 'T' : 'k';
        EXPECT_EQ(turns, c.turns) << "limit " << c.limit;
    }
}

TEST_F(CharacterMovementTest, AWalkerTurnsAtAWallAndWalksIntoALightObstacleOnlyWhenTold) {
    struct Case {
        const char* name;
        bool light;
        bool ignore;
        bool turned;
    };
    // The wall case has ignoring switched on and still expects a turn: the setting covers light
    // obstacles only.
    for (Case c : {Case{"wall", false, true, true}, Case{"crate", true, false, true},
                   Case{"crate ignored", true, true, false}}) {
        SCOPED_TRACE(c.name);
        std::string obstacle = c.light
                                   ? R"({"name": "Crate", "layer": 16, "position": [3, 0.5], "components": [
                          {"type": "Rigidbody2D", "_mass": 0.5}, {"type": "BoxCollider2D", "_size": [1, 1]}]})"
                                   : Box("Wall", 3, 2, 1, 4);
        Level(Runner(std::string(R"(, "_ignoreLightObstacles": )") + (c.ignore ? "true" : "false")) + "," +
              obstacle);
        // The marker goes on after the load but before Run, so the crate already counts as light
        // when A sets off.
        if (c.light) Object("Crate")->AddComponent<WoodenCrate>();
        Run();
        world.RunSeconds(1.5f);
        EXPECT_EQ(Facing() < 0.f, c.turned);
        if (c.turned) {
            // The near face of either obstacle is at x 2.5, so ending left of 1 means A came back
            // from it.
            EXPECT_LT(Position().x, 1.f);
        } else {
            EXPECT_GT(Position().x, 3.f) << "pushing the crate along";
        }
    }
}

TEST_F(CharacterMovementTest, AWalkerHopsUpAStepInItsWay) {
    for (bool hops : {true, false}) {
        SCOPED_TRACE(hops);
        // The step covers x 3 to 5 and its top is at 0.6, so a walker standing on it has its
        // centre at 0.6 + 0.8 = 1.4. Without jump power the 0.4 half width stops A near x 2.6.
        Level(Runner(hops ? "" : R"(, "_jumpPower": 0)") + "," + Box("Step", 4, 0.3f, 2, 0.6f));
        Run();
        float highest = 0.f;
        for (int i = 0; i < 180; ++i) {
            world.RunFrames(1);
            // The peak is kept frame by frame, because A drops back to the floor once it is past
            // the step.
            highest = std::max(highest, Position().y);
        }
        if (hops) {
            EXPECT_GT(highest, 1.4f) << "stood on the step";
            EXPECT_GT(Position().x, 5.f);
        } else {
            EXPECT_LT(Position().x, 3.f) << "stopped by the step";
        }
        EXPECT_GT(Facing(), 0.f);
    }
}

TEST_F(CharacterMovementTest, ASwimmerSearchesTheWayPointLinksDepthFirstAndShortensTheRoute) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> links;
        int from, to;
        std::vector<int> path;
    };
    // Links are directed and followed in the order given. In "shortcut" the search reaches 3
    // through 1 and 2 first, and the direct link 0 to 3 then cuts both out. "no route" holds the
    // loop 0, 1, 0, which the search must leave without running forever.
    const Case cases[] = {
        {"direct", {{0, 1}}, 0, 1, {0, 1}},
        {"same point", {{0, 1}}, 0, 0, {0}},
        {"dead end first", {{0, 2}, {2, 3}, {0, 1}, {1, 4}}, 0, 4, {0, 1, 4}},
        {"detour", {{0, 1}, {1, 2}, {2, 3}}, 0, 3, {0, 1, 2, 3}},
        {"shortcut", {{0, 1}, {1, 2}, {2, 3}, {0, 3}}, 0, 3, {0, 3}},
        {"shortcut inside", {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {1, 3}}, 0, 4, {0, 1, 3, 4}},
        {"links one way", {{1, 0}}, 0, 1, {}},
        {"no route", {{0, 1}, {1, 0}, {2, 3}}, 0, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case keeps the points and the swimmer of one case out of the next.
        engine::World fresh;
        std::vector<CharacterMovementWaterWayPoint*> points;
        for (int i = 0; i < 5; ++i)
            points.push_back(engine::GameObject::Create("W" + std::to_string(i))
                                 ->AddComponent<CharacterMovementWaterWayPoint>());
        for (auto [a, b] : c.links)
            points[size_t(a)]->Neighborhoods.push_back(points[size_t(b)]);
        auto* swimmer = engine::GameObject::Create("Swimmer")->AddComponent<CharacterMovementWater>();
        std::vector<int> path;
        for (const auto& p : swimmer->GetPath(points[size_t(c.from)], points[size_t(c.to)]))
            path.push_back(int(std::find(points.begin(), points.end(), p.Get()) - points.begin()));
        EXPECT_EQ(path, c.path);
        ASSERT_EQ(swimmer->PathCache().size(), 1u) << "every search is kept, a failed one too";
        // With its links gone the start point leads nowhere, so a route of the old length can only
        // come from the cache. Where the route is empty or a single point, the unchanged cache
        // size is what tells.
        points[size_t(c.from)]->Neighborhoods.clear();
        EXPECT_EQ(swimmer->GetPath(points[size_t(c.from)], points[size_t(c.to)]).size(), c.path.size())
            << "answered from the cache";
        EXPECT_EQ(swimmer->PathCache().size(), 1u);
    }
}

TEST_F(CharacterMovementTest, ASwimmerWithoutARouteSwimsStraightAtItsPartner) {
    for (bool withPoints : {false, true}) {
        SCOPED_TRACE(withPoints);
        // The two points have no links, so a search between them fails. That failure is cached
        // with an empty path, while a scene without points caches nothing.
        std::string points = withPoints ? R"(, {"name": "W0", "position": [-5, 0], "components": [
                                               {"type": "CharacterMovementWaterWayPoint"}]},
                                             {"name": "W1", "position": [5, 0], "components": [
                                               {"type": "CharacterMovementWaterWayPoint"}]})"
                                        : "";
        Level(Placed("S", "Test/Swimmer", -5, -0.8f) + "," + Dummy("D", 5, 3) + points);
        auto* swimmer = Object("S")->GetComponent<CharacterMovementWater>();
        Get("S")->Love(Get<game::Dummy>("D"));
        world.RunFrames(2);
        EXPECT_NEAR(swimmer->MovePlace().x, 5.f, 1e-4f);
        EXPECT_NEAR(swimmer->MovePlace().y, 3.f, 1e-4f);
        EXPECT_EQ(swimmer->PathCache().size(), withPoints ? 1u : 0u);
        if (withPoints) {
            EXPECT_TRUE(swimmer->PathCache()[0].path.empty());
        }
    }
}

TEST_F(CharacterMovementTest, ASwimmerFollowsTheWayPointsAroundAWallToItsPartner) {
    std::string points;
    // The wall reaches from y -3 to 3 across the straight line to the dummy; W1 and W2 at y 5 lead
    // over its top. Neighbours are given by object name and linked both ways.
    const std::map<std::string, std::pair<std::string, std::string>> nodes = {
        {"W0", {"[-5, 0]", R"(["W1"])"}},
        {"W1", {"[-3, 5]", R"(["W0", "W2"])"}},
        {"W2", {"[3, 5]", R"(["W1", "W3"])"}},
        {"W3", {"[5, 0]", R"(["W2"])"}}};
    for (const auto& [name, node] : nodes)
        points += R"(, {"name": ")" + name + R"(", "position": )" + node.first + R"(, "components": [
                      {"type": "CharacterMovementWaterWayPoint", "Neighborhoods": )" +
                  node.second + "}]}";
    Level(Placed("S", "Test/Swimmer", -5, -0.8f) + "," + Dummy("D", 5, 0) + "," + Box("Wall", 0, 0, 1, 6) +
          points);
    Character* s = Get("S");
    s->Love(Get<game::Dummy>("D"));
    float highest = 0.f;
    // The love ends on arrival, which stops the loop early; 600 frames is only the upper bound.
    for (int i = 0; i < 600 && s->InLove(); ++i) {
        world.RunFrames(1);
        highest = std::max(highest, Object("S")->transform().Position().y);
    }
    EXPECT_FALSE(s->InLove()) << "reached the dummy, which the controller refuses";
    EXPECT_GT(Object("S")->transform().Position().x, 3.f);
    EXPECT_GT(highest, 3.f) << "over the wall";
}

}  // namespace
}  // namespace game
