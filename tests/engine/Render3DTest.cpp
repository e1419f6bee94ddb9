#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "RenderTestSupport.h"
#include "engine/content/ObjectTree.h"
#include "engine/core/Log.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

using rendertest::SmallHeadless;

void ExpectNear(Vector3 got, Vector3 want, float tolerance) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// A 200x100 frame seen by a perspective camera.
class Render3DTest : public ::testing::Test {
protected:
    Render3DTest() {
        auto* go = GameObject::Create("Camera");
        go->Tag = "MainCamera";
        camera = go->AddComponent<Camera>();
        camera->SetOrthographic(false);
        camera->SetBackgroundColor(Color::Black());
    }

    SpriteRenderer* Sprite(Vector3 position, Color fill, float size = 1.f) {
        auto* go = GameObject::Create("Sprite");
        go->transform().SetPosition(position);
        auto* s = go->AddComponent<SpriteRenderer>();
        s->SetFillColor(fill);
        s->SetSize({size, size});
        return s;
    }
    MeshRenderer* Cube(Vector3 position, Vector3 euler = {}) {
        auto* go = GameObject::Create("Cube");
        go->transform().SetPosition(position);
        go->transform().SetEulerAngles(euler);
        auto* m = go->AddComponent<MeshRenderer>();
        EXPECT_TRUE(m->SetMesh("Meshes/Cube"));
        return m;
    }
    Color32 At(Vector3 world) {
        render.Render();
        Vector3 s = camera->WorldToScreenPoint(world);
        return render.GetGraphics().ReadPixel(int(s.x), int(s.y));
    }

    World world{SmallHeadless()};
    RenderSystem& render = world.GetSystem<RenderSystem>();
    Camera* camera = nullptr;
};

TEST_F(Render3DTest, ScreenAndWorldRoundTripAndRaysMeetTheGround) {
    // Straight ahead with a 90 degree view: the focal length is half the height, 50 pixels.
    camera->SetFieldOfView(90.f);
    Vector3 s = camera->WorldToScreenPoint({1.f, 0.5f, 2.f});
    ExpectNear(s, {100.f + 25.f, 50.f + 12.5f, 2.f}, 1e-3f);

    // High above the ground, looking down at it.
    camera->SetFieldOfView(60.f);
    camera->transform().SetPosition({3.f, 12.f, -20.f});
    camera->transform().SetEulerAngles({35.f, -20.f, 0.f});
    const Plane ground(Vector3::Up(), Vector3::Zero());
    for (Vector3 world : {Vector3{0.f, 0.f, 0.f}, Vector3{-6.f, 0.f, 4.f}, Vector3{5.f, 2.f, -3.f},
                          Vector3{1.f, -1.f, 10.f}}) {
        Vector3 screen = camera->WorldToScreenPoint(world);
        EXPECT_GT(screen.z, 0.f);
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);
        Ray ray = camera->ScreenPointToRay(screen);
        float enter = 0.f;
        Plane through(Vector3::Up(), world);
        ASSERT_TRUE(through.Raycast(ray, enter));
        ExpectNear(ray.GetPoint(enter), world, 1e-3f);
    }
    // The screen's centre lies on the camera's forward; a point at depth 20 is 20 units along it.
    ExpectNear(camera->ScreenToWorldPoint({100.f, 50.f, 20.f}),
               camera->transform().Position() + camera->transform().Forward() * 20.f, 1e-3f);
    // A ray from the near plane, and none meets ground it runs along or turns away from.
    Ray centre = camera->ScreenPointToRay({100.f, 50.f, 0.f});
    EXPECT_NEAR(Vector3::Distance(centre.origin, camera->transform().Position()), 0.3f, 1e-4f);
    float enter = 1.f;
    EXPECT_FALSE(ground.Raycast(Ray({0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}), enter));
    EXPECT_EQ(enter, 0.f);
    EXPECT_FALSE(ground.Raycast(Ray({0.f, 1.f, 0.f}, {0.f, 1.f, 0.f}), enter));
    EXPECT_LT(enter, 0.f);
    // Back to orthographic: the rays run along forward and the flat mapping is as before.
    camera->SetOrthographic(true);
    camera->transform().SetEulerAngles({0.f, 0.f, 0.f});
    camera->transform().SetPosition({0.f, 0.f, -10.f});
    Ray flat = camera->ScreenPointToRay({110.f, 50.f, 0.f});
    ExpectNear(flat.direction, Vector3::Forward(), 1e-6f);
    EXPECT_NEAR(flat.origin.x, 1.f, 1e-4f);
    ExpectNear(camera->WorldToScreenPoint({1.f, 1.f, 5.f}), {110.f, 60.f, 0.f}, 1e-3f);
}

