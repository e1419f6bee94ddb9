#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "RenderTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

using rendertest::SmallHeadless;

bool Near(Color32 got, Color32 want, int tolerance = 3) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

constexpr Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// A 200x100 frame seen by a camera of size 5 at the origin: 10 pixels per unit, world (0, 0) at (100, 50).
class RenderSpriteTest : public ::testing::Test {
protected:
    RenderSpriteTest() {
        auto* go = GameObject::Create("Main Camera");
        go->Tag = "MainCamera";
        camera = go->AddComponent<Camera>();
        camera->SetBackgroundColor(Color::Black());
    }

    SpriteRenderer* Sprite(Vector3 position, Color fill, Transform* parent = nullptr) {
        auto* go = GameObject::Create("Sprite", parent);
        go->transform().SetLocalPosition(position);
        auto* s = go->AddComponent<SpriteRenderer>();
        s->SetFillColor(fill);
        return s;
    }

    Color32 At(Vector2 worldPoint) {
        render.Render();
        Vector3 s = camera->WorldToScreenPoint(worldPoint);
        return render.GetGraphics().ReadPixel(int(s.x), int(s.y));
    }

    World world{SmallHeadless()};
    RenderSystem& render = world.GetSystem<RenderSystem>();
    Camera* camera = nullptr;
};

