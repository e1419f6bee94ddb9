#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/level/BowTrajectory.h"
#include "game/level/LevelReplay.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

std::vector<uint8_t> FramePixels(engine::RenderSystem& render) {
    SDL_Surface* frame = render.GetGraphics().ReadFrame();
    std::vector<uint8_t> bytes(size_t(frame->pitch) * size_t(frame->h));
    std::memcpy(bytes.data(), frame->pixels, bytes.size());
    SDL_FreeSurface(frame);
    return bytes;
}

// A level in play drawn every frame keeps pictures of what stands still (the sky, the backdrop) and copies
// them; the frame it shows is the one a single fresh drawing of the same moment gives.
TEST(LevelDraw, AFrameDrawnEveryFrameIsTheFrameDrawnFresh) {
    testing::TempFolder folder;
    std::vector<engine::InputAction> script;
    std::string error;
    ASSERT_TRUE(engine::ReadInputScript(HEARTBOW_CONTENT_DIR "/solutions/Level12.json", script, error))
        << error;
    constexpr double kAt = 1.5;  // the first arrow in flight, the archer and the clouds moving

    LevelReplay everyFrame("Level12", folder.Path() + "/a", script, true);
    ASSERT_TRUE(everyFrame.Loaded());
    everyFrame.RunUntil(kAt);
    auto& keptRender = everyFrame.World().GetSystem<engine::RenderSystem>();
    keptRender.Render();  // once more as it stands: everything still comes from its pictures
    auto kept = FramePixels(keptRender);

    LevelReplay once("Level12", folder.Path() + "/b", script);
    ASSERT_TRUE(once.Loaded());
    once.RunUntil(kAt);
    auto& freshRender = once.World().GetSystem<engine::RenderSystem>();
    freshRender.Render();
    EXPECT_TRUE(kept == FramePixels(freshRender));
}

// Aimed high, the preview's dots cross the HUD's heart slot: they are drawn over it, as over all the HUD.
TEST(LevelDraw, ThePreviewIsDrawnOverTheHud) {
    testing::TempFolder folder;
    std::vector<engine::InputAction> script = {
        {0.75, engine::InputAction::Kind::PointerDown, true, {2.413f, -0.744f}},
        {0.85, engine::InputAction::Kind::PointerMove, true, {0.5f, -1.9f}},
    };
    LevelReplay replay("Level1", folder.Path(), script);
    ASSERT_TRUE(replay.Loaded());
    replay.RunUntil(1.0);
    auto* preview = replay.World().FindObjectOfType<BowTrajectory>();
    ASSERT_NE(preview, nullptr);
    ASSERT_GT(preview->ShownPoints(), 10);
    auto& render = replay.World().GetSystem<engine::RenderSystem>();
    std::vector<engine::Rect> hud;
    for (const char* name : {"HeartSlot"})
        for (auto* rt : replay.World().FindObjectsOfType<engine::RectTransform>())
            if (rt->gameObject().Name.rfind(name, 0) == 0 && rt->gameObject().ActiveInHierarchy())
                hud.push_back(engine::UiSystem::ScreenBounds(rt->transform(), rt->GetRect()));
    ASSERT_FALSE(hud.empty());
    // The dots' centres that fall on a HUD button, in screen pixels.
    std::vector<engine::Vector2> under;
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    for (size_t k = 0; k < size_t(preview->ShownPoints()); ++k) {
        engine::Vector3 s = camera->WorldToScreenPoint(preview->Path()[k]);
        for (const auto& r : hud)
            if (s.x > r.x + 4 && s.x < r.x + r.width - 4 && s.y > r.y + 4 && s.y < r.y + r.height - 4)
                under.push_back({s.x, s.y});
    }
    ASSERT_GE(under.size(), 2u) << "the aim crosses the heart slot";
    render.Render();
    auto pixel = [&](engine::Vector2 at) { return render.GetGraphics().ReadPixel(int(at.x), int(at.y)); };
    std::vector<engine::Color32> shown;
    for (auto at : under)
        shown.push_back(pixel(at));
    for (const auto& point : preview->Points())
        point->gameObject().SetActive(false);
    render.Render();
    size_t differ = 0;
    for (size_t i = 0; i < under.size(); ++i) {
        engine::Color32 bare = pixel(under[i]);
        differ += bare.r != shown[i].r || bare.g != shown[i].g || bare.b != shown[i].b;
    }
    EXPECT_EQ(differ, under.size()) << "every dot over a HUD button shows";
}

}  // namespace
}  // namespace game