TEST_F(Render3DTest, LitCubeAndSpritesLandWhereProjectedAndNearerCoversFarther) {
    camera->transform().SetPosition({0.f, 0.f, -10.f});
    auto* light = GameObject::Create("Light")->AddComponent<Light>();  // shines along +z, into the view
    light->SetAmbient(0.5f);
    // Facing the camera and the light: the front face shows its own colour (204, 102, 51).
    auto* cube = Cube({-2.f, 0.f, 0.f});
    Color32 front = At({-2.f, 0.f, -0.5f});
    EXPECT_NEAR(front.r, 204, 2);
    EXPECT_NEAR(front.g, 102, 2);
    EXPECT_NEAR(front.b, 51, 2);
    // Turned by 45 degrees the two faces in view get half the light each: 0.5 + 0.5 * cos 45.
    cube->transform().SetEulerAngles({0.f, 45.f, 0.f});
    float shade = 0.5f + 0.5f * std::sqrt(0.5f);
    for (float side : {-0.3f, 0.3f}) {
        Color32 c = At({-2.f + side, 0.f, -0.4f});
        EXPECT_NEAR(c.r, 204 * shade, 3) << side;
        EXPECT_NEAR(c.b, 51 * shade, 3) << side;
    }
    // Turned away from the light only the ambient share is left; tint multiplies it.
    light->transform().SetEulerAngles({0.f, 180.f, 0.f});
    cube->transform().SetEulerAngles({});
    cube->SetColor({0.5f, 1.f, 1.f, 1.f});
    EXPECT_NEAR(At({-2.f, 0.f, -0.5f}).r, 204 * 0.5f * 0.5f, 2);

    // A sprite to the right, then a nearer one covering it although it was made first.
    auto* nearer = Sprite({2.f, 0.f, -4.f}, Color::FromBytes(0, 255, 0), 0.5f);
    Sprite({2.5f, 0.f, 0.f}, Color::FromBytes(255, 0, 0), 2.f);
    EXPECT_EQ(At({2.5f, 0.f, 0.f}), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At({2.f, 0.f, -4.f}), (Color32{0, 255, 0, 255}));
    // A smaller size on screen the farther it stands: the red square spans 2 units at depth 10.
    float f = camera->FocalLength();
    Vector3 edge = camera->WorldToScreenPoint({3.5f, 0.f, 0.f});
    EXPECT_NEAR(edge.x - camera->WorldToScreenPoint({2.5f, 0.f, 0.f}).x, f / 10.f, 1e-3f);
    // A higher order in layer wins over depth: behind the red square, on the same line of sight.
    nearer->transform().SetPosition({3.75f, 0.f, 5.f});
    nearer->SetSize({1.f, 1.f});
    EXPECT_EQ(At({2.5f, 0.f, 0.f}), (Color32{255, 0, 0, 255}));
    nearer->SetSortingOrder(1);
    EXPECT_EQ(At({2.5f, 0.f, 0.f}), (Color32{0, 255, 0, 255}));

    // The cube passes the red square: nearer, it covers it; behind, it is covered.
    cube->SetColor(Color::White());
    light->transform().SetEulerAngles({});
    cube->transform().SetPosition({2.5f, 0.f, -2.f});
    nearer->gameObject().SetActive(false);
    EXPECT_EQ(At({2.5f, 0.f, -2.5f}).g, 102);
    cube->transform().SetPosition({2.5f, 0.f, 2.f});
    EXPECT_EQ(At({2.5f, 0.f, 0.f}), (Color32{255, 0, 0, 255}));
}

TEST_F(Render3DTest, ASortingGroupStandsWholeInFrontOfOrBehindOthers) {
    camera->transform().SetPosition({0.f, 0.f, -10.f});
    // Two figures on one line of sight: a big body (order 0) with a head above it in order (5).
    auto figure = [&](Vector3 at, Color body, Color head) {
        auto* root = GameObject::Create("Figure");
        root->transform().SetPosition(at);
        auto* b = Sprite(at, body, 3.f);
        b->transform().SetParent(&root->transform());
        auto* h = Sprite(at, head, 1.f);
        h->transform().SetParent(&root->transform());
        h->SetSortingOrder(5);
        return root;
    };
    const Color32 green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    GameObject* far = figure({0.f, 0.f, 5.f}, Color::FromBytes(255, 0, 0), Color::FromBytes(0, 0, 255));
    GameObject* near = figure({0.f, 0.f, 0.f}, Color::FromBytes(0, 255, 0), Color::FromBytes(255, 255, 0));
    // Without groups the far head (order 5) shows through the near body (order 0).
    EXPECT_EQ(At({-0.8f, 0.f, 0.f}), green);
    EXPECT_EQ(At({0.f, 0.f, 5.f}), (Color32{255, 255, 0, 255}));
    near->transform().SetPosition({1.2f, 0.f, 0.f});  // the near head moves off the line of sight
    far->AddComponent<SortingGroup>();
    near->AddComponent<SortingGroup>();
    EXPECT_EQ(At({0.f, 0.f, 5.f}), green);
    // Moved behind, the whole figure is covered; inside a group its own orders still hold.
    near->transform().SetPosition({0.f, 0.f, 8.f});
    EXPECT_EQ(At({0.f, 0.f, 5.f}), blue);
    // A group's own order ranks it among the others before depth does.
    near->GetComponent<SortingGroup>()->SetSortingOrder(1);
    EXPECT_EQ(At({0.f, 0.f, 5.f}), (Color32{255, 255, 0, 255}));
}

