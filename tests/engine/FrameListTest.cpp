#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using uitest::UiFixture;

// A frame with still and moving things in both the world and the UI, drawn with the pictures of frames and
// without them: the two must be the same pixels in every frame.
class FrameListTest : public ::testing::Test, public UiFixture {
protected:
    FrameListTest() {
        auto* cam = GameObject::Create("Main Camera");
        cam->Tag = "MainCamera";
        cam->AddComponent<Camera>()->SetBackgroundColor(Color::FromBytes(20, 30, 40));
    }

    SpriteRenderer* Sprite(Vector3 position, Vector2 size, Color fill, int order) {
        auto* go = GameObject::Create("Sprite");
        go->transform().SetLocalPosition(position);
        auto* s = go->AddComponent<SpriteRenderer>();
        s->SetSize(size);
        s->SetFillColor(fill);
        s->SetSortingOrder(order);
        return s;
    }

    std::vector<uint8_t> Frame(bool pictures) {
        auto& g = render.GetGraphics();
        g.SetFramePictures(pictures);
        render.Render();
        SDL_Surface* frame = g.ReadFrame();
        std::vector<uint8_t> bytes(size_t(frame->pitch) * size_t(frame->h));
        std::memcpy(bytes.data(), frame->pixels, bytes.size());
        SDL_FreeSurface(frame);
        return bytes;
    }

    RenderSystem& render = world.GetSystem<RenderSystem>();
};

TEST_F(FrameListTest, FramesPutTogetherFromPicturesAreTheFramesDrawn) {
    auto* sky = Sprite({0.f, 0.f, 0.f}, {30.f, 14.f}, Color::FromBytes(120, 190, 240), -10);
    sky->SetGradient(Color::FromBytes(250, 220, 180), 90.f);
    // A see-through ball that passes behind a see-through wall and in front of a post.
    auto* ball = Sprite({-4.f, 0.f, 0.f}, {1.5f, 1.5f}, Color(1.f, 0.3f, 0.3f, 0.6f), 1);
    ball->SetShape(SpriteShape::Circle);
    Sprite({0.f, 0.f, 0.f}, {1.f, 6.f}, Color(0.2f, 0.8f, 0.3f, 0.5f), 2);
    Sprite({2.f, 0.5f, 0.f}, {0.5f, 4.f}, Color::FromBytes(90, 60, 30), 0);
    Sprite({-4.f, 3.5f, 0.f}, {1.f, 1.f}, Color::White(), 3);  // far from everything that moves
    // UI: a panel, a label, a clipped strip and a badge whose colour blinks.
    Box("Panel", &canvas->transform(), {-60, 30}, {60, 30})->SetColor(Color(1.f, 1.f, 1.f, 0.7f));
    auto* label =
        Element("Label", &canvas->transform(), {40, 35}, {100, 20})->gameObject().AddComponent<Text>();
    label->SetText("Heartbow 心之弓");
    label->SetFontSize(14);
    auto* window = Element("Window", &canvas->transform(), {0, -35}, {40, 20});
    window->gameObject().AddComponent<Mask>();
    Box("Strip", &window->transform(), {}, {200, 10})->SetColor(Color::FromBytes(250, 200, 0));
    auto* badge = Box("Badge", &canvas->transform(), {80, -35}, {16, 16});
    world.RunFrames(1);  // the canvas pass joins from the next frame

    int fromPicture = 0;
    for (int frame = 0; frame < 24; ++frame) {
        // The ball moves two frames of three; the badge blinks every fifth.
        if (frame % 3 != 2) ball->transform().SetLocalPosition({-4.f + 0.4f * float(frame), 0.3f, 0.f});
        badge->SetColor(frame % 5 == 0 ? Color::FromBytes(255, 0, 0) : Color::FromBytes(0, 0, 255));
        world.RunFrames(1);
        auto drawn = Frame(false);
        ASSERT_EQ(Frame(true), drawn) << "frame " << frame;
        fromPicture += render.GetGraphics().FrameFromPicture();
    }
    EXPECT_GE(fromPicture, 6) << "frames put together from a picture";
}

// A window over a see-through fade while a ball moves under the fade: a frame that differs from the last
// in small boxes only draws those again over the last frame's pixels, and must give the frame drawn whole.
// The frames with pictures are drawn one after another (the last frame on the output is the one before),
// then the same frames are drawn whole.
TEST_F(FrameListTest, FramesDrawnAgainInTheirChangedBoxesAreTheFramesDrawn) {
    auto* sky = Sprite({0.f, 0.f, 0.f}, {30.f, 14.f}, Color::FromBytes(120, 190, 240), -10);
    sky->SetGradient(Color::FromBytes(250, 220, 180), 90.f);
    auto* ball = Sprite({-4.f, 0.f, 0.f}, {1.5f, 1.5f}, Color(1.f, 0.3f, 0.3f, 0.6f), 1);
    ball->SetShape(SpriteShape::Circle);
    Box("Fade", &canvas->transform(), {0, 0}, {200, 100})->SetColor(Color(0.f, 0.f, 0.f, 0.5f));
    Box("Window", &canvas->transform(), {10, 0}, {120, 70})->SetColor(Color::FromBytes(255, 250, 240));
    auto* label =
        Element("Label", &canvas->transform(), {10, 20}, {100, 20})->gameObject().AddComponent<Text>();
    label->SetText("Heartbow 心之弓");
    label->SetFontSize(14);
    auto* badge = Box("Badge", &canvas->transform(), {60, -25}, {16, 16});
    world.RunFrames(1);  // the canvas pass joins from the next frame

    auto place = [&](int frame) {
        // The ball crosses under the window's edge and the label; the badge blinks every seventh frame.
        ball->transform().SetLocalPosition({-6.f + 0.5f * float(frame), 0.2f * float(frame % 4), 0.f});
        badge->SetColor(frame % 7 == 0 ? Color::FromBytes(255, 0, 0) : Color::FromBytes(0, 0, 255));
        world.RunFrames(1);
    };
    constexpr int kFrames = 24;
    std::vector<std::vector<uint8_t>> listed;
    int fromBefore = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        place(frame);
        listed.push_back(Frame(true));
        fromBefore += render.GetGraphics().FrameFromPicture();
    }
    for (int frame = 0; frame < kFrames; ++frame) {
        place(frame);
        ASSERT_EQ(listed[size_t(frame)], Frame(false)) << "frame " << frame;
    }
    EXPECT_GE(fromBefore, kFrames / 2) << "frames put together from what was drawn before";
}

}  // namespace
}  // namespace engine
