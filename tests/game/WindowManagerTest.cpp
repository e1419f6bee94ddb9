/*
 * Checks how windows are shown, stacked, closed and reused, first with small probe windows and
 * then with the shipped fade and splash. The probe fixture writes a resource for each window type
 * before it asks for the manager, which makes windows from those files on Show. The probes write
 * their callbacks into one shared list, so a test can compare the exact calls and their order.
 * Drawing order is checked by casting a ray at the middle of the screen and asking whose image it
 * hits. In both fixtures one frame must run before the first Show, as the manager resets its order
 * counter then.
 */
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/services/TimeManager.h"
#include "game/ui/WindowFade.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowSplash.h"

namespace game {
namespace {

// Global because the manager creates the probes itself and a test cannot hand them a list. The
// fixture empties it for each test, and tests empty it again just before the step they compare.
std::vector<std::string> gCalls;

// A window that notes its callbacks as "<name>:<call>".
class WindowProbe : public WindowBase {
public:
    ENGINE_COMPONENT(WindowProbe)
    void OnShow(WindowManager::WindowSettings settings) override {
        // The base runs first, so a probe goes through the same showing as an ordinary window and
        // only adds its note.
        WindowBase::OnShow(settings);
        ++Shows;
        Note("show");
    }
    void OnBecameCurrent() override { Note("current"); }
    void OnClose() override {
        WindowBase::OnClose();
        Note("close");
    }
    // Counted on the instance, so a value of 2 proves that the same window was shown again and not
    // replaced.
    int Shows = 0;

private:
    void Note(const char* what) { gCalls.push_back(gameObject().Name + ":" + what); }
};
// The manager finds windows by class, so each window that is to exist beside another needs its own
// type, even with nothing to add.
class WindowProbeA : public WindowProbe {
public:
    ENGINE_COMPONENT(WindowProbeA)
};
class WindowProbeB : public WindowProbe {
public:
    ENGINE_COMPONENT(WindowProbeB)
};
// Differs from the others by the tag in its resource, which is what makes the manager treat it as
// a system window.
class WindowProbeSystem : public WindowProbe {
public:
    ENGINE_COMPONENT(WindowProbeSystem)
};
// Registration lets the "type" text in the window files find the class. WindowProbe is a base that
// no file names, so it is not registered.
ENGINE_REGISTER_COMPONENT(WindowProbeA);
ENGINE_REGISTER_COMPONENT(WindowProbeB);
ENGINE_REGISTER_COMPONENT(WindowProbeSystem);

// A world with probe window resources of its own: full-screen canvases with a full-screen image each.
class WindowManagerTest : public testing::GameTest {
protected:
    WindowManagerTest() : GameTest(true) {
        // The short names are the object names and so the prefixes seen in gCalls, such as
        // "A:show".
        WriteWindow("WindowProbeA", "A", "Untagged");
        WriteWindow("WindowProbeB", "B", "Untagged");
        WriteWindow("WindowProbeSystem", "S", WindowManager::SystemTag);
        testing::WriteText(content.Path() + "/Scenes/Next.json", R"({ "objects": [ { "name": "Label" } ] })");
        // The content folder is the test's own, so the shipped closing sound is copied in for the
        // manager to play and Closes() to count.
        testing::WriteText(
            content.Path() + "/Resources/Game/Audio/close.wav",
            testing::ReadText(std::string(HEARTBOW_CONTENT_DIR) + "/Resources/Game/Audio/close.wav"));
        gCalls.clear();
        manager = WindowManager::Instance();
        world.Step(1.f / 60.f);  // the manager's first frame restarts the order
    }
    void WriteWindow(const std::string& type, const std::string& name, const std::string& tag) {
        // The type serves as both file name and component, so that the class asked for leads to
        // its own resource. "Back" is anchored to all four corners with no extra size and fills
        // the screen for the centre ray. "Card/Ribbon" is the part that RibbonShown looks up.
        testing::WriteText(content.Path() + "/Resources/Game/Prefabs/Windows/" + type + ".json",
                           R"({ "name": ")" + name + R"(", "tag": ")" + tag + R"(",
                "components": [ { "type": "Canvas" }, { "type": ")" +
                               type + R"(" } ],
                "children": [ { "name": "Back", "components": [
                    { "type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0] },
                    { "type": "Image" } ] },
                    { "name": "Card", "children": [ { "name": "Ribbon" } ] } ] })");
    }
    static bool RibbonShown(WindowBase* w) {
        // Asks for the state in the hierarchy, so a ribbon that is switched on inside a hidden
        // window counts as not shown. Null also gives false.
        return w && w->transform().Find("Card/Ribbon")->gameObject().ActiveInHierarchy();
    }
    // One entry for each closing sound played so far, so the size tells how many closes were
    // heard.
    std::vector<std::string> Closes() const {
        std::vector<std::string> out;
        for (auto& p : engine::Audio::System().Played())
            if (p.name == "Game/Audio/close") out.push_back(p.name);
        return out;
    }
    // The window whose image the pointer would hit in the middle of the screen.
    engine::GameObject* TopAtCentre() {
        // Tests call this right after Show with no frame in between, so the layout has to be
        // brought up to date first.
        world.GetSystem<engine::UiSystem>().UpdateLayout();
        auto* hit = world.GetSystem<engine::UiSystem>().Raycast({640.f, 360.f});
        // The ray hits the "Back" image, whose parent is the window's own object.
        return hit ? &hit->transform().Parent()->gameObject() : nullptr;
    }

