/*
 * Checks that a singleton component is created on first request, outlives scene loads, refuses a
 * second instance and is no longer handed out after quit. Each test builds its own world, because
 * the instance belongs to a world.
 */
#include <gtest/gtest.h>

#include "engine/content/Reflection.h"
#include "game/core/SingletonMono.h"

namespace {

class ProbeService : public game::SingletonMono<ProbeService> {
public:
    ENGINE_COMPONENT(ProbeService)
    int awakenings = 0;

protected:
    void OnAwaken() override {
        SingletonMono::OnAwaken();
        ++awakenings;
    }
};

}  // namespace

TEST(SingletonMono, CreatesOnceSurvivesLoadsAndRefusesASecond) {
    engine::World world;
    ProbeService* first = ProbeService::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().Name, "ProbeService");
    EXPECT_EQ(ProbeService::Instance(), first);

    auto* holder = engine::GameObject::Create("holder");
    auto* child = engine::GameObject::Create("second", &holder->transform());
    // The reference turns false once its object is destroyed, so the check below needs no access
    // through the raw pointer.
    engine::Ref<engine::GameObject> second = child;
    child->AddComponent<ProbeService>();
    EXPECT_FALSE(second) << "a second instance destroys its object at once";
    EXPECT_EQ(first->awakenings, 1);

    ASSERT_TRUE(world.LoadSceneNow("Initial"));
    EXPECT_EQ(ProbeService::Instance(), first) << "the service survives a scene load";
}

TEST(SingletonMono, AfterQuitAnswersNoneAndANewWorldStartsClean) {
    {
        engine::World world;
        ProbeService::Instance();
        world.SendApplicationQuit();
        EXPECT_EQ(ProbeService::Instance(), nullptr);
        // Quitting leaves the existing object in place, and the request after it added no other.
        EXPECT_EQ(world.FindObjectsOfType<ProbeService>().size(), 1u);
    }
    // The quit state of the world that ended above must not carry over to this one.
    engine::World next;
    EXPECT_NE(ProbeService::Instance(), nullptr);
}
