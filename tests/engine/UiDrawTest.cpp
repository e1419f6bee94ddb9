#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"

namespace engine {
namespace {

using uitest::UiFixture;

class UiDrawTest : public ::testing::Test, public UiFixture {
protected:
    // The canvas pass joins the render system at the next frame.
    Color32 At(int x, int y) {
        world.RunFrames(1);
        render.Render();
        return render.GetGraphics().ReadPixel(x, y);
    }
    // Pixels brighter than mid grey in a screen rect.
    int BrightPixels(Rect r) {
        int count = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x)
                count += render.GetGraphics().ReadPixel(x, y).g > 128;
        return count;
    }

    RenderSystem& render = world.GetSystem<RenderSystem>();
};

bool Near(Color32 got, Color32 want, int tolerance = 4) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

constexpr Color32 kBlack{0, 0, 0, 255}, kGreen{0, 255, 0, 255}, kRed{255, 0, 0, 255};

// Screen pixel (x, y) is canvas point (x - 100, y - 50).
TEST_F(UiDrawTest, ASmallCanvasDrawsFillsGroupAlphaTextAndClipping) {
    // A green bar half filled from the left: screen x 10..60.
    auto* bar = Box("Bar", &canvas->transform(), {-65, 0}, {50, 80});
    bar->SetColor(Color::FromBytes(0, 255, 0));
    bar->SetFill(FillMethod::Horizontal, 0);
    bar->SetFillAmount(0.5f);
    // A white box at half group alpha: screen x 70..90.
    auto* faded = Box("Faded", &canvas->transform(), {-20, 20}, {20, 20});
    faded->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // A red circle filled a quarter clockwise from the top: only its upper-right quarter shows.
    auto* dial = Box("Dial", &canvas->transform(), {-20, -25}, {30, 30});
    dial->SetColor(Color::FromBytes(255, 0, 0));
    dial->SetShape(ImageShape::Circle);
    dial->SetFill(FillMethod::Radial360, 2, true);
    dial->SetFillAmount(0.25f);
    // A wide green box clipped by a mask to screen x 100..120.
    auto* window = Element("Window", &canvas->transform(), {10, 0}, {20, 100});
    window->gameObject().AddComponent<Mask>();
    Box("Clipped", &window->transform(), {}, {200, 20})->SetColor(Color::FromBytes(0, 255, 0));
    // White text in the right part: screen x 125..200.
    auto* label =
        Element("Label", &canvas->transform(), {62.5f, 0}, {75, 100})->gameObject().AddComponent<Text>();
    label->SetText("Heartbow Привет 心之弓");
    label->SetFontSize(18);

    EXPECT_TRUE(Near(At(20, 50), kGreen));
    EXPECT_TRUE(Near(At(50, 50), kBlack));  // the unfilled half
    Color32 grey = At(80, 70);
    EXPECT_NEAR(grey.r, 128, 6);
    EXPECT_NEAR(grey.g, 128, 6);
    EXPECT_TRUE(Near(At(87, 32), kRed));    // upper-right of the dial
    EXPECT_TRUE(Near(At(73, 32), kBlack));  // upper-left
    EXPECT_TRUE(Near(At(87, 18), kBlack));  // lower-right
    EXPECT_TRUE(Near(At(110, 50), kGreen));
    EXPECT_TRUE(Near(At(121, 50), kBlack));  // outside the mask
    EXPECT_TRUE(Near(At(99, 50), kBlack));
    // A fill or shape changed after a frame shows in the next one (the drawn triangles are kept otherwise).
    bar->SetFillAmount(1.f);
    EXPECT_TRUE(Near(At(50, 50), kGreen));
    dial->SetShape(ImageShape::Rect);
    dial->SetFill(FillMethod::None);
    EXPECT_TRUE(Near(At(73, 32), kRed));

    // The text wraps into several lines inside its rect and leaves glyph pixels there.
    EXPECT_GE(label->Lines().size(), 2u);
    EXPECT_GT(BrightPixels({125, 0, 75, 100}), 100);
    EXPECT_TRUE(render.SaveScreenshot(::testing::TempDir() + "ui-canvas.png"));
}

TEST_F(UiDrawTest, WorldSpritesUnderACanvasDrawInItsPassAtTheirOrder) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->gameObject().Tag = "MainCamera";
    cam->SetBackgroundColor(Color::Black());
    // A green image with a red sprite on it (order 1) and a blue one under it (order -1), in canvas units.
    Box("Panel", &canvas->transform(), {0, 0}, {40, 40})->SetColor(Color::FromBytes(0, 255, 0));
    auto sprite = [&](const char* name, Vector3 at, Color c, int order) {
        auto* go = GameObject::Create(name, &canvas->transform());
        go->transform().SetLocalPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetShape(SpriteShape::Box);
        r->SetSize({10, 10});
        r->SetFillColor(c);
        r->SetSortingOrder(order);
        return go;
    };
    GameObject* heart = sprite("Heart", {0, 0, 0}, Color::FromBytes(255, 0, 0), 1);
    sprite("Hidden", {15, 0, 0}, Color::FromBytes(0, 0, 255), -1);

    EXPECT_TRUE(Near(At(100, 50), kRed)) << "order 1 draws above the panel";
    EXPECT_TRUE(Near(At(115, 50), kGreen)) << "order -1 draws below it";
    // Drawn by the camera too, the red box would cover this pixel (10 world units at 10 px a unit).
    EXPECT_TRUE(Near(At(60, 10), kBlack)) << "the camera pass leaves canvas sprites alone";

