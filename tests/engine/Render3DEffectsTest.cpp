#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RenderTestSupport.h"
#include "engine/content/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Fog.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

using rendertest::SmallHeadless;

// The 3D view's extras, seen by a perspective camera at (0, 0, -10) looking along +z.
class Render3DEffectsTest : public ::testing::Test {
protected:
    Render3DEffectsTest() {
        auto* go = GameObject::Create("Camera");
        go->Tag = "MainCamera";
        go->transform().SetPosition({0.f, 0.f, -10.f});
        camera = go->AddComponent<Camera>();
        camera->SetOrthographic(false);
        camera->SetBackgroundColor(Color::Black());
    }
    Color32 At(Vector3 world) {
        render.Render();
        Vector3 s = camera->WorldToScreenPoint(world);
        return render.GetGraphics().ReadPixel(int(s.x), int(s.y));
    }
    // A white quad facing the camera, 2 units wide, with one shape key that moves its right edge by +2 in x.
    std::shared_ptr<MeshData> Quad() {
        auto mesh = std::make_shared<MeshData>();
        ReadContext ctx("quad");
        EXPECT_TRUE(MeshData::Read(Json::parse(R"({"vertices": [[-1,-1,0],[-1,1,0],[1,1,0],[1,-1,0]],
            "faces": [{"v": [0,1,2,3], "color": [1,1,1,1]}], "doubleSided": true,
            "shapeKeys": [[[0,0,0],[0,0,0],[2,0,0],[2,0,0]]]})"),
                                   *mesh, ctx))
            << ctx.ErrorLine();
        return mesh;
    }

    World world{SmallHeadless()};
    RenderSystem& render = world.GetSystem<RenderSystem>();
    Camera* camera = nullptr;
};

// A trail flying away from the camera along its line of sight still shows: its band turns to face the eye.
TEST_F(Render3DEffectsTest, ATrailSeenFromBehindIsARibbonFacingTheCamera) {
    auto* go = GameObject::Create("Arrow");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->SetTime(10.f);
    trail->SetWidth(0.5f, 0.5f);
    trail->SetColors(Color::FromBytes(255, 0, 0), Color::FromBytes(255, 0, 0));
    for (int i = 0; i <= 20; ++i) {
        go->transform().SetPosition({0.f, -1.f, float(i)});
        world.Step(1.f / 60.f);
    }
    EXPECT_EQ(At({0.f, -1.f, 5.f}), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At({0.f, 1.f, 5.f}), (Color32{0, 0, 0, 255}));
}

// A shape key's weight moves the vertices by its share of the key's offsets.
TEST_F(Render3DEffectsTest, AShapeKeyMovesTheMeshByItsWeight) {
    auto* m = GameObject::Create("Quad")->AddComponent<MeshRenderer>();
    m->SetMesh(Quad());
    m->SetLit(false);
    EXPECT_EQ(At({1.8f, 0.f, 0.f}).r, 0);
    m->SetBlendShapeWeight(0, 100.f);
    EXPECT_EQ(At({1.8f, 0.f, 0.f}).r, 255);
    EXPECT_EQ(At({2.8f, 0.f, 0.f}).r, 255);
    m->SetBlendShapeWeight(0, 50.f);  // the right edge halfway, at x = 2
    EXPECT_EQ(At({2.4f, 0.f, 0.f}).r, 0);
    EXPECT_EQ(At({1.8f, 0.f, 0.f}).r, 255);
    EXPECT_FLOAT_EQ(m->GetBlendShapeWeight(0), 50.f);
}

// Depth fog fades far meshes into its colour and leaves near ones; it goes off with its scene.
TEST_F(Render3DEffectsTest, DepthFogFadesFarMeshesAndGoesWithItsScene) {
    auto* m = GameObject::Create("Quad")->AddComponent<MeshRenderer>();
    m->SetMesh(Quad());
    m->SetLit(false);
    m->SetColor(Color::FromBytes(0, 0, 0));
    auto* fogObject = GameObject::Create("Fog");
    fogObject->AddComponent<Fog>();
    Fog::Set({true, Color::FromBytes(0, 0, 255), 5.f, 15.f});
    EXPECT_NEAR(At({0.f, 0.f, 0.f}).b, 127, 3);  // 10 units away: halfway into the fog
    m->transform().SetPosition({0.f, 0.f, 10.f});
    EXPECT_EQ(At({0.f, 0.f, 10.f}).b, 255);  // beyond its end: all fog
    Fog::SetEnabled(false);
    EXPECT_EQ(At({0.f, 0.f, 10.f}).b, 0);
    Fog::SetEnabled(true);
    DestroyImmediate(fogObject);
    EXPECT_FALSE(Fog::Settings().enabled);
}

// A billboard turns a flat sprite to face the camera, which sees it whole from the side too.
TEST_F(Render3DEffectsTest, ABillboardFacesTheCamera) {
    auto* go = GameObject::Create("Monster");
    go->transform().SetPosition({0.f, 0.f, 0.f});
    go->transform().SetEulerAngles({0.f, 90.f, 0.f});  // edge on to the camera
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetFillColor(Color::FromBytes(0, 255, 0));
    sprite->SetSize({2.f, 2.f});
    EXPECT_EQ(At({0.6f, 0.f, 0.f}).g, 0);
    go->AddComponent<Billboard>();
    world.Step(1.f / 60.f);
    EXPECT_EQ(At({0.6f, 0.f, 0.f}).g, 255);
    camera->transform().SetPosition({-10.f, 0.f, 0.f});
    camera->transform().SetEulerAngles({0.f, 90.f, 0.f});
    world.Step(1.f / 60.f);
    EXPECT_EQ(At({0.f, 0.f, 0.6f}).g, 255);
}

}  // namespace
}  // namespace engine
