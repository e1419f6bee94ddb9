#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

using uitest::UiFixture;

std::vector<std::string> gLog;

// Writes every pointer event it gets as "name:event".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    void OnPointerDown(const PointerEventData& d) override { Note(d, "down"); }
    void OnPointerUp(const PointerEventData& d) override { Note(d, "up"); }
    void OnPointerClick(const PointerEventData& d) override { Note(d, "click"); }
    void OnBeginDrag(const PointerEventData& d) override { Note(d, "begin"); }
    void OnDrag(const PointerEventData& d) override { Note(d, "drag"); }
    void OnEndDrag(const PointerEventData& d) override { Note(d, "end"); }

private:
    void Note(const PointerEventData& d, const char* what) { gLog.push_back(d.Target->Name + ":" + what); }
};

// Only takes clicks.
class ClickRecorder : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData& d) override { gLog.push_back(d.Target->Name + ":click"); }
};

class UiPointerTest : public ::testing::Test, public UiFixture {
protected:
    UiPointerTest() { gLog.clear(); }
    UiSystem& ui = world.GetSystem<UiSystem>();
};

// Screen centre is (100, 50).
constexpr Vector2 kCentre{100, 50};

// A press cancelled by a pause ends the press on its target but clicks nothing.
TEST_F(UiPointerTest, ACancelledPressIsNoClick) {
    Box("Button", &canvas->transform(), {}, {100, 60})->gameObject().AddComponent<Recorder>();
    Press(kCentre);
    pointer = {false, false, true, kCentre, true};
    world.Step(1.f / 60.f);
    Click(kCentre);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Button:down", "Button:up", "Button:down", "Button:up",
                                              "Button:click"}));
}

TEST_F(UiPointerTest, TheTopmostTargetGetsTheClickAcrossCanvasesAndDrawOrder) {
    auto* back = Box("Back", &canvas->transform(), {}, {100, 60});
    back->gameObject().AddComponent<ClickRecorder>();
    auto* front = Box("Front", &canvas->transform(), {20, 0}, {40, 40});
    front->gameObject().AddComponent<ClickRecorder>();
    // A canvas created later with a lower order lies below.
    Canvas* below = NewCanvas("Below", -1);
    Box("Under", &below->transform(), {}, {200, 100})->gameObject().AddComponent<ClickRecorder>();

    Click(kCentre + Vector2{20, 0});
    Click(kCentre + Vector2{-30, 0});
    Click({5, 5});
    EXPECT_EQ(gLog, (std::vector<std::string>{"Front:click", "Back:click", "Under:click"}));

    // Raising the lower canvas puts it on top of everything.
    below->SetSortingOrder(5);
    Click(kCentre + Vector2{20, 0});
    EXPECT_EQ(gLog.back(), "Under:click");
}

TEST_F(UiPointerTest, ABlockingImageStopsClicksBelowAndEventsBubbleToTheNearestHandler) {
    auto* button = Box("Button", &canvas->transform(), {}, {80, 40});
    int clicks = 0;
    auto* b = button->gameObject().AddComponent<Button>();
    auto sub = b->OnClick.Subscribe([&] { ++clicks; });
    // A label child without a handler passes the click up to the button.
    auto* label = Box("Label", &button->transform(), {0, 0}, {20, 10});
    Click(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui.IsPointerOverUi());

    // A plain image on top takes the hit and nothing happens.
    auto* cover = Box("Cover", &canvas->transform(), {}, {30, 30});
    Click(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui.IsPointerOverUi());

    // Not a raycast target: clicks pass through it again; a group that does not block does the same.
    cover->SetRaycastTarget(false);
    label->SetRaycastTarget(false);
    Click(kCentre);
    EXPECT_EQ(clicks, 2);
    cover->SetRaycastTarget(true);
    cover->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Click(kCentre);
    EXPECT_EQ(clicks, 3);

    // Outside every element the pointer is not over UI.
    Click({2, 2});
    EXPECT_FALSE(ui.IsPointerOverUi());
    EXPECT_EQ(clicks, 3);
}

