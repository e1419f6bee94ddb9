#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/level/Bow.h"
#include "game/level/Character.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelReplay.h"
#include "game/ui/FailedPanelUi.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using Kind = engine::InputAction::Kind;

engine::InputAction At(double at, Kind kind, engine::Vector2 world = {}) {
    return {at, kind, true, world, ""};
}

// Level2 gives one arrow a shot that matters; the window loses focus while the player is drawing it.
TEST(PlayFeel, APauseInTheMiddleOfADrawKeepsTheArrowAndStopsTheLevelUntilItEnds) {
    testing::TempFolder data;
    LevelReplay play("Level2", data.Path(),
                     {At(0.75, Kind::PointerDown, {0.f, 1.f}), At(0.85, Kind::PointerMove, {0.f, -1.f}),
                      At(0.95, Kind::AppPause), At(3.0, Kind::AppResume),
                      // The first touch after the pause aims and shoots.
                      At(3.2, Kind::PointerDown, {0.146f, 1.493f}),
                      At(3.3, Kind::PointerMove, {0.146f - 0.195f, 1.493f - 1.991f}),
                      At(3.45, Kind::PointerUp, {0.146f - 0.195f, 1.493f - 1.991f})});
    ASSERT_TRUE(play.Loaded());
    Cupidon* cupidon = play.Master()->GetCupidon();
    Bow* bow = cupidon->GetBow();
    int shots = 0;
    auto fired = bow->OnFireEvent.Subscribe([&shots] { ++shots; });

    play.RunUntil(0.9);
    EXPECT_GT(cupidon->TeasPercent, 0.5f) << "drawing";
    play.RunUntil(1.0);
    EXPECT_EQ(shots, 0) << "the pause did not let the arrow go";
    EXPECT_EQ(cupidon->TeasPercent, 0.f);
    EXPECT_EQ(bow->LoadPercent, 0.f) << "the arrow is back at rest in the bow";
    EXPECT_NE(bow->CurrentArrow(), nullptr);
    double gameTime = play.World().GetClock().time;
    play.RunUntil(2.9);
    EXPECT_EQ(play.World().GetClock().time, gameTime) << "nothing moves while the app is away";
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    EXPECT_FALSE(play.Master()->IsEnd);

    play.RunUntil(3.6);
    EXPECT_GT(play.World().GetClock().time, gameTime) << "the level runs again";
    EXPECT_EQ(shots, 1) << "the first touch after the pause counted";
}

// A full draw is a drag of a third of the screen's height, on a 4:3 tablet, a 16:9 and a 20:9 phone.
TEST(PlayFeel, AFullDrawIsADragOfAThirdOfTheScreenHeightAtEveryShape) {
    struct Size {
        int width, height;
    } sizes[] = {{1024, 768}, {1280, 720}, {2400, 1080}};
    for (Size size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        testing::TempFolder data;
        engine::WorldOptions options = testing::Options(data.Path());
        options.headless = true;
        options.width = size.width;
        options.height = size.height;
        engine::World world(options);
        world.GetSystem<engine::RenderSystem>();
        world.GetSystem<engine::AudioSystem>();
        ASSERT_TRUE(world.LoadSceneNow("Level2"));
        world.RunSeconds(0.75f, 60.f);
        auto* cupidon = world.FindObjectOfType<Cupidon>();
        ASSERT_NE(cupidon, nullptr);
        auto& input = world.GetSystem<engine::InputSystem>();
        float h = float(size.height);
        engine::Vector2 from{float(size.width) * 0.6f, h * 0.7f};
        input.Push({0.0, Kind::PointerDown, false, from, ""});
        world.Step(1.f / 60.f);
        struct Pull {
            float screens, draw;
        } pulls[] = {{1.f / 6.f, 0.5f}, {0.3f, 0.9f}, {1.f / 3.f, 1.f}, {0.5f, 1.f}};
        for (Pull pull : pulls) {
            input.Push({0.0, Kind::PointerMove, false, from - engine::Vector2{0.f, h * pull.screens}, ""});
            world.Step(1.f / 60.f);
            EXPECT_NEAR(cupidon->TeasPercent, pull.draw, 0.01f) << pull.screens << " of the height";
        }
    }
}

// Level2 lost with two arrows into the ground and a last one, the winning shot at the dog beyond the post
// turned a few degrees, that flies past her at several distances: "So close!" only for one that passed
// within a body's width of a character still to strike.
TEST(PlayFeel, SoCloseIsSaidOnlyAfterANearMiss) {
    struct Case {
        const char* name;
        float degrees;  // the level's winning drag, turned
        bool near;
    } cases[] = {
        {"just past her on one side", -3.f, true},
        {"just past her on the other", 5.f, true},
        {"well wide on one side", -12.f, false},
        {"far wide on the other", 21.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder data;
        const engine::Vector2 from{1.677f, -0.143f}, d = engine::Vector2{-1.677f, 0.143f} - from;
        const float a = c.degrees * 3.14159265f / 180.f;
        engine::Vector2 to = from + engine::Vector2{d.x * std::cos(a) - d.y * std::sin(a),
                                                    d.x * std::sin(a) + d.y * std::cos(a)};
        engine::Vector2 down{0.f, 0.6f};  // pulled up: the arrow goes into the ground at the archer's feet
        LevelReplay play("Level2", data.Path(),
                         LevelReplay::Script({{0.75, {}, down}, {2.5, {}, down}, {4.0, from, to}}));
        ASSERT_TRUE(play.Loaded());
        play.RunUntilEnd(30.0);
        ASSERT_TRUE(play.Master()->IsEnd);
        ASSERT_EQ(play.Master()->Result, LevelMaster::ResultType::Loose);
        play.RunUntil(play.Time() + 1.0);
        auto* panel = play.World().FindObjectOfType<FailedPanelUi>();
        ASSERT_TRUE(panel && panel->IsShown());
        EXPECT_EQ(panel->IsNearMiss(), c.near);
        auto shown = [&](const char* name) {
            engine::Transform* t = panel->transform().Find(std::string("Failed/FailedPanel/") + name);
            return t && t->gameObject().ActiveInHierarchy();
        };
        EXPECT_EQ(shown("Hint"), c.near) << "So close! Try again?";
        EXPECT_EQ(shown("HintPlain"), !c.near);
    }
}

}  // namespace
}  // namespace game
