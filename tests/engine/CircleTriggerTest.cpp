#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/CircleTrigger.h"

namespace engine {
namespace {

// Walkers on the ground: a trigger that records what it hears as "enter Other" / "exit Other".
struct Walker {
    Walker(const char* name, Vector3 at, float radius) {
        trigger = GameObject::Create(name)->AddComponent<CircleTrigger>();
        trigger->transform().SetPosition(at);
        trigger->SetRadius(radius);
        enter = trigger->OnTriggerEnter.Subscribe(
            [this](CircleTrigger& other) { heard.push_back("enter " + other.gameObject().Name); });
        exit = trigger->OnTriggerExit.Subscribe(
            [this](CircleTrigger& other) { heard.push_back("exit " + other.gameObject().Name); });
    }
    CircleTrigger* trigger;
    std::vector<std::string> heard;
    Subscription enter, exit;
};

using Heard = std::vector<std::string>;

TEST(CircleTrigger, WalkersHearEnterAndExitOnceEach) {
    World world;
    Walker walker("Walker", {-5.f, 0.f, 0.f}, 0.5f);
    Walker house("House", {0.f, 3.f, 0.f}, 1.f);  // height does not matter: circles lie on x-z
    Walker far("Far", {0.f, 0.f, 10.f}, 1.f);
    // Walks along x through the house's circle (touching from x = -1.5 to 1.5), a step per frame.
    for (int frame = 0; frame <= 20; ++frame) {
        walker.trigger->transform().SetPosition({-5.f + 0.5f * float(frame), 0.f, 0.f});
        world.Step(1.f / 60.f);
        if (frame == 8) {
            EXPECT_TRUE(walker.trigger->IsTouching(*house.trigger));
        }
    }
    EXPECT_EQ(walker.heard, (Heard{"enter House", "exit House"}));
    EXPECT_EQ(house.heard, (Heard{"enter Walker", "exit Walker"}));
    EXPECT_TRUE(far.heard.empty());
    EXPECT_FALSE(walker.trigger->IsTouching(*house.trigger));

    // Standing inside, nothing more is heard; disabled, both hear the exit at once; enabled again, the
    // overlap begins anew at the next check.
    walker.heard.clear();
    house.heard.clear();
    walker.trigger->transform().SetPosition({0.f, 0.f, 0.5f});
    world.RunFrames(5);
    EXPECT_EQ(walker.heard, (Heard{"enter House"}));
    house.trigger->SetEnabled(false);
    EXPECT_EQ(walker.heard, (Heard{"enter House", "exit House"}));
    EXPECT_EQ(house.heard, (Heard{"enter Walker", "exit Walker"}));
    world.RunFrames(2);
    house.trigger->SetEnabled(true);
    world.RunFrames(1);
    EXPECT_EQ(walker.heard, (Heard{"enter House", "exit House", "enter House"}));
    // A destroyed walker leaves the house as it goes.
    Destroy(&walker.trigger->gameObject());
    world.RunFrames(1);
    EXPECT_EQ(house.heard, (Heard{"enter Walker", "exit Walker", "enter Walker", "exit Walker"}));
}

}  // namespace
}  // namespace engine
