/*
 * Checks the drawing layer by painting into a 64x48 frame and reading single pixels back, with
 * each test starting from a fresh world. The first three tests call the Graphics object directly,
 * covering clipping, offscreen targets and textures made from SDL surfaces. The last one goes
 * through RenderSystem::Render, which runs the subscribed passes by ascending order number. Pixel
 * positions count y from the bottom, so a high y is near the top of the frame.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

class RenderGraphicsTest : public ::testing::Test {
protected:
    // Must stay declared before the two references below: members initialise in declaration order,
    // and both refer to objects reached through this world.
    World world{MakeOptions()};
    static WorldOptions MakeOptions() {
        WorldOptions o;
        o.width = 64;
        o.height = 48;
        return o;
    }
    RenderSystem& render = world.GetSystem<RenderSystem>();
    Graphics& g = render.GetGraphics();
};

TEST_F(RenderGraphicsTest, TrianglesUseBottomLeftOriginAndClipStackIntersects) {
    EXPECT_EQ(g.Width(), 64);
    EXPECT_EQ(g.Height(), 48);
    g.Clear(Color::Black());
    g.DrawRect({0, 0, 16, 8}, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(g.ReadPixel(2, 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(g.ReadPixel(2, 20), (Color32{0, 0, 0, 255}));  // red stays at the bottom

    g.PushClip({0, 0, 32, 48});
    g.PushClip({16, 0, 48, 48});  // leaves x in [16, 32)
    g.DrawRect({0, 20, 64, 10}, Color::FromBytes(0, 255, 0));
    EXPECT_EQ(g.ReadPixel(20, 25).g, 255);
    EXPECT_EQ(g.ReadPixel(10, 25).g, 0);
    EXPECT_EQ(g.ReadPixel(40, 25).g, 0);
    g.PopClip();
    g.PopClip();
    EXPECT_FALSE(g.CurrentClip());
    g.DrawRect({0, 40, 64, 8}, Color::FromBytes(0, 0, 255));
    EXPECT_EQ(g.ReadPixel(60, 44).b, 255);
}

// A render target gets its pixels when first drawn into or shown, and is transparent until drawn into,
// whichever comes first.
TEST_F(RenderGraphicsTest, ARenderTargetIsClearUntilDrawnIntoAndGetsItsPixelsOnFirstUse) {
    // Two targets, because each one can have a first use only once: one is shown before any
    // drawing, the other is drawn into first.
    auto shown = g.CreateRenderTarget(16, 16), drawn = g.CreateRenderTarget(16, 16);
    ASSERT_TRUE(shown && drawn);
    EXPECT_FALSE(shown->HasPixels());
    g.Clear(Color::FromBytes(255, 0, 0));
    g.DrawTexture(*shown, {0, 0, 16, 16}, Color::White());
    // The copy position counts y from the top: 16 rows placed at 0 cover y 32 to 47 from the
    // bottom, which is why the checks read y = 40.
    g.CopyTexture(*shown, 20, 0, true);
    EXPECT_TRUE(shown->HasPixels());
    EXPECT_EQ(g.ReadPixel(8, 40), (Color32{255, 0, 0, 255}))
        << "a blended copy of a new target leaves the frame";
    EXPECT_EQ(g.ReadPixel(28, 40).r, 0) << "an opaque copy puts its clear pixels there";

    g.SetRenderTarget(drawn.get());
    EXPECT_TRUE(drawn->HasPixels());
    EXPECT_EQ(g.Width(), 16);
    g.DrawRect({0, 0, 8, 16}, Color::FromBytes(0, 0, 255));
    // Back to the frame before clearing; otherwise the red clear would wipe the blue half just
    // drawn.
    g.SetRenderTarget(nullptr);
    EXPECT_EQ(g.Width(), 64);
    g.Clear(Color::FromBytes(255, 0, 0));
    g.CopyTexture(*drawn, 0, 0, false);
    EXPECT_EQ(g.ReadPixel(4, 40), (Color32{0, 0, 255, 255})) << "what was drawn into it";
    EXPECT_EQ(g.ReadPixel(12, 40), (Color32{255, 0, 0, 255})) << "and clear beside it";
}

TEST_F(RenderGraphicsTest, TextureFromSurfaceIsTintedAndBlended) {
    // Left half white, right half blue. (The software renderer samples textures of a pixel or two wrongly.)
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Rows are stepped by pitch, in bytes, since SDL may pad a row beyond 16 * 4.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            const Uint8 white[4] = {255, 255, 255, 255}, blue[4] = {0, 0, 255, 255};
            std::copy_n(x < 8 ? white : blue, 4, p);
        }
    auto tex = g.CreateTexture(s);
    // Freed before the texture is drawn, so the texture has to hold its own pixels by now.
    SDL_FreeSurface(s);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->Width(), 16);

    g.Clear(Color::Black());
    // Stretches 16 texels over 32 pixels, putting the white and blue seam at x = 16, well away
    // from the samples at 4 and 28.
    g.DrawRect({0, 0, 32, 16}, Color{1.f, 0.f, 0.f, 0.5f}, tex.get());
    Color32 left = g.ReadPixel(4, 8), right = g.ReadPixel(28, 8);
    EXPECT_NEAR(left.r, 128, 3);  // white tinted red at half alpha over black
    EXPECT_EQ(left.g, 0);
    EXPECT_EQ(right.r, 0);  // blue times red is black
    EXPECT_EQ(right.b, 0);
}

TEST_F(RenderGraphicsTest, PassesDrawInOrderAfterTheWorldWhileSubscribed) {
    std::vector<int> calls;
    // The returned handle keeps the pass subscribed, so it has to be held. Order 10 is added first
    // to show that the number decides, not the time of adding.
    auto late = render.AddPass(10, [&](Graphics&) { calls.push_back(10); });
    auto early = render.AddPass(-5, [&](Graphics& gr) {
        calls.push_back(-5);
        gr.DrawRect({0, 0, 64, 48}, Color::White());
    });
    render.Render();
    EXPECT_EQ(calls, (std::vector<int>{-5, 10}));
    EXPECT_EQ(g.ReadPixel(30, 30), (Color32{255, 255, 255, 255}));
    early.Reset();
    calls.clear();
    render.Render();
    EXPECT_EQ(calls, (std::vector<int>{10}));
    EXPECT_EQ(g.ReadPixel(30, 30), (Color32{0, 0, 0, 255}));  // no camera: cleared black
}

}  // namespace
}  // namespace engine
