/*
 * Checks how a level gets its look from a style number, and the small components that fit, move or
 * tidy up its objects. Most tests write JSON templates into a temporary content folder,
 * instantiate them through Resources, drive the components by direct calls or by running frames,
 * and read the resulting state back from the objects. A style's template has to be written before
 * the LoadStyle call that should find it. The tests of the shipped styles and the collision matrix
 * use a plain world instead of that fixture, and also require that loading logs no errors.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/level/AnimationSinMove.h"
#include "game/level/CameraController.h"
#include "game/level/Cloud.h"
#include "game/level/LevelLayers.h"
#include "game/level/LevelStyle.h"
#include "game/level/LevelStyleSpriteChanger.h"
#include "game/level/RigidbodyAwakePush.h"
#include "game/level/Sky.h"
#include "game/level/TileController.h"
#include "game/level/TileControllerPack.h"
#include "game/level/TrailRenderHierarchySize.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// A world with its own content folder, where each test writes the templates it needs.
class LevelStylingTest : public testing::GameTest {
protected:
    LevelStylingTest() : GameTest(true) {}
    // Takes the path in the form Resources::Load uses, without the Resources folder or the .json
    // ending.
    void Write(const std::string& path, const std::string& json) {
        testing::WriteText(content.Path() + "/Resources/" + path + ".json", json);
    }
    // Each call overwrites the same resource, Test/Made. The one test that calls it twice passes
    // the same JSON both times.
    engine::GameObject* Make(const std::string& json) {
        Write("Test/Made", json);
        return engine::Instantiate(engine::Resources::Load("Test/Made"));
    }
    // A style resource: one child named after it with a sprite of the given size.
    void WriteStyle(const std::string& path, const std::string& name, Vector2 size = {4.f, 2.f}) {
        Write(path, R"({"name": "Style", "children": [{"name": ")" + name +
                        R"(", "components": [{"type": "SpriteRenderer", "_size": [)" +
                        std::to_string(size.x) + "," + std::to_string(size.y) + "]}]}]}");
    }
};

TEST(LevelCameraFit, HalfHeightKeepsTheFramedWidthOnNarrowerScreens) {
    // The size is half the view height, and the half width to keep is 5 * 1.77 = 8.85. At 4:3 the
    // size becomes 6.6375, and 6.6375 * 4 / 3 is 8.85 again; in portrait it becomes about 15.73,
    // and 15.73 * 720 / 1280 gives the same. Wider screens keep 5 and simply see more at the
    // sides. A zero screen has no aspect ratio to divide by, so the size passes through unchanged.
    struct Case {
        Vector2 screen;
        float expected;  // for _size 5
    } cases[] = {
        {{1280.f, 720.f}, 5.f},                       // 16:9 is wider than 1.77:1 by a hair
        {{2000.f, 1000.f}, 5.f},                      // 2:1 keeps the size
        {{1024.f, 768.f}, 5.f * 1.77f * 0.75f},       // 4:3 sees more height
        {{720.f, 1280.f}, 5.f * 1.77f * 1280 / 720},  // portrait: the same width, much taller
        {{0.f, 0.f}, 5.f},                            // no screen yet
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CameraController::FittedSize(5.f, c.screen), c.expected, 1e-4f)
            << c.screen.x << "x" << c.screen.y;
}

TEST(LevelCameraFit, ControllerSizesTheCameraForTheOutputWhenCreated) {
    engine::WorldOptions options;
    options.width = 1024;
    options.height = 768;
    engine::World world(options);
    auto* go = engine::GameObject::Create("Main Camera");
    go->AddComponent<engine::Camera>();
    // The camera is already on the object, and no frame runs before the check, so the fit has to
    // happen while the controller is being added.
    go->AddComponent<CameraController>();
    EXPECT_NEAR(go->GetComponent<engine::Camera>()->OrthographicSize(), 5.f * 1.77f * 0.75f, 1e-4f);
}

TEST_F(LevelStylingTest, StyleLoadsResourceNumberStylePlusOneWithFallbackOnlyWhereAllowed) {
    WriteStyle("Game/Prefabs/Sky/Sky1", "Day");
    WriteStyle("Game/Prefabs/Sky/Sky3", "Dusk");
    WriteStyle("Game/Prefabs/Tile/Tile2", "Grass");
    EXPECT_EQ(LevelStyle::ResourcePath(LevelStyle::SkyBase, 0, true), "Game/Prefabs/Sky/Sky1");
    EXPECT_EQ(LevelStyle::ResourcePath(LevelStyle::SkyBase, 2, true), "Game/Prefabs/Sky/Sky3");
    // Style 7 asks for Sky8, which was not written, so the allowed fallback leads to Sky1. Style 2
    // above has its own Sky3 and must not fall back.
    EXPECT_EQ(LevelStyle::ResourcePath(LevelStyle::SkyBase, 7, true), "Game/Prefabs/Sky/Sky1");
    EXPECT_EQ(LevelStyle::ResourcePath(LevelStyle::TileBase, 1, false), "Game/Prefabs/Tile/Tile2");
    EXPECT_EQ(LevelStyle::ResourcePath(LevelStyle::TileBase, 0, false), "");
    EXPECT_EQ(LevelStyle::ResourcePath(LevelStyle::CloudBase, 0, true), "");
}

TEST_F(LevelStylingTest, SkyReplacesItsChildrenAndCoversTheScreen) {
    WriteStyle("Game/Prefabs/Sky/Sky1", "Day", {4.f, 2.f});
    WriteStyle("Game/Prefabs/Sky/Sky2", "Night", {4.f, 2.f});
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->Tag = "MainCamera";
    // Half the view height, hence the view 10 units high in the scale check below.
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(5.f);
    auto* sky = Make(R"({"name": "Sky", "components": [{"type": "Sky"}],
                         "children": [{"name": "Authored"}]})");
    sky->GetComponent<Sky>()->LoadStyle(1);
    // The second call must clear away both the authored child and the Night style from the first,
    // leaving a single dressed child with Day under it.
    sky->GetComponent<Sky>()->LoadStyle(0);
    ASSERT_EQ(sky->transform().ChildCount(), 1);
    engine::Transform* dressed = sky->transform().GetChild(0);
    ASSERT_NE(dressed->Find("Day"), nullptr);
    Vector3 scale = dressed->Find("Day")->LocalScale();
    // The view is 10 high and 10 * 1280 / 720 wide; the sprite is 4 x 2.
    EXPECT_NEAR(scale.x, 10.f * 1280.f / 720.f / 4.f, 1e-4f);
    // Width and height are scaled separately, about 4.44 and 5 here, so the sprite fills the view
    // exactly even though its proportions differ from the screen's.
    EXPECT_NEAR(scale.y, 10.f / 2.f, 1e-4f);
    // The count is checked again after a frame, so that nothing the component does later adds a
    // second sky or removes the new one.
    world.RunFrames(1);
    EXPECT_EQ(sky->transform().ChildCount(), 1);
}

TEST_F(LevelStylingTest, CloudDressesOnceAndAMissingStyleKeepsTheAuthoredClouds) {
    auto* cloud = Make(R"({"name": "Clouds", "components": [{"type": "Cloud"}],
                           "children": [{"name": "Authored"}]})");
    cloud->GetComponent<Cloud>()->LoadStyle(0);  // no cloud resources at all
    EXPECT_NE(cloud->transform().Find("Authored"), nullptr);
    // Now the resource exists, so it is the spent first attempt that keeps the authored clouds,
    // not a missing file. Sky differs here: it dresses itself again on each call.
    WriteStyle("Game/Prefabs/Cloud/Cloud1", "Puffs");
    cloud->GetComponent<Cloud>()->LoadStyle(0);  // the one chance was used
    EXPECT_NE(cloud->transform().Find("Authored"), nullptr);
}

TEST_F(LevelStylingTest, SineRockingKeepsAMirroredObjectMirrored) {
    // The swing has to be combined with the authored half turn about y. Writing the swing alone
    // would turn the sign back to face the other way.
    auto* go = Make(R"({"name": "Sign", "rotation": [0, 180, 0], "components": [
        {"type": "AnimationSinRotate", "_speed": 2, "_maxAngle": 20, "_axis": [0, 0, 1]}]})");
    world.RunFrames(40);
    // The expected angle comes from the game clock after the run, so the test does not depend on
    // the length of a frame.
    engine::Quaternion expected =
        engine::Quaternion::Euler({0.f, 180.f, 20.f * std::sin(engine::Time::GameTime() * 2.f)});
    engine::Quaternion actual = go->transform().LocalRotation();
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1 instead of the components one by one.
    float dot = expected.x * actual.x + expected.y * actual.y + expected.z * actual.z + expected.w * actual.w;
    EXPECT_NEAR(std::abs(dot), 1.f, 1e-4f);
}

TEST_F(LevelStylingTest, TilesSwapIndexForIndexAndAStyleWithoutAPackKeepsThem) {
    // Grass becomes sand and sand becomes rock: a swap must not feed the next one.
    Write("Game/Prefabs/Tile/Tile2", R"({"name": "Tile2", "components": [
        {"type": "TileControllerPack", "Tiles": ["#ffff00ff", "#808080ff"]}]})");
    // Grass matches origin 0 and takes pack tile 0, yellow; Sand matches origin 1 and takes tile
    // 1, grey. If the swaps ran one after another on the live colours, Grass would turn yellow,
    // then match origin 1 and end up grey too. Water is not among the origins, so it stays blue.
    auto* ground = Make(R"({"name": "Ground", "components": [
        {"type": "TileController", "_tilesOrigin": ["#00ff00ff", "#ffff00ff"]}], "children": [
        {"name": "Grass", "components": [{"type": "SpriteRenderer", "_fillColor": "#00ff00ff"}]},
        {"name": "Sand", "components": [{"type": "SpriteRenderer", "_fillColor": "#ffff00ff"}]},
        {"name": "Water", "components": [{"type": "SpriteRenderer", "_fillColor": "#0000ffff"}]}]})");
    auto fill = [&](const char* cell) {
        return ground->transform()
            .Find(cell)
            ->gameObject()
            .GetComponent<engine::SpriteRenderer>()
            ->FillColor();
    };
    auto* tiles = ground->GetComponent<TileController>();
    // Style 2 needs Tile3, which does not exist, and tiles have no fallback: the call reports
    // false and leaves the cells alone.
    EXPECT_FALSE(tiles->LoadStyle(2));
    EXPECT_EQ(fill("Grass"), engine::Color::FromBytes(0, 255, 0));
    EXPECT_TRUE(tiles->LoadStyle(1));
    EXPECT_EQ(fill("Grass"), engine::Color::FromBytes(255, 255, 0));
    EXPECT_EQ(fill("Sand"), engine::Color::FromBytes(128, 128, 128));
    EXPECT_EQ(fill("Water"), engine::Color::FromBytes(0, 0, 255));
}

TEST_F(LevelStylingTest, SineMotionOscillatesAboutTheBaseAndKeepsOtherMovement) {
    auto* go = Make(R"({"name": "Bob", "position": [1, 2, 0], "components": [
        {"type": "AnimationSinMove", "_speed": 3, "_maxDistance": 0.5, "_axis": [0, 1, 0]}]})");
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(1.f / 30.f);
        // Something else moves the object 0.1 along x after each step, 3 units in all. The
        // component may only set the offset along its own axis; restoring the whole starting
        // position each frame would pull x back to 1.
        go->transform().SetLocalPosition(go->transform().LocalPosition() + Vector3{0.1f, 0.f, 0.f});
    }
    float expected = 2.f + 0.5f * std::sin(engine::Time::GameTime() * 3.f);
    EXPECT_NEAR(go->transform().LocalPosition().y, expected, 1e-4f);
    EXPECT_NEAR(go->transform().LocalPosition().x, 1.f + 3.f, 1e-4f);
}

// Wheel starts with a body of its own. Once the combiner has run, only the cart's body is left,
// and the wheel's collider must report that one as its owner.
TEST_F(LevelStylingTest, CombinerLeavesOneBodyThatOwnsEveryCollider) {
    auto* go =
        Make(R"({"name": "Cart", "components": [{"type": "Rigidbody2D"}, {"type": "RigidbodyCombiner"}],
        "children": [{"name": "Wheel", "position": [1, 0, 0],
                      "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]}]})");
    world.RunFrames(2);
    auto bodies = go->GetComponentsInChildren<engine::Rigidbody2D>(true);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(go->transform()
                  .Find("Wheel")
                  ->gameObject()
                  .GetComponent<engine::BoxCollider2D>()
                  ->AttachedRigidbody(),
              go->GetComponent<engine::Rigidbody2D>());
}

TEST_F(LevelStylingTest, AwakePushKicksTheBodyOnceAndGoes) {
    auto* go = Make(R"({"name": "Crate", "components": [
        {"type": "Rigidbody2D", "_mass": 2, "_gravityScale": 0},
        {"type": "RigidbodyAwakePush", "_rigid": ".", "_velocity": [4, 2, 9]}]})");
    world.RunFrames(3);
    Vector2 v = go->GetComponent<engine::Rigidbody2D>()->Velocity();
    // The velocity acts as an impulse shared out over the mass: 4 / 2 = 2 and 2 / 2 = 1, with z
    // dropped. Gravity is off so that y stays exact, and a push repeated in each of the three
    // frames would give larger values.
    EXPECT_NEAR(v.x, 2.f, 1e-3f);
    EXPECT_NEAR(v.y, 1.f, 1e-3f);
    EXPECT_EQ(go->GetComponent<RigidbodyAwakePush>(), nullptr);
}

TEST_F(LevelStylingTest, CloudCheckAddsCloudsOnlyToASceneWithout) {
    Write("Test/Clouds", R"({"name": "Clouds", "components": [{"type": "Cloud", "_canStyleSet": false}]})");
    const char* check =
        R"({"name": "Check", "components": [{"type": "CheckCloudExistence", "cloudPrefab": "Test/Clouds"}]})";
    // The first check finds no Cloud and creates the prefab as its own child. The second then
    // finds that one and adds nothing. Both decide while being created, since no frame runs here.
    auto* first = Make(check);
    auto* second = Make(check);
    EXPECT_EQ(first->transform().ChildCount(), 1);
    EXPECT_EQ(second->transform().ChildCount(), 0);
}

TEST_F(LevelStylingTest, SpriteChangerTakesTheFirstChangeListingTheStyle) {
    auto* go = Make(R"({"name": "Sign", "components": [
        {"type": "SpriteRenderer"},
        {"type": "LevelStyleSpriteChanger", "_changes": [
            {"Render": ".", "Styles": [1, 2], "Sprite": "Game/Sprites/SignA"},
            {"Render": ".", "Styles": [2, 3], "Sprite": "Game/Sprites/SignB"}]}]})");
    auto* changer = go->GetComponent<LevelStyleSpriteChanger>();
    EXPECT_FALSE(changer->Apply(0));
    // Style 2 is listed in both changes and the earlier entry wins. Style 3 is only in the second,
    // and applying it afterwards shows that the sprite can be changed more than once.
    EXPECT_TRUE(changer->Apply(2));
    EXPECT_EQ(go->GetComponent<engine::SpriteRenderer>()->Image(), "Game/Sprites/SignA");
    EXPECT_TRUE(changer->Apply(3));
    EXPECT_EQ(go->GetComponent<engine::SpriteRenderer>()->Image(), "Game/Sprites/SignB");
}

TEST_F(LevelStylingTest, DestroyByTimeRemovesItsObjectAfterTheDelay) {
    // The Ref tests false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<engine::GameObject> go = Make(R"({"name": "Puff", "components": [
        {"type": "DestroyByTime", "_time": 0.5}]})");
    world.RunSeconds(0.4f);
    EXPECT_TRUE(go);
    world.RunSeconds(0.2f);
    EXPECT_FALSE(go);
}

TEST(LevelStyleContent, EveryShippedStyleHasItsOwnSkyCloudsAndTiles) {
    engine::World world;
    engine::LogCapture log;
    for (int style = 0; style < 3; ++style) {
        for (const char* base : {LevelStyle::SkyBase, LevelStyle::CloudBase}) {
            // Fallback is off, so a style without its own file cannot pass by borrowing number 1.
            std::string path = LevelStyle::ResourcePath(base, style, false);
            EXPECT_EQ(path, base + std::to_string(style + 1));
            EXPECT_NE(engine::Instantiate(engine::Resources::Load(path)), nullptr) << path;
        }
        auto* tiles = engine::Instantiate(
            engine::Resources::Load(LevelStyle::ResourcePath(LevelStyle::TileBase, style, false)));
        ASSERT_NE(tiles, nullptr);
        ASSERT_NE(tiles->GetComponent<TileControllerPack>(), nullptr);
        // Tiles are swapped by index, so each pack needs the same number of entries in the same
        // order.
        EXPECT_EQ(tiles->GetComponent<TileControllerPack>()->Tiles.size(), 3u);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST(LevelLayersTest, ShippedCollisionMatrixLoads) {
    engine::World world;
    engine::LogCapture log;
    EXPECT_TRUE(LevelLayers::LoadCollisionMatrix());
    EXPECT_TRUE(log.Errors().empty());
    // One pair that must be ignored and one that must still collide, so a matrix that switched
    // everything on or off would fail.
    EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(5, LevelLayers::Stick));
    EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(LevelLayers::Ricochet, LevelLayers::Stick));
}

TEST(LevelTrail, TheTrailTakesTheMeanWorldScaleOfWhatItFollowsOnItsFirstFrame) {
    engine::World world;
    auto* arrow = engine::GameObject::Create("Arrow");
    arrow->transform().SetLocalScale({2.f, 4.f, 1.f});
    auto* tip = engine::GameObject::Create("Trail", &arrow->transform());
    tip->transform().SetLocalScale({0.5f, 0.5f, 1.f});
    auto* trail = tip->AddComponent<engine::TrailRenderer>();
    tip->AddComponent<TrailRenderHierarchySize>();  // no trail named: the one on its own object
    // The width is taken on the first frame, so one step has to run. The tip's world scale is 2 *
    // 0.5 = 1 by 4 * 0.5 = 2; z is left out of the mean.
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(trail->WidthMultiplier(), 1.5f);  // (1 + 2) / 2
}

}  // namespace
}  // namespace game
