/*
 * Draws lines, trails and particle bursts in a small headless world and judges them by reading
 * back single pixels. The fixture owns the world and a camera, and Lit renders a fresh frame,
 * projects a world point through that camera and checks the brightness of the pixel there. Tests
 * of moving effects first advance time with Step or RunSeconds, since Lit itself only renders. The
 * last test checks screenshots instead, saved directly and on request during a run.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderTestSupport.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

using rendertest::SmallHeadless;

// 10 pixels per unit, world (0, 0) at pixel (100, 50), black background.
class RenderEffectsTest : public ::testing::Test {
protected:
    RenderEffectsTest() {
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetBackgroundColor(Color::Black());
    }
    bool Lit(Vector2 worldPoint) {
        render.Render();
        Vector3 s = camera->WorldToScreenPoint(worldPoint);
        Color32 c = render.GetGraphics().ReadPixel(int(s.x), int(s.y));
        // The channels must add up to more than 60 of 765, so a barely tinted pixel counts as
        // unlit.
        return c.r + c.g + c.b > 60;
    }

    // Declared first because render is taken from it, and both must exist before the constructor
    // body creates the camera.
    World world{SmallHeadless()};
    RenderSystem& render = world.GetSystem<RenderSystem>();
    Camera* camera = nullptr;
};

TEST_F(RenderEffectsTest, LineStylesAndLocalSpace) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPoints({{-8.f, 0.f}, {0.f, 0.f}, {0.f, 4.f}});
    line->SetWidth(0.6f, 0.6f);
    EXPECT_TRUE(Lit({-5.f, 0.f}));
    EXPECT_TRUE(Lit({0.f, 3.f}));  // around the corner
    EXPECT_FALSE(Lit({-5.f, 1.f}));

    line->SetStyle(LineStyle::Dashed);
    line->SetDash(1.f, 1.f);  // dashes on [-8, -7], [-6, -5], ...; gaps between
    EXPECT_TRUE(Lit({-7.5f, 0.f}));
    EXPECT_FALSE(Lit({-6.5f, 0.f}));
    EXPECT_TRUE(Lit({-5.5f, 0.f}));

    line->SetStyle(LineStyle::Dots);
    EXPECT_TRUE(Lit({-8.f, 0.f}));
    EXPECT_FALSE(Lit({-4.f, 0.f}));

    line->SetStyle(LineStyle::Solid);
    line->SetUseWorldSpace(false);
    line->transform().SetPosition({5.f, -2.f});
    // Local points shift with the object: the first stretch now runs from (-3, -2) to (5, -2), so
    // the old world position (-5, 0) is empty.
    EXPECT_TRUE(Lit({-3.f + 5.f, -2.f}));
    EXPECT_FALSE(Lit({-5.f, 0.f}));
}

TEST_F(RenderEffectsTest, TrailFollowsForItsTimeAndFades) {
    auto* go = GameObject::Create("Arrow");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetWidth(0.6f, 0.6f);
    trail->SetColors(Color::White(), Color::White());
    for (int i = 0; i < 30; ++i) {  // 6 units a second to the right, for half a second
        go->transform().SetPosition({-8.f + 0.2f * float(i), 0.f});
        world.Step(1.f / 60.f);
    }
    // The object stops at x = -2.2 and passed -4 ten steps earlier, about 0.17 s ago, well within
    // the trail's 0.5 s.
    EXPECT_TRUE(Lit({-4.f, 0.f}));
    EXPECT_TRUE(Lit({-2.6f, 0.f}));
    for (int i = 0; i < 40; ++i)
        world.Step(1.f / 60.f);  // resting: the tail catches up
    // 40 steps are about 0.67 s, longer than the trail time, so the old points have expired.
    EXPECT_FALSE(Lit({-4.f, 0.f}));
    EXPECT_LE(trail->PositionCount(), 1);
}

TEST_F(RenderEffectsTest, BurstSpawnsMovesUnderGravityAndDies) {
    Random::Seed(7);
    auto* go = GameObject::Create("Hearts");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->SetBursts({{0.f, 25}, {0.5f, 5}});
    ps->SetLifetime(1.f);
    ps->SetSpeed(2.f, 2.f);
    ps->SetDirection(0.f, 0.f);  // all along +x
    ps->SetGravity({0.f, -4.f});
    ps->SetSizes(1.f, 1.f);
    world.Step(1.f / 60.f);  // starts and bursts
    EXPECT_EQ(ps->ParticleCount(), 25);
    EXPECT_TRUE(Lit({0.f, 0.f}));
    world.RunSeconds(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 30);
    // After half a second the first 25 are near (1, -0.5): speed 2 along x, falling under gravity.
    EXPECT_TRUE(Lit({1.f, -0.5f}));
    // The five particles of the second burst may still cover the origin, so only both points being
    // lit together counts as a failure.
    EXPECT_FALSE(Lit({0.f, 0.f}) && Lit({-1.f, 0.f}));
    // About 1.62 s have now passed, beyond the second burst's end at 0.5 + 1 s.
    world.RunSeconds(1.1f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(Lit({1.f, -0.5f}));
}

TEST_F(RenderEffectsTest, SceneFileScreenshotIsAPngOfTheOutputSize) {
    // The fixture's camera pointer is dead from here on, so this test must not call Lit.
    DestroyImmediate(&camera->gameObject());
    ASSERT_TRUE(world.LoadSceneNow("Picture"));
    world.RunFrames(10);
    auto dir = std::filesystem::temp_directory_path() / "heartbow-render-test";
    std::filesystem::remove_all(dir);
    std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(render.SaveScreenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 200);
    EXPECT_EQ(shot->h, 100);
    SDL_FreeSurface(shot);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // Asked for during a run: the next frame draws although headless frames normally do not.
    std::string later = (dir / "later.png").string();
    EXPECT_FALSE(world.DrawThisFrame());
    render.RequestScreenshot(later);
    world.Step(1.f / 60.f);
    EXPECT_TRUE(std::filesystem::exists(later));
    // The request served one frame only; later headless frames are skipped again.
    EXPECT_FALSE(world.DrawThisFrame());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
