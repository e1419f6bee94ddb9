// The game's buttons and small UI motions: one tap is one action, motions run on real time and start from
// where the object is, the press script action, toggles that show one of two objects, effects kept above
// their window.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/level/ScriptableAnimationData.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/ui/CustomToggleUi.h"
#include "game/ui/ParticleSetToUpperCanvasLayer.h"
#include "game/ui/TweenerData.h"
#include "game/ui/UiCamera.h"
#include "tests/game/GameTestSupport.h"

namespace game::testing {
namespace {

// One frame at 60 a second; world.Step is given this length throughout.
constexpr float kFrame = 1.f / 60.f;

class UiMotionTest : public GameTest {
protected:
    // Bump.json names only its type, so the motion runs on its default values. The tests wait 0.45
    // seconds where they need it finished.
    UiMotionTest() : GameTest(true) {
        WriteText(content.Path() + "/Resources/Data/Motion/Bump.json",
                  R"({"type": "TweenerDataScaleChange"})");
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }

    // A 300x160 button at the canvas centre counting its actions.
    ClickTweenerPlayUi* Button(const char* name, const std::string& fields,
                               engine::Transform* parent = nullptr) {
        // Writes a template file and makes a copy from it, so the button is read the way shipped
        // content is. The fields text is pasted right after the component's type and must start
        // with a comma, or be empty. Buttons with the same name share one file.
        WriteText(content.Path() + "/Resources/Test/" + name + ".json", std::string(R"({"name": ")") + name +
                                                                            R"(", "components": [
                      {"type": "RectTransform", "_sizeDelta": [300, 160]}, {"type": "Image"},
                      {"type": "ClickTweenerPlayUi")" + fields + "}]}");
        auto* copy = engine::Instantiate(engine::Resources::Load(std::string("Test/") + name),
                                         parent ? parent : &canvas->transform());
        auto* button = copy->GetComponent<ClickTweenerPlayUi>();
        // All buttons made here add to the same counter, so a test with two buttons needs a
        // counter of its own to tell them apart.
        subscriptions.push_back(button->OnClick.Subscribe([this] { ++clicks; }));
        // One frame before the button is handed out, so that a press finds it laid out and
        // started.
        world.Step(kFrame);
        return button;
    }

    // Runs whole frames until the time is reached, about 27 of them for 0.45 seconds.
    void Steps(float seconds) {
        for (float t = 0.f; t < seconds; t += kFrame)
            world.Step(kFrame);
    }