    // Which pass draws a sprite follows the hierarchy and the canvas from frame to frame.
    heart->transform().SetParent(nullptr);
    EXPECT_TRUE(Near(At(60, 10), kRed)) << "out of the canvas, the camera draws it";
    heart->transform().SetParent(&canvas->transform());
    EXPECT_TRUE(Near(At(60, 10), kBlack)) << "back under the canvas, the canvas does";
    canvas->SetEnabled(false);
    EXPECT_TRUE(Near(At(60, 10), kRed)) << "with the canvas off, the camera does";
    canvas->SetEnabled(true);
    EXPECT_TRUE(Near(At(60, 10), kBlack)) << "and with it on again, the canvas";
}

TEST_F(UiDrawTest, ASortingGroupUnderACanvasDrawsAtItsPlaceByItsOrder) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->gameObject().Tag = "MainCamera";
    cam->SetBackgroundColor(Color::Black());
    // A figure (a red body at order 5, a blue badge at order 7) placed before a green panel.
    auto* figure = GameObject::Create("Figure", &canvas->transform());
    Box("Panel", &canvas->transform(), {0, 0}, {40, 40})->SetColor(Color::FromBytes(0, 255, 0));
    auto sprite = [&](Vector3 at, Color c, int order) {
        auto* go = GameObject::Create("Part", &figure->transform());
        go->transform().SetLocalPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetShape(SpriteShape::Box);
        r->SetSize({10, 10});
        r->SetFillColor(c);
        r->SetSortingOrder(order);
    };
    sprite({0, 0, 0}, Color::FromBytes(255, 0, 0), 5);
    sprite({8, 0, 0}, Color::FromBytes(0, 0, 255), 7);
    EXPECT_TRUE(Near(At(97, 50), kRed)) << "by their own orders the parts draw over the panel";
    auto* group = figure->AddComponent<SortingGroup>();
    EXPECT_TRUE(Near(At(97, 50), kGreen)) << "at order 0 the group keeps its place, under the later panel";
    EXPECT_TRUE(Near(At(108, 50), kGreen));
    group->SetSortingOrder(1);
    EXPECT_TRUE(Near(At(97, 50), kRed));
    EXPECT_TRUE(Near(At(104, 50), Color32{0, 0, 255, 255})) << "inside the group its parts keep their orders";
}

TEST_F(UiDrawTest, TextRendersOnceUntilItChanges) {
    auto* label = Element("Label", &canvas->transform(), {}, {200, 40})->gameObject().AddComponent<Text>();
    label->SetText("Score 10");
    label->SetColor(Color::FromBytes(0, 255, 0));
    At(0, 0);
    At(0, 0);
    EXPECT_EQ(label->RenderCount(), 1);
    label->SetColor(Color::White());  // a colour change is only a tint
    At(0, 0);
    EXPECT_EQ(label->RenderCount(), 1);
    label->SetText("Score 11");
    At(0, 0);
    EXPECT_EQ(label->RenderCount(), 2);
}

TEST_F(UiDrawTest, BestFitShrinksTextUntilItFits) {
    auto* label = Element("Label", &canvas->transform(), {}, {60, 20})->gameObject().AddComponent<Text>();
    label->SetText("A rather long title");
    label->SetBestFit(true, 6, 40);
    At(0, 0);
    EXPECT_LT(label->ShownFontSize(), 40);
    EXPECT_GE(label->ShownFontSize(), 6);
    int fitted = label->ShownFontSize();
    label->SetText("Hi");
    At(0, 0);
    EXPECT_GT(label->ShownFontSize(), fitted);
}

TEST_F(UiDrawTest, AWorldLabelDrawsWhereItsObjectIsAndFadesWithItsColour) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->gameObject().Tag = "MainCamera";
    cam->SetBackgroundColor(Color::Black());
    cam->SetOrthographicSize(5.f);  // 10 px a world unit on the 100 px tall screen
    auto* go = GameObject::Create("NoKids");
    go->transform().SetPosition({5.f, 0.f, 0.f});
    auto* label = go->AddComponent<TextRenderer>();
    label->SetText("HHHH");
    label->SetSize(2.f);
    label->SetColor(Color::FromBytes(0, 255, 0));
    At(0, 0);
    EXPECT_GT(BrightPixels({135, 40, 30, 20}), 20) << "the label sits 5 units right of the centre";
    EXPECT_EQ(BrightPixels({20, 30, 60, 40}), 0) << "and nowhere else";
    label->SetTweenAlpha(0.f);
    At(0, 0);
    EXPECT_EQ(BrightPixels({135, 40, 30, 20}), 0) << "a faded label is gone";
    EXPECT_EQ(label->RenderCount(), 1) << "a colour change is only a tint";
}

TEST(UiFont, TheShippedFontCoversLatinCyrillicAndChinese) {
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font =
        TTF_OpenFont((std::string(HEARTBOW_CONTENT_DIR "/") + FontLibrary::DefaultFont).c_str(), 16);
    ASSERT_NE(font, nullptr);
    for (char32_t c : std::u32string(U"Heartbow Привет 心之弓关卡宝宝收集"))
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << unsigned(c);
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
}  // namespace engine
