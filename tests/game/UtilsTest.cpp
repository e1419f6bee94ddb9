/*
 * Checks the shared helpers one by one: random picks, turning an object towards a point, work on
 * an object's descendants, and JSON. Tests that draw random numbers or make objects first create a
 * World of their own, and the random ones then set the seed so that a run can be repeated.
 */
#include "game/core/Utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/World.h"
#include "game/core/ProfileRecords.h"

namespace game {
namespace {

TEST(UtilsTest, ShuffleKeepsTheElementsAndLeavesOneAlone) {
    engine::World world;
    engine::Random::Seed(7);
    std::vector<int> one = {5};
    Utils::ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{5});
    std::vector<int> many = {1, 2, 3, 4, 5, 6, 7, 8};
    Utils::ShuffleList(many);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // A fair shuffle of eight could give back the sorted list, once in 40320 times; the fixed seed
    // keeps that chance out of the test.
    EXPECT_NE(many, sorted) << "seed 7 moves something";
}

TEST(UtilsTest, RandomElementReachesEveryIndex) {
    engine::World world;
    engine::Random::Seed(3);
    std::vector<int> list = {0, 1, 2};
    std::vector<int> seen(3);
    // Each value equals its index, so it can count its own hits. With even odds, 60 draws miss a
    // given index with a chance of (2/3)^60, practically never.
    for (int i = 0; i < 60; ++i)
        ++seen[size_t(Utils::RandomElement(list))];
    for (int s : seen)
        EXPECT_GT(s, 0);
}

TEST(UtilsTest, TurningInTheScreenPlane) {
    engine::World world;
    auto& t = engine::GameObject::Create("Arrow")->transform();
    t.SetPosition({1, 1, 0});
    using Turn = std::function<void(engine::Transform&, engine::Vector3)>;
    Turn towards = Utils::RotateZ, away = Utils::RotateReverseZ;
    Turn offset = [](engine::Transform& o, engine::Vector3 p) { Utils::RotateZExtraOffset(o, p, 30); };
    struct Case {
        Turn turn;
        engine::Vector3 point;
        float z;  // expected, in [0, 360)
    };
    // One arrow at (1, 1) goes through all the cases in turn, so each helper must set the angle
    // and not add to the last one. For the final case the point is 3 right and 3 up, which is 45
    // degrees, and the extra 30 make 75.
    for (const Case& c : std::vector<Case>{{towards, {1, 5, 0}, 90},  // straight above
                                           {away, {1, 5, 0}, 270},    // -90
                                           {towards, {-3, 1, 0}, 180},
                                           {offset, {4, 4, 0}, 75}}) {
        c.turn(t, c.point);
        EXPECT_NEAR(t.EulerAngles().z, c.z, 1e-3) << "towards " << c.point.x << "," << c.point.y;
    }
}

TEST(UtilsTest, LayersReachInactiveDescendantsAndChildrenGoAtTheEndOfTheFrame) {
    engine::World world;
    auto* root = engine::GameObject::Create("Root");
    auto* child = engine::GameObject::Create("Child", &root->transform());
    auto* grandchild = engine::GameObject::Create("Grandchild", &child->transform());
    grandchild->SetActive(false);
    Utils::SetLayerToAll(*root, 5);
    EXPECT_EQ(grandchild->Layer(), 5);
    Utils::ClearChildObjects(root->transform());
    // The children are still there until the frame ends, so the count is read after a step.
    world.Step(1 / 60.f);
    EXPECT_EQ(root->transform().ChildCount(), 0);
    EXPECT_EQ(world.Find("Child"), nullptr);
}

TEST(UtilsTest, JsonIsCompactInDeclarationOrderWithEnumsAsNumbers) {
    GamePhase phase{GamePhase::PhaseType::MiniGame, GamePhase::PhaseType::Level, true};
    // Enums are written as bare numbers, so renumbering PhaseType would change what JSON written
    // earlier means.
    EXPECT_EQ(Utils::ToJson(phase), R"({"Current":2,"Prev":1,"Done":true})");
    EXPECT_EQ(Utils::ToJson(phase, Utils::Formatting::Indented).find('\n') != std::string::npos, true);
    GamePhase back;
    std::string error;
    ASSERT_TRUE(Utils::FromJson(R"({"Done":true,"Current":3})", back, error)) << error;
    EXPECT_EQ(back.Current, GamePhase::PhaseType::Building);
    EXPECT_EQ(back.Prev, GamePhase::PhaseType::None) << "a missing member keeps its default";
    EXPECT_FALSE(Utils::FromJson("[1,2]", back, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace game