TEST_F(UiPointerTest, TheInputSystemFeedsThePointer) {
    auto* b = Box("Button", &canvas->transform(), {}, {40, 40})->gameObject().AddComponent<Button>();
    int clicks = 0;
    auto sub = b->OnClick.Subscribe([&] { ++clicks; });
    ui.SetPointerSource(nullptr);
    auto& input = world.GetSystem<InputSystem>();
    auto push = [&](InputAction::Kind kind) {
        InputAction a;
        a.kind = kind;
        a.position = kCentre;
        input.Push(a);
        world.Step(1.f / 60.f);
    };
    push(InputAction::Kind::PointerDown);
    EXPECT_TRUE(ui.IsPointerOverUi());
    push(InputAction::Kind::PointerUp);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, ButtonsIgnoreClicksWhenNotInteractableOrReleasedElsewhere) {
    auto* image = Box("Button", &canvas->transform(), {}, {40, 40});
    auto* b = image->gameObject().AddComponent<Button>();
    int clicks = 0;
    auto sub = b->OnClick.Subscribe([&] { ++clicks; });

    Press(kCentre);
    EXPECT_TRUE(b->IsPressed());
    EXPECT_NE(image->Tint(), Color::White());  // pressed tint
    Release(kCentre + Vector2{60, 0});         // released off the button
    EXPECT_FALSE(b->IsPressed());
    EXPECT_EQ(image->Tint(), Color::White());
    EXPECT_EQ(clicks, 0);

    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Click(kCentre);
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    b->SetInteractable(false);
    Click(kCentre);
    EXPECT_EQ(clicks, 0);
    b->SetInteractable(true);
    Click(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, DragEventsComeInOrderAndADragElsewhereCancelsTheClick) {
    auto* pad = Box("Pad", &canvas->transform(), {}, {200, 100});
    pad->gameObject().AddComponent<Recorder>();
    Press(kCentre);
    Move(kCentre + Vector2{3, 0});  // under the threshold: no drag yet
    Move(kCentre + Vector2{30, 0});
    Move(kCentre + Vector2{40, 0});
    Release(kCentre + Vector2{40, 0});
    EXPECT_EQ(gLog, (std::vector<std::string>{"Pad:down", "Pad:begin", "Pad:drag", "Pad:drag", "Pad:up",
                                              "Pad:click", "Pad:end"}));

    // A button inside something draggable: the drag goes to the parent and the button gets no click.
    gLog.clear();
    auto* button = Box("Button", &pad->transform(), {}, {40, 40});
    int clicks = 0;
    auto sub = button->gameObject().AddComponent<Button>()->OnClick.Subscribe([&] { ++clicks; });
    button->gameObject().AddComponent<ClickRecorder>();
    Press(kCentre);
    Move(kCentre + Vector2{0, 20});
    Release(kCentre);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Pad:begin", "Pad:drag", "Pad:drag", "Pad:end"}));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui.PressBeganOverUi());
}

TEST_F(UiPointerTest, AToggleGroupSwitchesTheOldToggleOffBeforeTheNewOneOn) {
    auto* groupObject = Element("Tabs", &canvas->transform(), {}, {200, 100});
    auto* group = groupObject->gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<Subscription> subs;
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        auto* image = Box("Tab", &groupObject->transform(), {float(i * 50 - 50), 0}, {40, 40});
        auto* t = image->gameObject().AddComponent<Toggle>();
        t->SetGroup(group);
        subs.push_back(t->OnValueChanged.Subscribe([&seen, &toggles, i](bool on) {
            // While the old one reports off, the new one is not yet on.
            int onCount = 0;
            for (auto* other : toggles)
                onCount += other->IsOn();
            seen.push_back(std::to_string(i) + (on ? "+" : "-") + std::to_string(onCount));
        }));
        toggles.push_back(t);
    }
    world.RunFrames(1);  // the group starts with one toggle on
    EXPECT_EQ(seen, (std::vector<std::string>{"0+1"}));

    seen.clear();
    Click(kCentre + Vector2{50, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"0-0", "2+1"}));
    EXPECT_TRUE(toggles[2]->IsOn());

    // Clicking the one that is on cannot switch it off unless the group allows it.
    seen.clear();
    Click(kCentre + Vector2{50, 0});
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_TRUE(seen.empty());
    group->SetAllowSwitchOff(true);
    Click(kCentre + Vector2{50, 0});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiPointerTest, ScrollRectDragsContentWithinItsEdgesAndClipsHits) {
    auto* view = Box("View", &canvas->transform(), {}, {100, 50});
    view->gameObject().AddComponent<Mask>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->SetAxes(false, true);
    scroll->SetInertia(false);
    // Content 150 high, its top at the view's top.
    auto* content = Element("Content", &view->transform(), {}, {100, 150});
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 150});
    content->SetAnchoredPosition({});
    scroll->SetContent(content);
    // An item 130 below the content's top.
    auto* item = Box("Item", &content->transform(), {0, 75 - 130}, {40, 20});
    item->gameObject().AddComponent<ClickRecorder>();
    world.RunFrames(1);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.f, 1e-4f);

    // Dragging down shows nothing above the top: the content stays.
    Press(kCentre);
    Move(kCentre + Vector2{0, -30});
    EXPECT_NEAR(content->AnchoredPosition().y, 0.f, 1e-4f);
    // Dragging up by 60 moves it 60, and by far more stops at the bottom edge (100 of room).
    Move(kCentre + Vector2{0, 60});
    EXPECT_NEAR(content->AnchoredPosition().y, 60.f, 1e-4f);
    // The item is on screen just below the view now, where the mask hides it from hits too.
    EXPECT_EQ(ui.Raycast(kCentre + Vector2{0, -40}), nullptr);
    view->gameObject().GetComponent<Mask>()->SetEnabled(false);
    EXPECT_EQ(ui.Raycast(kCentre + Vector2{0, -40}), &item->gameObject());
    view->gameObject().GetComponent<Mask>()->SetEnabled(true);
    Move(kCentre + Vector2{0, 400});
    Release(kCentre + Vector2{0, 400});
    EXPECT_NEAR(content->AnchoredPosition().y, 100.f, 1e-4f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.f, 1e-4f);
    EXPECT_EQ(content->AnchoredPosition().x, 0.f);

    // Now the item is inside the view and takes the click.
    Click(kCentre + Vector2{0, -5});
    EXPECT_EQ(gLog, (std::vector<std::string>{"Item:click"}));

    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->AnchoredPosition().y, 50.f, 1e-4f);
}

TEST_F(UiPointerTest, AReleasedDragCoastsAndSlowsWithInertia) {
    auto* view = Box("View", &canvas->transform(), {}, {100, 50});
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->SetAxes(true, false);
    auto* content = Element("Content", &view->transform(), {}, {2000, 50});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({-50, 0});
    scroll->SetContent(content);
    Press(kCentre);
    for (int i = 1; i <= 5; ++i)
        Move(kCentre - Vector2{float(i * 10), 0});
    EXPECT_NEAR(content->AnchoredPosition().x, -100.f, 1e-3f);  // follows the pointer from the press
    Release(kCentre - Vector2{50, 0});
    float released = content->AnchoredPosition().x;
    world.RunFrames(1);
    float speed1 = released - content->AnchoredPosition().x;
    world.RunFrames(30);
    float before = content->AnchoredPosition().x;
    world.RunFrames(1);
    float speed2 = before - content->AnchoredPosition().x;
    EXPECT_GT(speed1, 0.f);
    EXPECT_GT(speed2, 0.f);
    EXPECT_LT(speed2, speed1);
    world.RunFrames(600);
    EXPECT_EQ(scroll->Velocity(), Vector2{});
}

}  // namespace
}  // namespace engine
