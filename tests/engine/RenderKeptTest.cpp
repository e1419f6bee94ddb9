#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// A 640x480 frame (a still sprite must be large before it is kept as a picture) seen by a camera of
// size 5: 48 pixels per unit.
class RenderKeptTest : public ::testing::Test {
protected:
    static WorldOptions Options() {
        WorldOptions o;
        o.width = 640;
        o.height = 480;
        return o;
    }

    RenderKeptTest() {
        auto* go = GameObject::Create("Main Camera");
        go->Tag = "MainCamera";
        go->AddComponent<Camera>()->SetBackgroundColor(Color::FromBytes(20, 30, 40));
    }

    SpriteRenderer* Sprite(Vector3 position, Vector2 size, Color fill, float angle = 0.f) {
        auto* go = GameObject::Create("Sprite");
        go->transform().SetLocalPosition(position);
        go->transform().SetLocalEulerAngles({0.f, 0.f, angle});
        auto* s = go->AddComponent<SpriteRenderer>();
        s->SetSize(size);
        s->SetFillColor(fill);
        return s;
    }

    std::vector<uint8_t> Frame() {
        render.Render();
        SDL_Surface* frame = render.GetGraphics().ReadFrame();
        std::vector<uint8_t> bytes(size_t(frame->pitch) * size_t(frame->h));
        std::memcpy(bytes.data(), frame->pixels, bytes.size());
        SDL_FreeSurface(frame);
        return bytes;
    }

    // The frame drawn once with no sprite kept (everything just changed), then twice more as it stands.
    void ExpectKeptFramesMatchDrawnOnes() {
        auto first = Frame();
        EXPECT_EQ(Frame(), first) << "the frame that makes the pictures";
        EXPECT_EQ(Frame(), first) << "a frame copied from the pictures";
    }

    World world{Options()};
    RenderSystem& render = world.GetSystem<RenderSystem>();
};

// A gradient backdrop larger than the screen, a gradient panel at a fraction of a pixel under a small
// sprite, a tilted one and an outlined rounded board (their bounds show the frame through, so they are not
// kept), and a see-through veil: the kept frames equal the drawn one.
TEST_F(RenderKeptTest, StillSpritesCopiedFromPicturesLookAsDrawn) {
    auto* sky = Sprite({0.f, 0.f, 0.f}, {30.f, 14.f}, Color::FromBytes(120, 190, 240));
    sky->SetGradient(Color::FromBytes(250, 220, 180), 90.f);
    sky->SetSortingOrder(-10);
    auto* panel = Sprite({0.33f, -0.71f, 0.f}, {6.3f, 6.1f}, Color::FromBytes(200, 80, 90));
    panel->SetGradient(Color::FromBytes(60, 200, 120), 30.f);
    auto* tilted = Sprite({3.f, 2.f, 0.f}, {4.f, 4.f}, Color::FromBytes(90, 80, 200), 17.f);
    tilted->SetGradient(Color::FromBytes(250, 250, 120), 60.f);
    auto* board = Sprite({-2.f, 1.f, 0.f}, {5.5f, 3.3f}, Color::FromBytes(240, 240, 200));
    board->SetShape(SpriteShape::RoundedBox);
    board->SetOutline(Color::FromBytes(90, 60, 30), 0.2f);
    board->SetSortingOrder(1);
    Sprite({0.1f, 0.2f, 0.f}, {0.4f, 0.4f}, Color::White())->SetSortingOrder(5);
    Sprite({0.f, 0.f, 0.f}, {8.f, 6.f}, Color(1.f, 1.f, 1.f, 0.35f))->SetSortingOrder(9);
    ExpectKeptFramesMatchDrawnOnes();
}

// A kept sprite that moves, is recoloured or is seen by a moved camera is drawn anew at once.
TEST_F(RenderKeptTest, AKeptSpriteThatChangesIsDrawnAnew) {
    auto* sky = Sprite({0.f, 0.f, 0.f}, {30.f, 14.f}, Color::FromBytes(120, 190, 240));
    sky->SetGradient(Color::FromBytes(250, 220, 180), 90.f);
    Frame();
    auto kept = Frame();
    sky->transform().SetLocalPosition({0.37f, 0.81f, 0.f});
    auto moved = Frame();
    EXPECT_NE(moved, kept);
    ExpectKeptFramesMatchDrawnOnes();
    sky->SetColor(Color(0.5f, 0.8f, 1.f, 1.f));
    EXPECT_NE(Frame(), moved);
    ExpectKeptFramesMatchDrawnOnes();
    Camera::Main()->transform().SetPosition({1.3f, -0.4f, -10.f});
    ExpectKeptFramesMatchDrawnOnes();
}

}  // namespace
}  // namespace engine
