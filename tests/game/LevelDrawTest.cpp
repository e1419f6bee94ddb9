#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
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

}  // namespace
}  // namespace game