TEST_F(Render3DTest, WhatCrossesOrLiesBehindTheNearPlaneIsCutAway) {
    // A floor from behind the camera to far ahead: only the part in front shows, below the horizon.
    camera->transform().SetPosition({0.f, 1.f, 0.f});
    auto* floor = Sprite({0.f, 0.f, 0.f}, Color::FromBytes(0, 0, 255), 60.f);
    floor->transform().SetEulerAngles({90.f, 0.f, 0.f});
    render.Render();
    Graphics& g = render.GetGraphics();
    EXPECT_EQ(g.ReadPixel(100, 10), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(g.ReadPixel(100, 90), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(g.ReadPixel(2, 40), (Color32{0, 0, 255, 255}));
    // Wholly behind the camera nothing is drawn.
    floor->transform().SetPosition({0.f, 0.f, -40.f});
    render.Render();
    EXPECT_EQ(g.ReadPixel(100, 10), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(g.TrianglesDrawn(), 0);
}

TEST(MeshData, ABrokenMeshFileIsOneLineNamingIt) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "faces": [{"v": [0, 1, 3]}]})",
         "M.json: /faces/0/v/2: vertex 3 out of range (3 vertices)"},
        {R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "faces": [{"v": [0, 1]}]})",
         "M.json: /faces/0/v: a face needs at least 3 corners, has 2"},
        {R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "faces": [{"v": [0, 1, 2], "color": "red"}]})",
         "M.json: /faces/0/color: expected a colour"},
        {R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "colors": [[1,0,0]], "faces": []})",
         "M.json: /colors: 1 colours for 3 vertices"},
        {R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "faces": [], "colour": [1,1,1]})",
         "M.json: /: unknown member 'colour'"},
        {R"({"vertices": [], "faces": []})", "M.json: /vertices: no vertices"},
    };
    for (const auto& c : cases) {
        ReadContext ctx("M.json");
        MeshData mesh;
        EXPECT_FALSE(MeshData::Read(Json::parse(c.json), mesh, ctx));
        EXPECT_EQ(ctx.ErrorLine().rfind(c.error, 0), 0u) << ctx.ErrorLine();
    }

    // Through the resources, the file names itself, from a renderer and from a scene alike.
    World world(SmallHeadless());
    LogCapture log;
    auto* renderer = GameObject::Create("Bad")->AddComponent<MeshRenderer>();
    EXPECT_FALSE(renderer->SetMesh("Meshes/Broken"));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0],
              "MeshRenderer on Bad: Resources/Meshes/Broken.json: /faces/1/v/2: vertex 9 out of range (8 "
              "vertices)");
    std::string error;
    EXPECT_FALSE(MeshData::Load("Meshes/Missing", error));
    EXPECT_EQ(error, "no mesh 'Meshes/Missing' (Resources/Meshes/Missing.json)");
    EXPECT_FALSE(ValidateContentFile(HEARTBOW_FIXTURES_DIR "/render/Resources/Meshes/Broken.json", error));
    EXPECT_NE(error.find("vertex 9 out of range"), std::string::npos) << error;
    EXPECT_TRUE(ValidateContentFile(HEARTBOW_FIXTURES_DIR "/render/Resources/Meshes/Cube.json", error))
        << error;
    // A scene naming the broken mesh fails with the mesh file's line.
    std::string scene = testing::TempDir() + "BrokenMeshScene.json";
    std::ofstream(scene) << R"({"objects": [{"name": "House", "components": [
        {"type": "MeshRenderer", "_mesh": "Meshes/Broken"}]}]})";
    EXPECT_FALSE(ValidateContentFile(scene, error));
    EXPECT_EQ(error, "Resources/Meshes/Broken.json: /faces/1/v/2: vertex 9 out of range (8 vertices)");
}

}  // namespace
}  // namespace engine