    WindowManager* manager = nullptr;
};

TEST_F(WindowManagerTest, ShowingTwiceKeepsOneInstanceAndAdvancesTheOrderTwice) {
    auto* first = manager->Show<WindowProbeA>();
    ASSERT_NE(first, nullptr);
    // The counter restarts at 1 and each Show takes the next number: 2 here, then 3 for the same
    // window shown again.
    EXPECT_EQ(first->SortingOrder, 2);
    EXPECT_EQ(manager->Show<WindowProbeA>(), first);
    EXPECT_EQ(first->SortingOrder, 3);
    EXPECT_EQ(WindowManager::SortingOrder(), 3);
    EXPECT_EQ(manager->Windows().size(), 1u);
    // The second Show raises the order but calls nothing back, as the window was already open and
    // current.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A:show", "A:current"}));
    EXPECT_EQ(first->Canvases.front()->SortingOrder(), 3) << "every canvas gets the order";
    EXPECT_TRUE(first->IsReady);
    EXPECT_EQ(&first->transform().Parent()->gameObject(), &manager->gameObject());
}

TEST_F(WindowManagerTest, AClosedWindowIsHiddenAndReusedWithItsFields) {
    auto* a = manager->Show<WindowProbeA>();
    a->Close();
    EXPECT_FALSE(a->gameObject().ActiveSelf());
    // The mark stays set while the window is hidden; the next Show clears it. It is what makes the
    // second Close below do nothing.
    EXPECT_TRUE(a->IsClosing);
    EXPECT_TRUE(manager->IsClosed<WindowProbeA>());
    // Get passes over a closed window, although the manager still keeps it for reuse.
    EXPECT_EQ(manager->Get<WindowProbeA>(), nullptr);
    a->Close();  // a double tap closes once
    EXPECT_EQ(Closes().size(), 1u);

    EXPECT_EQ(manager->Show<WindowProbeA>(), a);
    EXPECT_TRUE(a->gameObject().ActiveSelf());
    EXPECT_FALSE(a->IsClosing);
    EXPECT_EQ(a->Shows, 2) << "OnShow runs again on the same instance";
    EXPECT_TRUE(manager->IsOpen<WindowProbeA>());
}

TEST_F(WindowManagerTest, OnlyTheTopWindowShowsItsRibbon) {
    auto* a = manager->Show<WindowProbeA>();
    EXPECT_TRUE(RibbonShown(a));
    auto* b = manager->Show<WindowProbeB>();
    EXPECT_FALSE(RibbonShown(a)) << "covered, the lower window's ribbon goes";
    EXPECT_TRUE(RibbonShown(b));
    auto* fade = manager->Show<WindowProbeSystem>();
    EXPECT_TRUE(RibbonShown(b)) << "a fade over the top window covers nothing";
    // The two flags are destroy and sound, so this hides the window silently and leaves it ready
    // for the next Show.
    manager->Close(fade, false, false);
    manager->Close(b, false, false);
    EXPECT_TRUE(RibbonShown(a)) << "uncovered, it comes back";
    // A window closed while covered shows its ribbon when it comes back on top.
    b = manager->Show<WindowProbeB>();
    manager->Close(a, false, false);
    EXPECT_TRUE(RibbonShown(b));
    a = manager->Show<WindowProbeA>();
    EXPECT_TRUE(RibbonShown(a));
    EXPECT_FALSE(RibbonShown(b));
    // Brought forward again, the lower one takes the ribbon back.
    manager->Show<WindowProbeB>();
    EXPECT_TRUE(RibbonShown(b));
    EXPECT_FALSE(RibbonShown(a));
}

TEST_F(WindowManagerTest, TopBySortingOrderAndByListOrderDiffer) {
    auto* a = manager->Show<WindowProbeA>();
    auto* b = manager->Show<WindowProbeB>();
    EXPECT_EQ(manager->GetActiveWindow(), b);
    // A now has order 4 and B keeps 3, while the list still holds them as they were created, A
    // before B. The two ideas of "top" part here.
    manager->Show<WindowProbeA>();
    EXPECT_EQ(manager->GetActiveWindow(), a);
    EXPECT_TRUE(a->IsCurrent());
    EXPECT_FALSE(b->IsCurrent());
    EXPECT_EQ(TopAtCentre(), &a->gameObject()) << "the window shown last draws on top";
    // The limit is exclusive: B, at exactly 3, is left out.
    EXPECT_EQ(manager->GetAllWindowsWithLayerMore(3), (std::vector<WindowBase*>{a}));

    gCalls.clear();
    int order = WindowManager::SortingOrder();
    a->Close();
    EXPECT_EQ(WindowManager::SortingOrder(), order) << "B is last in the list, so no order is taken back";
    // Closing the top window makes the one below current, and that window is told after the close.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A:close", "B:current"}));

    manager->Close(b, false, false);
    // B is the last in the list, so closing it gives its step back: from 4 to 3.
    EXPECT_EQ(WindowManager::SortingOrder(), order - 1);
    EXPECT_EQ(manager->GetActiveWindow(), nullptr);
    EXPECT_TRUE(Closes().size() == 1u) << "closing without sound plays none";
}

TEST_F(WindowManagerTest, CloseByTypeWhenTheTopIsAnotherClass) {
    auto* a = manager->Show<WindowProbeA>();
    manager->Show<WindowProbeB>();
    int order = WindowManager::SortingOrder();
    // A lies below B and is not last in the list, so it is hidden and the order counter stays
    // where it was.
    manager->Close<WindowProbeA>(false, true);
    EXPECT_FALSE(a->gameObject().ActiveSelf());
    EXPECT_EQ(WindowManager::SortingOrder(), order);
    gCalls.clear();
    manager->Close<WindowProbeA>(false, true);  // hidden, closing already
    EXPECT_TRUE(gCalls.empty());
    // Destroys B instead of hiding it. As the last in the list it also gives one order step back.
    manager->Close<WindowProbeB>(true, false);
    EXPECT_EQ(WindowManager::SortingOrder(), order - 1);
    EXPECT_EQ(manager->Windows(), (std::vector<WindowBase*>{a})) << "a destroyed window leaves the list";
}

TEST_F(WindowManagerTest, ClearKeepsSystemWindowsEvenHiddenAndRestartsTheOrder) {
    // A Ref turns false once its object is destroyed, where a plain pointer would be left
    // dangling.
    engine::Ref<WindowBase> a = manager->Show<WindowProbeA>();
    auto* system = manager->Show<WindowProbeSystem>();
    // Hidden before Clear, to show that the tag decides what is kept and not whether the window is
    // open.
    system->Close();
    gCalls.clear();
    manager->Clear();
    world.Step(1.f / 60.f);
    EXPECT_FALSE(a) << "an ordinary window dies with the scene";
    EXPECT_EQ(manager->Windows(), (std::vector<WindowBase*>{system}));
    EXPECT_TRUE(gCalls.empty()) << "Clear calls nothing back";
    // Two windows took 2 and 3 before; getting 2 again shows that the counter restarted although a
    // window was kept.
    EXPECT_EQ(manager->Show<WindowProbeB>()->SortingOrder, 2);
}

TEST_F(WindowManagerTest, EqualOrdersDrawBySiblingOrder) {
    auto* a = manager->Show<WindowProbeA>();
    auto* b = manager->Show<WindowProbeB>();
    // Both orders are now 2. B was created after A, so it is the later sibling and wins the tie.
    b->SetSortingOrder(a->SortingOrder);
    EXPECT_EQ(TopAtCentre(), &b->gameObject());
    manager->Show<WindowProbeA>();
    // The tie again, with A now moved behind B among the siblings by the Show above, so this time
    // A wins.
    a->SetSortingOrder(b->SortingOrder);
    EXPECT_EQ(TopAtCentre(), &a->gameObject()) << "a window brought forward is the last sibling";
}

TEST_F(WindowManagerTest, BindsCanvasesToTheUiCameraAndDrawsOnWhenItIsGone) {
    auto* main = engine::GameObject::Create("Main Camera");
    main->Tag = "MainCamera";
    main->AddComponent<engine::Camera>();
    auto* ui = engine::GameObject::Create("Ui Camera");
    ui->Tag = "UiCamera";
    ui->AddComponent<engine::Camera>();

    auto* a = manager->Show<WindowProbeA>();
    auto* canvas = a->Canvases.front().Get();
    EXPECT_EQ(canvas->WorldCamera(), ui);
    // Bound by hand to a camera the manager would not choose, so the check after the next Show can
    // tell a kept camera from a newly bound one.
    canvas->SetWorldCamera(main);
    manager->Show<WindowProbeB>();
    manager->Show<WindowProbeA>();
    EXPECT_EQ(canvas->WorldCamera(), main) << "a bound canvas keeps its camera";

    // The load takes both cameras with it, while the manager and its windows live on. The canvas
    // must then read no camera instead of a dead one.
    ASSERT_TRUE(world.LoadSceneNow("Next"));
    world.Step(1.f / 60.f);
    EXPECT_EQ(canvas->WorldCamera(), nullptr);
    EXPECT_EQ(TopAtCentre(), &a->gameObject()) << "the surviving window still draws and takes hits";
}

TEST_F(WindowManagerTest, PauseWhileCurrentAndResumeOnClose) {
    auto* a = manager->Show<WindowProbeA>(WindowManager::WindowSettings{.Pause = true});
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    manager->Show<WindowProbeB>();
    manager->Close<WindowProbeB>(false, false);
    // Only the state after B has closed is checked: A becomes current again and its pause must
    // hold.
    EXPECT_EQ(engine::Time::TimeScale(), 0.f) << "the pausing window is current again";
    a->Close();
    // The time scale is read after a frame, not straight after the close.
    world.Step(1.f / 60.f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

TEST_F(WindowManagerTest, ASecondManagerDestroysItselfAndAMissingResourceMakesNoWindow) {
    // Held by a Ref because the object is expected to be destroyed while its component is being
    // added.
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("second");
    second->AddComponent<WindowManager>();
    EXPECT_FALSE(second);
    EXPECT_EQ(WindowManager::Instance(), manager);

    engine::LogCapture log;
    // This fixture writes files for the three probes and none for WindowFade. The result must be
    // null with a single error, and no empty entry may stay in the list.
    EXPECT_EQ(manager->Show<WindowFade>(), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(manager->Windows().empty());

    world.SendApplicationQuit();
    EXPECT_EQ(WindowManager::Instance(), nullptr);
}

// The shipped fade and splash windows.
class WindowFadeTest : public testing::GameTest {
protected:
    // The default fixture works on the shipped content, so real window files are loaded here and
    // none are written.
    WindowFadeTest() {
        manager = WindowManager::Instance();
        world.Step(1.f / 60.f);
    }
    WindowManager* manager = nullptr;
};

TEST_F(WindowFadeTest, FadesInFromClearBlockingTouchesAndOutUnblockingWhilePaused) {
    auto* fade = manager->Show<WindowFade>();
    ASSERT_NE(fade, nullptr);
    engine::Image* image = fade->FadeImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(fade->gameObject().Tag, WindowManager::SystemTag);
    EXPECT_FALSE(image->RaycastTarget()) << "a fresh fade lets touches through";
    // Everything below runs while the game is paused, so a fade on game time would stay at its
    // first frame.
    TimeManager::Instance()->SetPause(true);

    int ends = 0;
    // Half a second is 30 frames. The first 20 end in the middle of the fade and the next 20 carry
    // it past its end.
    WindowFadeSettings settings(0.5f, engine::Color{1.f, 0.f, 0.f, 1.f});
    fade->FadeIn(settings, [&] { ++ends; });
    // FadeIn changes the caller's record: the alpha of 1 passed in has become 0. Code that reuses
    // a record for another fade has to expect this.
    EXPECT_EQ(settings.Color.a, 0.f) << "the record given starts the fade from clear";
    EXPECT_EQ(image->GetColor().a, 0.f);
    EXPECT_TRUE(image->RaycastTarget());
    world.RunFrames(20);
    EXPECT_GT(image->GetColor().a, 0.f);
    EXPECT_LT(image->GetColor().a, 1.f);
    world.RunFrames(20);
    EXPECT_EQ(ends, 1) << "unscaled time runs while paused";
    EXPECT_EQ(image->GetColor().a, 1.f);
    EXPECT_EQ(image->GetColor().r, 1.f);

    // Starts at an alpha of 0.5 although the image stood at 1, so the given colour takes the place
    // of the one on screen.
    fade->FadeOut(WindowFadeSettings(0.5f, engine::Color{0.f, 0.f, 0.f, 0.5f}), [&] { ++ends; });
    EXPECT_EQ(image->GetColor().a, 0.5f) << "a fade out starts from the alpha given";
    world.RunFrames(20);
    EXPECT_TRUE(image->RaycastTarget()) << "still blocking while it fades";
    world.RunFrames(20);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(image->GetColor().a, 0.f);
    EXPECT_FALSE(image->RaycastTarget());
}

TEST_F(WindowFadeTest, AFadeOutCutShortByAFadeInLeavesTheScreenBlocked) {
    auto* fade = manager->Show<WindowFade>();
    fade->FadeIn();
    // Without settings the screen is fully black at once, with no frame run in between.
    EXPECT_EQ(fade->FadeImage()->GetColor(), engine::Color::Black());
    int ends = 0;
    fade->FadeOut([&] { ++ends; });
    // Six frames are a tenth of a second, which leaves the fade out unfinished when the fade in
    // replaces it.
    world.RunFrames(6);
    fade->FadeIn([&] { ++ends; });
    world.RunFrames(60);
    // Both callbacks add to the same counter. The one of the interrupted fade out is dropped, or
    // the count would be 2; had it run to its end, touches would also be let through again.
    EXPECT_EQ(ends, 1) << "only the fade in ends";
    EXPECT_TRUE(fade->FadeImage()->RaycastTarget());
    EXPECT_EQ(fade->FadeImage()->GetColor().a, 1.f);
}

TEST_F(WindowFadeTest, SplashNeverFadesNorCallsBackAndBothSurviveClear) {
    auto* splash = manager->Show<WindowSplash>();
    ASSERT_NE(splash, nullptr);
    engine::Color shown = splash->FadeImage()->GetColor();
    int ends = 0;
    // Both calls must change nothing, so the colour noted before is compared after a full second,
    // twice the length of either fade.
    splash->FadeIn(WindowFadeSettings(0.5f, engine::Color::Black()), [&] { ++ends; });
    splash->FadeOut(WindowFadeSettings(0.5f, engine::Color::Black()), [&] { ++ends; });
    world.RunFrames(60);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(splash->FadeImage()->GetColor(), shown);

    EXPECT_EQ(manager->Get<WindowFade>(), splash) << "a splash is a fade";
    manager->Clear();
    world.Step(1.f / 60.f);
    EXPECT_EQ(manager->Windows(), (std::vector<WindowBase*>{splash}));
    // Has to be destroyed and not just closed, because a splash kept in the list would still
    // answer to WindowFade.
    manager->Close(splash, true, true);
    world.Step(1.f / 60.f);
    EXPECT_TRUE(manager->Windows().empty());
    auto* fade = manager->Show<WindowFade>();
    // The cast gives null for a plain fade and the same address for a splash, so the two being
    // unequal proves that a real fade was made.
    EXPECT_NE(dynamic_cast<WindowSplash*>(static_cast<WindowBase*>(fade)), fade);
}

}  // namespace
}  // namespace game