TEST_F(RenderSpriteTest, CameraMapsWorldToPixelsAndBack) {
    camera->transform().SetPosition({2.f, 1.f, -10.f});
    struct Case {
        Vector2 world, screen;
    };
    const Case cases[] = {{{2.f, 1.f}, {100.f, 50.f}},
                          {{3.f, 1.f}, {110.f, 50.f}},
                          {{-8.f, -4.f}, {0.f, 0.f}},
                          {{12.f, 6.f}, {200.f, 100.f}}};
    for (const auto& c : cases) {
        Vector3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        Vector3 w = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    }
    Vector3 v = camera->WorldToViewportPoint({12.f, 1.f});
    EXPECT_NEAR(v.x, 1.f, 1e-5f);
    EXPECT_NEAR(v.y, 0.5f, 1e-5f);
    Rect visible = camera->VisibleWorldRect();
    EXPECT_EQ(visible, (Rect{-8.f, -4.f, 20.f, 10.f}));

    camera->SetOrthographicSize(2.5f);  // zoom in: 20 pixels per unit
    EXPECT_NEAR(camera->WorldToScreenPoint({3.f, 1.f}).x, 120.f, 1e-3f);

    // A unit box at (4, 1) covers pixels 130..150 across at this zoom.
    Sprite({4.f, 1.f}, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(At({4.f, 1.f}), kRed);
    EXPECT_EQ(At({4.6f, 1.f}), kBlack);
    EXPECT_EQ(At({2.f, 1.f}), kBlack);
}

TEST_F(RenderSpriteTest, CamerasDrawInDepthOrderAndCullByLayer) {
    auto* red = Sprite({}, Color::FromBytes(255, 0, 0));
    auto* green = Sprite({3.f, 0.f}, Color::FromBytes(0, 255, 0));
    green->gameObject().SetLayer(5);
    camera->SetCullingMask(~(1 << 5));
    EXPECT_EQ(At({}), kRed);
    EXPECT_EQ(At({3.f, 0.f}), kBlack);

    // An overlay camera created first but deeper draws after the main one without clearing it.
    auto* overlay = GameObject::Create("Overlay")->AddComponent<Camera>();
    overlay->SetCullingMask(1 << 5);
    overlay->SetClear(Camera::ClearFlags::Nothing);
    overlay->transform().SetPosition({3.f, 0.f});
    overlay->SetDepth(1.f);
    EXPECT_EQ(Camera::Main(), camera);  // the tagged one, not the first found
    EXPECT_EQ(At({}), kGreen);          // the overlay shows green where the main camera shows red
    EXPECT_EQ(At({-3.f, 0.f}), kBlack);
    overlay->SetDepth(-1.f);  // now drawn first, then cleared by the main camera
    EXPECT_EQ(At({}), kRed);
    DestroyImmediate(&red->gameObject());
}

TEST_F(RenderSpriteTest, SortingLayerThenOrderThenCreationOrder) {
    struct Case {
        const char* layerA;
        int orderA;
        const char* layerB;
        int orderB;
        Color32 top;  // A is red and created first, B green
    };
    const Case cases[] = {
        {"Default", 1, "Default", 0, kRed},    {"Default", 0, "Default", 1, kGreen},
        {"Default", 0, "Default", 0, kGreen},  {"Foreground", -10, "Default", 50, kRed},
        {"Default", 3, "Background", 9, kRed},
    };
    for (const auto& c : cases) {
        auto* a = Sprite({}, Color::FromBytes(255, 0, 0));
        auto* b = Sprite({}, Color::FromBytes(0, 255, 0));
        a->SetSortingLayerName(c.layerA);
        a->SetSortingOrder(c.orderA);
        b->SetSortingLayerName(c.layerB);
        b->SetSortingOrder(c.orderB);
        EXPECT_EQ(At({}), c.top) << c.layerA << " " << c.orderA << " vs " << c.layerB << " " << c.orderB;
        DestroyImmediate(&a->gameObject());
        DestroyImmediate(&b->gameObject());
    }
}

// A rider in a car: the car's body (order 0) and front (order 40), the rider (a body at order 0 and a
// hat at order 30) between them once its group takes the seat's order.
TEST_F(RenderSpriteTest, ASortingGroupSortsWholeByItsOrderUnderAFlatCamera) {
    auto small = [&](Vector3 at, Color c, int order, Transform* parent) {
        auto* s = Sprite(at, c, parent);
        s->SetSize({0.4f, 0.4f});
        s->SetSortingOrder(order);
        return s;
    };
    Sprite({}, Color::FromBytes(255, 0, 0))->SetSize({4.f, 4.f});           // body, order 0
    small({-1.f, 0.f, 0.f}, Color::FromBytes(255, 255, 255), 40, nullptr);  // front
    auto* rider = GameObject::Create("Rider");
    small({0.f, 0.f, 0.f}, Color::FromBytes(0, 255, 0), 0, &rider->transform());
    small({1.f, 0.f, 0.f}, Color::FromBytes(0, 0, 255), 30, &rider->transform());
    small({-1.f, 0.f, 0.f}, Color::FromBytes(0, 255, 0), 0, &rider->transform());
    // Alone, the rider's body ties with the car's and comes later; its hat is above everything but the front.
    EXPECT_EQ(At({0.f, 0.f}), kGreen);
    EXPECT_EQ(At({-1.f, 0.f}), (Color32{255, 255, 255, 255}));
    auto* group = rider->AddComponent<SortingGroup>();
    group->SetSortingOrder(-1);
    EXPECT_EQ(At({0.f, 0.f}), kRed) << "a group below the car hides the rider whole";
    EXPECT_EQ(At({1.f, 0.f}), kRed) << "its hat too, whatever its own order";
    group->SetSortingOrder(9);
    EXPECT_EQ(At({0.f, 0.f}), kGreen);
    EXPECT_EQ(At({1.f, 0.f}), kBlue);
    EXPECT_EQ(At({-1.f, 0.f}), (Color32{255, 255, 255, 255})) << "the front stays above the seated rider";
    group->SetEnabled(false);
    EXPECT_EQ(At({1.f, 0.f}), kBlue);
    EXPECT_EQ(At({0.f, 0.f}), kGreen);
}

TEST_F(RenderSpriteTest, PngSpriteMirroredByParentTurnedAboutYAndByFlip) {
    // Halves.png is 20x10 pixels, red left and green right; at 10 pixels per unit it is 2x1 units.
    auto* parent = GameObject::Create("Parent");
    auto* s = Sprite({3.f, 0.f}, Color::White(), &parent->transform());
    s->SetImage("Art/Halves");
    s->SetPixelsPerUnit(10.f);
    EXPECT_EQ(At({2.5f, 0.f}), kRed);
    EXPECT_EQ(At({3.5f, 0.f}), kGreen);
    EXPECT_NEAR(s->Size().x, 2.f, 1e-5f);

    parent->transform().SetLocalEulerAngles({0.f, 180.f, 0.f});
    // The child moved to x = -3 and its red half now lies on its right, toward the origin.
    EXPECT_EQ(At({-3.5f, 0.f}), kGreen);
    EXPECT_EQ(At({-2.5f, 0.f}), kRed);
    EXPECT_EQ(At({3.f, 0.f}), kBlack);

    s->SetFlipX(true);  // mirrored twice: red on the left again
    EXPECT_EQ(At({-3.5f, 0.f}), kRed);
    EXPECT_EQ(At({-2.5f, 0.f}), kGreen);
}

TEST_F(RenderSpriteTest, ScaleRotationAlphaAndTint) {
    auto* bar = Sprite({}, Color::FromBytes(0, 0, 255));
    bar->SetSize({4.f, 1.f});
    bar->transform().SetLocalEulerAngles({0.f, 0.f, 90.f});
    bar->transform().SetLocalScale({1.5f, 1.f, 1.f});  // 6 units long, standing up
    EXPECT_EQ(At({0.f, 2.8f}), kBlue);
    EXPECT_EQ(At({2.f, 0.f}), kBlack);

    auto* glass = Sprite({0.f, 0.f}, Color::White());
    glass->SetSize({2.f, 2.f});
    glass->SetSortingOrder(1);
    glass->SetTweenColor(Color{1.f, 0.f, 0.f, 1.f});
    glass->SetTweenAlpha(0.5f);  // half red over blue, and over black beside the bar
    EXPECT_TRUE(Near(At({0.f, 0.f}), {128, 0, 128, 255}));
    EXPECT_TRUE(Near(At({0.8f, 0.f}), {128, 0, 0, 255}));
}

// A sprite that stood still draws its kept screen vertices; each change after that shows at once, and
// stays in the frames after it, seen by a flat camera or one in perspective.
TEST_F(RenderSpriteTest, AStillSpriteShowsEveryChangeInTheNextFrame) {
    for (bool perspective : {false, true}) {
        SCOPED_TRACE(perspective ? "perspective" : "flat");
        camera->SetOrthographic(!perspective);
        camera->transform().SetPosition({0.f, 0.f, -10.f});
        auto* s = Sprite({}, Color::White());
        s->SetSize({2.f, 2.f});
        s->SetPivot({0.f, 0.5f});  // reaches from x = 0 to x = 2
        const Color32 white{255, 255, 255, 255}, yellow{255, 255, 0, 255};
        struct Case {
            const char* change;
            std::function<void()> make;
            Vector2 on, off;
            Color32 colour;
        };
        const Case cases[] = {
            {"still", [] {}, {1.f, 0.f}, {-1.f, 0.f}, white},
            {"moved",
             [&] {
                 s->transform().SetLocalPosition({-3.f, 0.f, 0.f});
             },
             {-2.f, 0.f},
             {1.f, 0.f},
             white},
            {"tinted",
             [&] {
                 s->SetColor(Color{1.f, 1.f, 0.f, 1.f});
             },
             {-2.f, 0.f},
             {1.f, 0.f},
             yellow},
            {"refilled",
             [&] { s->SetFillColor(Color::FromBytes(0, 255, 255)); },
             {-2.f, 0.f},
             {1.f, 0.f},
             kGreen},
            {"resized",
             [&] {
                 s->SetSize({5.f, 2.f});
             },
             {1.5f, 0.f},
             {2.5f, 0.f},
             kGreen},
            {"flipped", [&] { s->SetFlipX(true); }, {-4.f, 0.f}, {-2.f, 0.f}, kGreen},
            {"seen from elsewhere",
             [&] {
                 camera->transform().SetPosition({-4.f, 0.f, -10.f});
             },
             {-7.f, 0.f},
             {-2.5f, 0.f},
             kGreen},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.change);
            c.make();
            for (int frame = 0; frame < 3; ++frame) {
                EXPECT_EQ(At(c.on), c.colour) << "frame " << frame;
                EXPECT_EQ(At(c.off), kBlack) << "frame " << frame;
            }
        }
        DestroyImmediate(&s->gameObject());
    }
}