    engine::Canvas* canvas = nullptr;
    int clicks = 0;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(UiMotionTest, ATapDuringTheMotionIsIgnoredAndTheActionRunsAfterIt) {
    auto* button = Button("ButtonNext", R"(, "_data": "Data/Motion/Bump")");
    Press(world, "ButtonNext");
    EXPECT_EQ(clicks, 0) << "the action waits for the motion";
    // The scale is already below 1 right after the press, so the motion has begun and the next
    // press falls inside it.
    EXPECT_LT(button->transform().LocalScale().x, 1.f);
    Press(world, "ButtonNext");
    // Long enough for the motion to end. Had the second press been kept for later, the count would
    // be 2.
    Steps(0.45f);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(button->transform().LocalScale().x, 1.f, 1e-4f);
    Press(world, "ButtonNext");
    Steps(0.45f);
    EXPECT_EQ(clicks, 2) << "a tap after the motion acts again";
}

TEST_F(UiMotionTest, MotionsRunOnRealTimeSoAPausedGameStillAnswers) {
    Button("ButtonContinue", R"(, "_data": "Data/Motion/Bump")");
    // With the scale at 0, game time stands still, so a motion that used it would never end and
    // the click would not come.
    engine::Time::SetTimeScale(0.f);
    Press(world, "ButtonContinue");
    Steps(0.45f);
    // The scale is static and would carry over into later tests, so it is put back before the
    // check.
    engine::Time::SetTimeScale(1.f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiMotionTest, AnActionAtThePressRunsAtOnceAndStillBlocksTheNextTap) {
    // With _onClickEvent set, the action does not wait for the motion. No frames are stepped
    // between the two presses, so the second one meets a motion still running.
    Button("ButtonAds", R"(, "_data": "Data/Motion/Bump", "_onClickEvent": true)");
    Press(world, "ButtonAds");
    EXPECT_EQ(clicks, 1);
    Press(world, "ButtonAds");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiMotionTest, AButtonWithoutMotionSaysSoAndStillActs) {
    engine::LogCapture log;
    // Without "_data" there is no motion to wait for, so the action comes within the press itself.
    Button("Plain", "");
    Press(world, "Plain");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Contains("PlainHas no tween data on it!"));
}

TEST_F(UiMotionTest, ADisabledButtonDoesNothing) {
    auto* button = Button("ButtonCity", R"(, "_data": "Data/Motion/Bump")");
    button->SetDisable(true);
    Press(world, "ButtonCity");
    Steps(0.45f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiMotionTest, AScaleMotionStartedAgainStartsFromTheScaleItHasNow) {
    auto* go = engine::GameObject::Create("Badge");
    auto bump = TweenerData::Load("Data/Motion/Bump");
    ASSERT_TRUE(bump);
    bump->Do(go->transform(), nullptr);
    Steps(0.1f);
    // The second motion takes this partly shrunk scale as its base. It therefore ends here and not
    // at 1, which is what the last check compares.
    float partly = go->transform().LocalScale().x;
    ASSERT_LT(partly, 1.f);
    bump->Do(go->transform(), nullptr);
    Steps(0.5f);
    EXPECT_NEAR(go->transform().LocalScale().x, partly, 0.01f);
}

TEST_F(UiMotionTest, ABrokenMotionFileIsRefusedWithItsName) {
    // The file is valid JSON with a type nobody knows. The log must name both the file and the
    // type, so that the content can be found and corrected.
    WriteText(content.Path() + "/Resources/Data/Motion/Odd.json", R"({"type": "TweenerDataSpin"})");
    engine::LogCapture log;
    EXPECT_FALSE(TweenerData::Load("Data/Motion/Odd"));
    EXPECT_TRUE(log.Contains("Resources/Data/Motion/Odd.json"));
    EXPECT_TRUE(log.Contains("unknown motion type \"TweenerDataSpin\""));
}

TEST_F(UiMotionTest, AScriptedMotionFileGlidesToItsStartThenMovesToItsEnd) {
    WriteText(content.Path() + "/Resources/Data/Motion/Hop.json",
              R"({"type": "ScriptableAnimationMove", "_transitionSpeed": 0.2, "_speed": 0.5,
                  "_startMove": [0, 1, 0], "_endMove": [2, 1, 0]})");
    ScriptableAnimationData hop;
    engine::ReadContext ctx("test");
    // The value is a path, and reading it loads the motion from the file of that name.
    ASSERT_TRUE(ReadValue(engine::Json("Data/Motion/Hop"), hop, ctx)) << ctx.ErrorLine();
    auto* go = engine::GameObject::Create("Part");
    hop.Enter(go->transform());
    // The glide to the start takes 0.2 seconds, so after 0.25 y has reached 1. x is not checked,
    // as the move to the end may already have begun.
    Steps(0.25f);
    EXPECT_NEAR(go->transform().LocalPosition().y, 1.f, 1e-3f);
    // 0.85 seconds in all, past the 0.2 of the glide and the 0.5 of the move.
    Steps(0.6f);
    EXPECT_NEAR(go->transform().LocalPosition().x, 2.f, 1e-3f);

    WriteText(content.Path() + "/Resources/Data/Motion/Spin.json", R"({"type": "ScriptableAnimationSpin"})");
    engine::ReadContext bad("test");
    EXPECT_FALSE(ReadValue(engine::Json("Data/Motion/Spin"), hop, bad));
    EXPECT_NE(bad.ErrorLine().find("unknown motion type \"ScriptableAnimationSpin\""), std::string::npos);
}

TEST_F(UiMotionTest, APressOfNothingVisibleIsRefusedInOneLine) {
    auto* hidden = Button("ButtonSkip", R"(, "_data": "Data/Motion/Bump")");
    hidden->gameObject().SetActive(false);
    engine::LogCapture log;
    Press(world, "ButtonSkip");
    Press(world, "Nowhere");
    // A hidden button and a name that does not exist are refused alike, and each counts once.
    EXPECT_EQ(world.GetSystem<engine::InputSystem>().RefusedActions(), 2);
    EXPECT_TRUE(log.Contains("press \"Nowhere\": nothing visible has that name"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiMotionTest, APressByPathEndPicksThatButton) {
    auto* panel = engine::GameObject::Create("FailedPanel", &canvas->transform());
    panel->AddComponent<engine::RectTransform>()->SetSizeDelta({600.f, 400.f});
    auto* inPanel = Button("ButtonRestart", R"(, "_data": "Data/Motion/Bump")", &panel->transform());
    // Moves the panel's button away from the centre, where the other button of the same name lies,
    // so that neither covers the other.
    inPanel->transform().SetLocalPosition({0.f, 300.f, 0.f});
    Button("ButtonRestart", R"(, "_data": "Data/Motion/Bump")");
    int panelClicks = 0;
    // A second subscriber on the panel's button alone. panelClicks shows that this button acted,
    // and clicks staying at 1 shows that the other did not.
    auto sub = inPanel->OnClick.Subscribe([&] { ++panelClicks; });
    Press(world, "FailedPanel/ButtonRestart");
    Steps(0.45f);
    EXPECT_EQ(panelClicks, 1);
    EXPECT_EQ(clicks, 1) << "only the panel's button, counted once";
}

TEST_F(UiMotionTest, ACustomToggleShowsOneOfItsTwoObjects) {
    auto* go = engine::GameObject::Create("Sound", &canvas->transform());
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({200.f, 200.f});
    go->AddComponent<engine::Image>();
    auto* on = engine::GameObject::Create("On", &go->transform());
    auto* off = engine::GameObject::Create("Off", &go->transform());
    auto* toggle = go->AddComponent<CustomToggleUi>();
    toggle->SetEnable(on);
    toggle->SetDisable(off);
    // Called by hand with the state the toggle already has, to bring the two objects in line with
    // it before the first press.
    toggle->OnToggle(toggle->IsOn());
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    Press(world, "Sound");
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
}

// An effect under a UiCamera is drawn by that camera into a picture the UI shows over its rect: at the
// picture's place on screen, not where the main camera would see it.
TEST_F(UiMotionTest, AUiCameraDrawsItsEffectIntoThePictureOverItsRect) {
    auto* main = engine::GameObject::Create("Main Camera");
    main->Tag = "MainCamera";
    main->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::Black());
    // The effect's rect is 400x200 with its centre 200 right of and 100 above the canvas centre.
    // The dot is a 100x100 red box under the effect's own camera.
    WriteText(content.Path() + "/Resources/Test/Sparkles.json", R"({"name": "Sparkles", "components": [
        {"type": "RectTransform", "_sizeDelta": [400, 200], "_anchoredPosition": [200, 100]}], "children": [
        {"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "RawImage", "_raycastTarget": false}]},
        {"name": "Camera", "components": [{"type": "Camera", "_clearFlags": 1},
            {"type": "UiCamera", "_particlesCamera": "Camera", "_targetImage": "Picture", "_renderRect": "."}],
         "children": [{"name": "Dot", "components": [{"type": "SpriteRenderer", "_shape": "Box", "_size": [100, 100],
                                                      "_fillColor": "#ff0000ff"}]}]}]})");
    auto& render = world.GetSystem<engine::RenderSystem>();
    auto* sparkles = engine::Instantiate(engine::Resources::Load("Test/Sparkles"), &canvas->transform());
    world.Step(kFrame);
    auto* ui = sparkles->GetComponentInChildren<UiCamera>();
    ASSERT_TRUE(ui && ui->Picture());
    EXPECT_EQ(ui->Picture()->Width(), 400);
    EXPECT_EQ(ui->Picture()->Height(), 200);
    EXPECT_FALSE(ui->Picture()->HasPixels()) << "a frame that is not drawn fills no picture";

    render.Render();
    EXPECT_TRUE(ui->Picture()->HasPixels());
    auto& g = render.GetGraphics();
    // Where the rect's centre lands on screen, as the canvas is not scaled yet and one unit is one
    // pixel.
    engine::Vector2 centre{g.Width() / 2.f + 200.f, g.Height() / 2.f + 100.f};
    EXPECT_EQ(g.ReadPixel(int(centre.x), int(centre.y)).r, 255) << "the dot at the picture's centre";
    // The dot reaches 50 pixels from its centre and the picture 200, so 150 is outside the dot but
    // still inside the picture.
    EXPECT_EQ(g.ReadPixel(int(centre.x) + 150, int(centre.y)).r, 0) << "the picture is clear around it";
    // The picture's corner lies at the screen centre, and this point is 10 pixels beyond it. The
    // main camera would show the 100 pixel dot there if it drew the effect too.
    EXPECT_EQ(g.ReadPixel(int(centre.x) - 200 - 10, int(centre.y) - 100 - 10).r, 0)
        << "nothing of the effect where the main camera would see it";

    // On a canvas scaled to half the screen's pixels the picture has the rect's pixels on screen (it is
    // copied as drawn, not scaled), and the image still covers the whole rect.
    canvas->SetReferenceResolution({float(g.Width()) * 2.f, float(g.Height()) * 2.f});
    world.Step(kFrame);
    EXPECT_EQ(ui->Picture()->Width(), 200);
    EXPECT_EQ(ui->Picture()->Height(), 100);
    auto* image = sparkles->GetComponentInChildren<engine::RawImage>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->gameObject().GetComponent<engine::RectTransform>()->SizeDelta(),
              engine::Vector2(400.f, 200.f));
    render.Render();
    // At half scale the offset of 200 and 100 becomes 100 and 50 pixels.
    engine::Vector2 half{g.Width() / 2.f + 100.f, g.Height() / 2.f + 50.f};
    EXPECT_EQ(g.ReadPixel(int(half.x), int(half.y)).r, 255)
        << "the dot, half as big, at the picture's centre";
    // The dot now reaches 25 pixels from its centre, so 40 is outside it and 20, checked next, is
    // inside.
    EXPECT_EQ(g.ReadPixel(int(half.x) + 40, int(half.y)).r, 0) << "and no wider";
    EXPECT_EQ(g.ReadPixel(int(half.x) + 20, int(half.y)).r, 255) << "the dot is 50 pixels wide";
    // Clears the reference size, so that the rect set next counts in whole pixels again.
    canvas->SetReferenceResolution({});

    sparkles->GetComponent<engine::RectTransform>()->SetSizeDelta({5000.f, 200.f});
    world.Step(kFrame);
    EXPECT_EQ(ui->Picture()->Width(), 4096) << "a picture is at most 4096 pixels a side";
}

TEST(ParticleSetToUpperCanvasLayer, EffectsDrawAboveTheirWindow) {
    struct Case {
        int original, canvas, expected;
    };
    // The expected orders fit the canvas order plus the effect's own, where an own order of 0
    // counts as 1: 5 + 1 = 6, 5 + 3 = 8, 0 + 1 = 1 and 0 + 2 = 2.
    for (Case c : {Case{0, 5, 6}, Case{3, 5, 8}, Case{0, 0, 1}, Case{2, 0, 2}})
        EXPECT_EQ(ParticleSetToUpperCanvasLayer::UpperOrder(c.original, c.canvas), c.expected)
            << c.original << " under " << c.canvas;
}

}  // namespace
}  // namespace game::testing
