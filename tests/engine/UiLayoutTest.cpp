/*
 * Checks the rectangles that UI layout computes, on a canvas 200 wide and 100 high with its origin
 * in the centre and y pointing up. Elements are placed by anchors, or by a layout group on their
 * parent, and the result is compared in the parent's space. Group placement is checked after a
 * frame has run, since the layout pass does that work, and later changes need another pass before
 * they show. The last test leaves geometry aside and reads a component field from JSON through the
 * type registry.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiTestSupport.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using uitest::UiFixture;

class UiLayoutTest : public ::testing::Test, public UiFixture {};

// The rect of an element in its parent's space.
Rect InParent(RectTransform* rt) {
    // GetRect is relative to the element's own pivot, so adding the local position moves it into
    // the parent's space. The first case below has a rect at (-20, -10) and a position of (10, 5),
    // giving (-10, -5). Scale and rotation are not applied.
    Rect r = rt->GetRect();
    Vector2 p = rt->transform().LocalPosition().XY();
    return {r.x + p.x, r.y + p.y, r.width, r.height};
}

void ExpectRect(Rect got, Rect want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

TEST_F(UiLayoutTest, AnchorsPivotSizeAndPositionGiveTheRectInTheCanvas) {
    // The canvas is 200x100 centred on its origin.
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
        Rect want;
    };
    // The size is the anchor span plus sizeDelta: stretched and inset gives 200 - 20 = 180 by 100
    // - 10 = 90. The position offsets the pivot from the anchor: for the top-left corner the
    // anchor is (-100, 50), the pivot lands on (-95, 45), and a height of 30 puts the lower edge
    // at 15.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {10, 5}, {-10, -5, 40, 20}},
        {"stretched and inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-90, -45, 180, 90}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {50, 30}, {5, -5}, {-95, 15, 50, 30}},
        {"stretched across, pivot at the bottom",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0},
         {-40, 20},
         {0, 10},
         {-80, 10, 160, 20}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {30, 30}, {-10, 10}, {60, -40, 30, 30}},
    };
    for (const auto& c : cases) {
        auto* rt = GameObject::Create(c.name, &canvas->transform())->AddComponent<RectTransform>();
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.position);
        // Checked without running a frame, so the setters alone must leave the rect up to date.
        ExpectRect(InParent(rt), c.want, c.name);
    }
}

TEST_F(UiLayoutTest, ChildRectsFollowTheirParentAndItsTransform) {
    auto* panel = Element("Panel", &canvas->transform(), {50, 0}, {60, 40});
    auto* fill = Element("Fill", &panel->transform(), {}, {-10, -10});
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    // The panel is 60x40 and the inset takes 10 from each dimension, leaving 50x30 centred on the
    // panel's pivot.
    ExpectRect(InParent(fill), {-25, -15, 50, 30}, "stretched child");

    // Resizing the parent moves and resizes the child at the next layout.
    panel->SetSizeDelta({100, 40});
    // Runs just the layout pass. The width becomes 100 - 10 = 90, so the left edge moves to -45.
    world.GetSystem<UiSystem>().UpdateLayout();
    ExpectRect(InParent(fill), {-45, -15, 90, 30}, "after resize");

    // The transform's scale still applies to what the rect covers in the world (scale tweens on UI).
    panel->transform().SetLocalScale({2, 2, 1});
    Vector3 corners[4];
    fill->GetWorldCorners(corners);
    // Corner 0 is the lower left and corner 2 the upper right. The panel sits at x 50 and doubles
    // the fill's left edge of -45 to -90, giving -40; the top edge goes from 15 to 30.
    EXPECT_NEAR(corners[0].x, 50 - 90, 1e-3f);
    EXPECT_NEAR(corners[2].y, 30, 1e-3f);
}

TEST_F(UiLayoutTest, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
    auto* rt = Element("Moved", &canvas->transform(), {10, 10}, {20, 20});
    rt->transform().SetLocalPosition({30, -5, 0});
    // The anchors meet at the canvas centre, so the anchored position equals the local one.
    EXPECT_EQ(rt->AnchoredPosition(), (Vector2{30, -5}));
    world.RunFrames(1);  // the layout pass keeps the move
    EXPECT_EQ(rt->transform().LocalPosition().XY(), (Vector2{30, -5}));
}

TEST_F(UiLayoutTest, HorizontalGroupPlacesChildrenLeftToRightWithPaddingAndSpacing) {
    auto* row = Element("Row", &canvas->transform(), {}, {100, 40});
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom. The row spans x from -50 and has its top at 20, so
    // the first item starts at -40 and its lower edge is 20 - 5 - 10 = 5.
    group->SetPadding({10, 0, 5, 0});
    group->SetSpacing(5);
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(Element("Item", &row->transform(), {}, {20, 10}));
    auto* hidden = Element("Hidden", &row->transform(), {}, {20, 10});
    hidden->gameObject().SetActive(false);
    // The order becomes first, third, hidden, second. The hidden item now stands before the last
    // one, so if inactive children took a slot, the last would start at 35 instead of 10.
    items[1]->transform().SetSiblingIndex(3);  // sibling order decides, not creation order
    world.RunFrames(1);
    ExpectRect(InParent(items[0]), {-40, 5, 20, 10}, "first");
    ExpectRect(InParent(items[2]), {-15, 5, 20, 10}, "second");
    ExpectRect(InParent(items[1]), {10, 5, 20, 10}, "third");
}

// The layout runs again after a hierarchy change it can see: children reordered, moved in from another
// row, destroyed; objects of the game world coming and going leave it settled.
TEST_F(UiLayoutTest, HierarchyChangesUnderARowLayItOutAgain) {
    auto* row = Element("Row", &canvas->transform(), {}, {100, 40});
    row->gameObject().AddComponent<HorizontalLayoutGroup>();
    auto* other = Element("Other", &canvas->transform(), {0, 30}, {100, 40});
    auto* a = Element("A", &row->transform(), {}, {20, 10});
    auto* b = Element("B", &row->transform(), {}, {20, 10});
    auto* c = Element("C", &other->transform(), {}, {20, 10});
    world.RunFrames(1);
    // Without padding or spacing the items touch: A starts at the row's left edge, -50, and B 20
    // further on.
    EXPECT_NEAR(InParent(b).x, -30, 1e-3f);

    b->transform().SetSiblingIndex(0);
    world.RunFrames(1);
    EXPECT_NEAR(InParent(b).x, -50, 1e-3f);
    EXPECT_NEAR(InParent(a).x, -30, 1e-3f);

    c->transform().SetParent(&row->transform(), false);
    world.RunFrames(1);
    // The newcomer goes to the end of the row, after B and A: -50 + 2 * 20 = -10.
    EXPECT_NEAR(InParent(c).x, -10, 1e-3f);

    DestroyImmediate(&b->gameObject());
    world.RunFrames(1);
    // The gap B leaves at the front closes, so A and C each move 20 to the left.
    EXPECT_NEAR(InParent(a).x, -50, 1e-3f);
    EXPECT_NEAR(InParent(c).x, -30, 1e-3f);

    // These objects are created, reparented, reordered and destroyed outside any canvas. The
    // version must not move, or ordinary game objects would keep triggering UI layout.
    const unsigned long before = Transform::LayoutHierarchyVersion();
    GameObject* stone = GameObject::Create("Stone");
    GameObject* pebble = GameObject::Create("Pebble");
    GameObject* moss = GameObject::Create("Moss", &stone->transform());
    moss->transform().SetParent(&pebble->transform());
    moss->transform().SetSiblingIndex(0);
    world.RunFrames(1);
    DestroyImmediate(stone);
    DestroyImmediate(pebble);
    EXPECT_EQ(Transform::LayoutHierarchyVersion(), before);
}

TEST_F(UiLayoutTest, VerticalGroupControlsWidthAndCentresTheColumn) {
    auto* column = Element("Column", &canvas->transform(), {}, {100, 100});
    auto* group = column->gameObject().AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    // The group sets the width, stretching both children from 10 to the column's 100, while they
    // keep their own height of 20.
    group->SetChildControl(true, false);
    auto* a = Element("A", &column->transform(), {}, {10, 20});
    auto* b = Element("B", &column->transform(), {}, {10, 20});
    world.RunFrames(1);
    // The content is 20 + 10 + 20 = 50 high, centred in 100, so it runs from 25 down to -25. The
    // first child's lower edge is at 5.
    ExpectRect(InParent(a), {-50, 5, 100, 20}, "top");
    ExpectRect(InParent(b), {-50, -25, 100, 20}, "bottom");
}

TEST_F(UiLayoutTest, GridFillsRowsOfCellsFromTheUpperLeft) {
    auto* grid = Element("Grid", &canvas->transform(), {}, {100, 100});
    auto* group = grid->gameObject().AddComponent<GridLayoutGroup>();
    group->SetCellSize({30, 20});
    group->SetSpacing({5, 5});
    std::vector<RectTransform*> cells;
    // The children's own size of 1x1 should not matter, since the grid gives each the cell size.
    for (int i = 0; i < 5; ++i)
        cells.push_back(Element("Cell", &grid->transform(), {}, {1, 1}));
    world.RunFrames(1);
    // Three cells and two gaps take 3 * 30 + 2 * 5 = 100, exactly the width, so a gap counted
    // after the last cell would wrongly leave two columns.
    EXPECT_EQ(group->ColumnCount(), 3);
    ExpectRect(InParent(cells[0]), {-50, 30, 30, 20}, "first cell");
    ExpectRect(InParent(cells[2]), {20, 30, 30, 20}, "end of the first row");
    // Index 4 is the second cell of the second row: x is -50 + 35 = -15, and y is 50 - 20 - 5 - 20
    // = 5.
    ExpectRect(InParent(cells[4]), {-15, 5, 30, 20}, "second row");

    group->SetConstraint(GridConstraint::FixedColumnCount, 2);
    world.RunFrames(1);
    // With two columns, index 2 moves from the end of the first row to the start of the second.
    ExpectRect(InParent(cells[2]), {-50, 5, 30, 20}, "two columns");
}

TEST_F(UiLayoutTest, ReferenceResolutionScalesTheCanvasByWidthOrHeight) {
    // 200x100 pixels against 400x100: half by width, one by height, the geometric middle between.
    struct Case {
        float match, scale;
    };
    // The match value blends the two ratios as exponents: at 0.5 the scale is the square root of
    // 0.5 * 1, about 0.7071, and the canvas is then about 282.8 units wide.
    for (auto c : {Case{0.f, 0.5f}, Case{1.f, 1.f}, Case{0.5f, 0.70710678f}}) {
        canvas->SetReferenceResolution({400, 100}, c.match);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.match;
        EXPECT_NEAR(canvas->Size().x, 200.f / c.scale, 1e-2f) << c.match;
    }
}

// An anchor is read by its name wherever a component holds one: the layout group's reader is compiled in
// another file than the text's, and a reader that missed the names took numbers only.
TEST(UiLayoutRead, AnchorFieldsTakeTheirNames) {
    // Builds a component by its registered type name and reads a single field into it, as content
    // loading by name would. It uses EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    auto read = [](const char* type, const char* field) {
        const TypeInfo* info = TypeRegistry::Get().Find(type);
        EXPECT_NE(info, nullptr) << type;
        // An unknown type leaves the component null, and the check below then fails before info is
        // dereferenced.
        std::unique_ptr<Component> component = info ? info->create() : nullptr;
        ReadContext ctx("test.json");
        Json fields = {{field, "LowerRight"}};
        EXPECT_TRUE(component && info->ReadFields(info->instance(component.get()), fields, ctx))
            << type << ": " << ctx.ErrorLine();
        return component;
    };
    auto group = read("VerticalLayoutGroup", "_childAlignment");
    // Must stop the test here, because the cast result on the next line is dereferenced.
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(static_cast<VerticalLayoutGroup*>(group.get())->ChildAlignment(), TextAnchor::LowerRight);
    auto text = read("Text", "_alignment");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(static_cast<Text*>(text.get())->Alignment(), TextAnchor::LowerRight);
}

}  // namespace
}  // namespace engine