TEST_F(RenderSpriteTest, GradientEndpointsAndOutline) {
    auto* g = Sprite({}, Color::FromBytes(255, 0, 0));
    g->SetSize({10.f, 4.f});
    g->SetGradient(Color::FromBytes(0, 0, 255), 0.f);  // red on the left to blue on the right
    EXPECT_TRUE(Near(At({-4.95f, 0.f}), kRed, 8));
    EXPECT_TRUE(Near(At({4.95f, 0.f}), kBlue, 8));
    EXPECT_TRUE(Near(At({0.f, 0.f}), {128, 0, 128, 255}, 8));
    g->SetGradient(Color::FromBytes(0, 0, 255), 90.f);  // now bottom to top
    EXPECT_TRUE(Near(At({0.f, -1.95f}), kRed, 8));
    EXPECT_TRUE(Near(At({0.f, 1.95f}), kBlue, 8));
    DestroyImmediate(&g->gameObject());

    auto* ring = Sprite({}, Color::FromBytes(0, 255, 0));
    ring->SetShape(SpriteShape::Circle);
    ring->SetSize({6.f, 6.f});
    ring->SetOutline(Color::FromBytes(255, 0, 0), 0.5f);
    EXPECT_EQ(At({0.f, 0.f}), kGreen);
    EXPECT_EQ(At({2.75f, 0.f}), kRed);
    EXPECT_EQ(At({0.f, -2.75f}), kRed);
    EXPECT_EQ(At({2.3f, 2.3f}), kBlack);  // outside the circle, inside its box
}

TEST_F(RenderSpriteTest, ShapesCoverTheirOutlines) {
    struct Case {
        SpriteShape shape;
        Vector2 size;
        Vector2 inside, outside;
    };
    const Case cases[] = {
        {SpriteShape::Ellipse, {8.f, 2.f}, {3.5f, 0.f}, {3.5f, 0.8f}},
        {SpriteShape::Capsule, {8.f, 2.f}, {3.5f, 0.f}, {3.9f, 0.9f}},
        {SpriteShape::RoundedBox, {8.f, 4.f}, {3.8f, 0.f}, {3.95f, 1.95f}},
        {SpriteShape::Polygon, {1.f, 1.f}, {1.f, 0.5f}, {-0.5f, 2.5f}},
    };
    for (const auto& c : cases) {
        auto* s = Sprite({}, Color::FromBytes(0, 255, 0));
        s->SetShape(c.shape);
        s->SetSize(c.size);
        s->SetCornerRadius(1.f);
        s->SetPoints({{-1.f, 0.f}, {3.f, 0.f}, {3.f, 3.f}, {1.f, 1.f}, {-1.f, 3.f}});  // concave
        EXPECT_EQ(At(c.inside), kGreen) << int(c.shape);
        EXPECT_EQ(At(c.outside), kBlack) << int(c.shape);
        DestroyImmediate(&s->gameObject());
    }
}

}  // namespace
}  // namespace engine
