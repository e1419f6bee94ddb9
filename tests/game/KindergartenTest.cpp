/*
 * Plays the kindergarten headless, from saved kids to figures on spots, and checks the file that
 * is written back. A test saves the kids, calls Open to load the scene and fetch its controllers,
 * then taps or drags through the input system, one frame per pointer event. Spots, chooser and
 * pages all hear the same pointer, so several tests check that one gesture does not also trigger
 * another part. Positions are turned into screen points through the main camera. The last tests
 * cover leaving the scene and keeping a kid's city place apart from its spot here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/GameMaster.h"
#include "game/core/SceneManager.h"
#include "game/core/data/Couples.h"
#include "game/kindergarten/KinderGartenPlace.h"
#include "game/kindergarten/KindergartenPlacerUi.h"
#include "game/kindergarten/KindergartenPlacerUiItem.h"
#include "game/kindergarten/KindergartenUi.h"
#include "game/kindergarten/LevelMasterKindergarten.h"
#include "game/level/AnimationSinMove.h"
#include "game/level/CharacterKid.h"
#include "tests/game/FlowTestSupport.h"

namespace game {
namespace {

using engine::InputAction;
using engine::Vector2;
using testing::ReadText;
using testing::WriteText;

// One step of the game; each pointer event below is given a frame of its own.
constexpr float kFrame = 1.f / 60.f;

// A kid as the Kinds file holds it.
std::string KidJson(const std::string& id, int cityPlace, int spot) {
    // Spelled exactly as the game writes it, because tests compare the saved file as text: field
    // order and missing spaces matter. KidJson("Cat", 6, 2) gives
    // {"Place":6,"Id":"Cat","Seen":false,"KindergartenPlace":2}. A place or spot of -1 means none.
    return "{\"Place\":" + std::to_string(cityPlace) + ",\"Id\":\"" + id +
           "\",\"Seen\":false,\"KindergartenPlace\":" + std::to_string(spot) + "}";
}

// The kindergarten played headless.
class KindergartenTest : public ::testing::Test {
protected:
    KindergartenTest() : world(testing::Options(data.Path())) {}

    // Must run before Open, which loads the scene that reads the file. An empty list writes "[]".
    void SaveKids(const std::vector<std::string>& kids) {
        std::string json = "[";
        for (size_t i = 0; i < kids.size(); ++i)
            json += (i ? "," : "") + kids[i];
        WriteText(data.Path() + "/Saves/Kinds", json + "]");
    }
    std::string SavedKids() const { return ReadText(data.Path() + "/Saves/Kinds"); }

    // The three pointers belong to the scene loaded here, so they have to be fetched again after
    // another load. The two frames let its objects start first.
    void Open() {
        ASSERT_TRUE(world.LoadSceneNow("Kindergarten"));
        world.RunFrames(2);
        master = LevelMasterKindergarten::Instance();
        ASSERT_NE(master, nullptr);
        paging = engine::FindObjectOfType<KindergartenUi>();
        chooser = engine::FindObjectOfType<KindergartenPlacerUi>();
        ASSERT_NE(paging, nullptr);
        ASSERT_NE(chooser, nullptr);
        ASSERT_EQ(master->Places().size(), 18u) << "six spots on each of three pages";
    }

    // An index outside the list throws instead of reading past its end.
    KinderGartenPlace& Spot(int i) { return *master->Places().at(size_t(i)); }
    // The name of the kid figure standing on the spot, "" for none.
    std::string FigureOn(int i) {
        // Names are joined, so two figures on one spot would read like "BabyCatBabyTiger" and fail
        // the comparison. Figures already destroyed but still listed are skipped.
        std::string name;
        for (engine::Transform* child : Spot(i).Container()->Children())
            if (child->gameObject().IsAlive() && child->gameObject().GetComponent<CharacterKid>())
                name += child->gameObject().Name;
        return name;
    }
    bool MarkerShown(int i) {
        return Spot(i).transform().Find("Marker/Add")->gameObject().ActiveInHierarchy();
    }
    bool ChooserOpen() { return world.Find("Window") != nullptr; }

    Vector2 ScreenOf(engine::Vector3 worldPoint) {
        engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(worldPoint);
        return {s.x, s.y};
    }
    Vector2 SpotScreen(int i) { return ScreenOf(Spot(i).transform().Position()); }
    // Where the pointer meets the floor, as the pages read it.
    float FloorX(Vector2 screen) {
        // The third value is the depth at which the screen point is turned back into the world. It
        // has to be the one the pages use, or the two would disagree about where the finger is.
        return engine::Camera::Main()
            ->ScreenToWorldPoint({screen.x, screen.y, KindergartenUi::PointerDepth})
            .x;
    }
    // The screen point, a few float steps around the estimate, whose floor point plus offset comes nearest
    // to x: so a drag lets go on a page fraction as exactly as floats allow.
    Vector2 FloorScreen(float x, float y, float offset = 0.f) {
        // Starts from the projected point and walks up to 300 neighbouring floats to each side,
        // keeping the one with the smallest miss and stopping early at an exact hit. The offset is
        // what separates the view from the finger, so x is where the view should end up.
        Vector2 s = ScreenOf({x - offset, y, 0.f});
        auto miss = [&](float px) { return std::fabs(FloorX({px, s.y}) + offset - x); };
        float best = s.x, up = s.x, down = s.x;
        for (int step = 0; step < 300 && miss(best) > 0.f; ++step) {
            up = std::nextafter(up, 1e9f);
            down = std::nextafter(down, -1e9f);
            if (miss(up) < miss(best)) best = up;
            if (miss(down) < miss(best)) best = down;
        }
        return {best, s.y};
    }

    // The frame after each event keeps a press and its release apart; the game sees them one after
    // the other.
    void Pointer(InputAction::Kind kind, Vector2 at) {
        world.GetSystem<engine::InputSystem>().Push({0.0, kind, false, at, ""});
        world.Step(kFrame);
    }
    void Tap(Vector2 at) {
        Pointer(InputAction::Kind::PointerDown, at);
        Pointer(InputAction::Kind::PointerUp, at);
    }
    void TapSpot(int i) { Tap(SpotScreen(i)); }
    // A finger drag across the floor in even steps, one frame each, then let go where it ended.
    void Drag(Vector2 from, float dx, int steps = 12) {
        // The last move, at k equal to steps, already reaches the end, and the release repeats
        // that point, so letting go adds no distance.
        Pointer(InputAction::Kind::PointerDown, from);
        for (int k = 1; k <= steps; ++k)
            Pointer(InputAction::Kind::PointerMove, {from.x + dx * float(k) / float(steps), from.y});
        Pointer(InputAction::Kind::PointerUp, {from.x + dx, from.y});
    }
    // Pixels of one page at the floor.
    float PagePixels() { return ScreenOf({36.f, 0.f, 0.f}).x - ScreenOf({0.f, 0.f, 0.f}).x; }
    // Longer than the slide to a page, so the view is at rest when it is read.
    void Settle() { world.RunSeconds(0.7f); }
    // Pages are 36 units wide and the view moves left for later ones: 0, -36 and -72.
    float ViewX() { return world.Find("View")->transform().Position().x; }
    // Gives -2 unless exactly one dot is marked. No page has that number, so both no mark and two
    // marks fail a comparison with a page.
    int MarkedDot() {
        int marked = -1, count = 0;
        for (int i = 0; i < KindergartenUi::PageCount; ++i) {
            auto* dot = world.Find("KindergartenUi")->transform().Find("Dots/Dot" + std::to_string(i));
            if (dot && dot->GetChild(0)->gameObject().ActiveSelf()) {
                marked = i;
                ++count;
            }
        }
        return count == 1 ? marked : -2;
    }
    // Entries in the container's order, leaving out destroyed ones and children that are not
    // entries.
    std::vector<KindergartenPlacerUiItem*> Items() {
        std::vector<KindergartenPlacerUiItem*> items;
        for (engine::Transform* t : chooser->Container()->Children())
            if (t->gameObject().IsAlive())
                if (auto* item = t->gameObject().GetComponent<KindergartenPlacerUiItem>())
                    items.push_back(item);
        return items;
    }
    int Couples() { return int(master->GetCouples()->CoupleList().size()); }

    // Declared before the world: the world's options need its path, and it is destroyed after the
    // world.
    testing::TempFolder data;
    engine::World world;
    LevelMasterKindergarten* master = nullptr;
    KindergartenUi* paging = nullptr;
    KindergartenPlacerUi* chooser = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// Showing the kids

TEST_F(KindergartenTest, EveryPlacedKidStandsOnItsSpotAndTheLaterClaimantWins) {
    // Seven kids are stored and three should stand. Spot 4 is claimed twice and the later entry,
    // the tiger, gets it. 18 lies one past the last spot, -1 is no spot, and an entry without the
    // field counts as having none.
    SaveKids({
        KidJson("Eur", -1, 0),
        KidJson("Cat", 3, 4),  // loses spot 4 to the tiger below
        KidJson("Tiger", -1, 4),
        KidJson("Dog", -1, 18),  // beyond the last spot
        KidJson("Horse", 2, -1),
        R"({"Place":5,"Id":"Pig","Seen":false})",  // stored before kids had spots: stands nowhere
        KidJson("Ork", -1, 17),
    });
    Open();
    struct Expect {
        int spot;
        const char* figure;
    };
    // Occupied spots and some free ones. The add marker has to be the exact opposite of a figure,
    // so one expectation settles both checks.
    const std::vector<Expect> cases = {{0, "BabyEur"}, {4, "BabyTiger"}, {17, "BabyOrk"}, {2, ""},
                                       {3, ""},        {5, ""},          {1, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(FigureOn(c.spot), c.figure) << "spot " << c.spot;
        EXPECT_EQ(MarkerShown(c.spot), std::string(c.figure).empty()) << "spot " << c.spot;
    }
    // Goes through all 18 spots, so a kid that should stand nowhere is noticed wherever it might
    // turn up.
    int shown = 0;
    for (int i = 0; i < 18; ++i)
        shown += !FigureOn(i).empty();
    EXPECT_EQ(shown, 3);

    // The figures stand still at the controller's scale.
    engine::Transform* figure = Spot(4).Container()->GetChild(0);
    EXPECT_FLOAT_EQ(figure->LocalScale().x, 0.3f);
    // The true includes inactive components, so a bobbing component that is merely switched off
    // would fail too.
    EXPECT_TRUE(figure->gameObject().GetComponentsInChildren<AnimationSinMove>(true).empty());
}

TEST_F(KindergartenTest, TheAddMarkerOfAFreeSpotBobs) {
    Open();
    engine::Transform& marker = Spot(0).transform().Find("Marker/Add")->gameObject().transform();
    // The marker moves between -0.5 and 0. High starts below that range, so it reaches 0 only if
    // the marker really comes back up; starting both at 0 would prove just the way down.
    float low = 0.f, high = -1.f;
    for (int f = 0; f < 300; ++f) {
        world.Step(kFrame);
        low = std::min(low, marker.LocalPosition().y);
        high = std::max(high, marker.LocalPosition().y);
    }
    EXPECT_NEAR(low, -0.5f, 0.02f);
    EXPECT_NEAR(high, 0.f, 0.02f) << "and back";
}

// ---------------------------------------------------------------------------------------------------------
// Choosing a kid for a spot, by taps

TEST_F(KindergartenTest, AKidMovedOntoAnOccupiedSpotTakesItAndTheFileIsWritten) {
    // Spots 2 and 5 are taken and the dog has none. The city places differ from the spots, so
    // mixing up the two fields would show in the saved text.
    SaveKids({KidJson("Eur", 4, 2), KidJson("Cat", 6, 5), KidJson("Dog", -1, -1)});
    Open();
    EXPECT_FALSE(ChooserOpen());
    TapSpot(2);
    ASSERT_TRUE(ChooserOpen());
    EXPECT_EQ(chooser->PlaceBeingFilled(), 2);
    // Spot taps are switched off for as long as the chooser is open and come back when it closes.
    EXPECT_TRUE(master->IsDisablePlaceClick);

    auto items = Items();
    ASSERT_GE(items.size(), 3u);
    // Entries follow the order of the saved kids, so index 1 is the cat. Kid is null for an empty
    // entry, so it is checked before it is read.
    ASSERT_TRUE(items[1]->Kid());
    EXPECT_EQ(items[1]->Kid()->Id, "Cat");
    testing::TapUi(world, items[1]->gameObject());
    world.RunSeconds(0.5f);  // the button's press motion, then its action

    EXPECT_FALSE(ChooserOpen());
    EXPECT_FALSE(master->IsDisablePlaceClick);
    EXPECT_EQ(FigureOn(2), "BabyCat");
    EXPECT_EQ(FigureOn(5), "") << "the cat left its old spot";
    EXPECT_TRUE(MarkerShown(5));
    // Written at once; the city's places are the city's.
    EXPECT_EQ(SavedKids(),
              "[" + KidJson("Eur", 4, -1) + "," + KidJson("Cat", 6, 2) + "," + KidJson("Dog", -1, -1) + "]");

    // The next visit finds them where they were put.
    world.LoadSceneNow("Kindergarten");
    world.RunFrames(2);
    // The reload built a new controller. Paging and chooser still belong to the old scene and are
    // not used after this.
    master = LevelMasterKindergarten::Instance();
    EXPECT_EQ(FigureOn(2), "BabyCat");
    EXPECT_EQ(FigureOn(5), "");
}

TEST_F(KindergartenTest, PlacingIgnoresSpotsOutOfRangeAndUnknownKids) {
    SaveKids({KidJson("Eur", 1, 0)});
    Open();
    std::string before = SavedKids();
    // Valid spots are 0 to 17, so 18 tests the first value past the end. Neither these calls nor
    // the unknown kid may alter the file or move the figure.
    for (int place : {-1, 18, 40})
        master->PlaceKidOn("Eur", place);
    master->PlaceKidOn("Nobody", 3);
    EXPECT_EQ(SavedKids(), before);
    EXPECT_EQ(FigureOn(0), "BabyEur");
}

TEST_F(KindergartenTest, TheChooserListsTheKidsThenAnEmptyEntryPerCoupleStillToFind) {
    SaveKids({KidJson("Cat", -1, 7), KidJson("Ghost", -1, -1), KidJson("Dog", 3, -1)});
    Open();
    // Set up before the tap, because the message is logged while the chooser builds its entries.
    engine::LogCapture log;
    TapSpot(1);
    ASSERT_TRUE(ChooserOpen());
    EXPECT_TRUE(log.Contains("cant find children Ghost"));

    auto items = Items();
    // The kid without a couple takes no entry: one entry fewer than the catalogue's couples.
    ASSERT_EQ(int(items.size()), Couples() - 1);
    ASSERT_TRUE(items[0]->Kid() && items[1]->Kid());
    EXPECT_EQ(items[0]->Kid()->Id, "Cat");
    EXPECT_EQ(items[1]->Kid()->Id, "Dog");
    // Reads the child's own flag; what its parents do makes no difference.
    auto shown = [](KindergartenPlacerUiItem* item, const char* child) {
        return item->transform().Find(child)->gameObject().ActiveSelf();
    };
    EXPECT_TRUE(shown(items[0], "Check")) << "the cat stands on a spot";
    EXPECT_FALSE(shown(items[1], "Check")) << "the dog lives in the city only";
    EXPECT_FALSE(shown(items[0], "Unknown"));
    EXPECT_GT(items[0]->transform().Find("Picture")->ChildCount(), 0) << "its picture";
    for (size_t i = 2; i < items.size(); ++i) {
        ASSERT_FALSE(items[i]->Kid()) << i;
        EXPECT_TRUE(shown(items[i], "Unknown")) << i;
        EXPECT_FALSE(shown(items[i], "Check")) << i;
    }

    // An empty entry chooses nothing; the chooser stays for a kid.
    std::string before = SavedKids();
    testing::TapUi(world, items.back()->gameObject());
    // As long as a choice by a real kid's entry takes, so an action would have happened by now if
    // there were one.
    world.RunSeconds(0.5f);
    EXPECT_TRUE(ChooserOpen());
    EXPECT_EQ(SavedKids(), before);
}

TEST_F(KindergartenTest, SpotTapsAreOffWhileTheChooserIsOpen) {
    SaveKids({KidJson("Cat", -1, -1)});
    Open();
    int raised = 0;
    // Counts the clicks that get through to listeners. A blocked tap shows as an unchanged count,
    // even if it has no other visible effect.
    auto counter = master->OnClickPlaceEvent.Subscribe([&](KinderGartenPlace&) { ++raised; });
    TapSpot(3);
    ASSERT_TRUE(ChooserOpen());
    EXPECT_EQ(raised, 1);

    // Neither a tap where another spot lies under the chooser nor a direct click reaches the spots.
    TapSpot(0);
    // Calls the controller directly, past the pointer and whatever covers the spot, so the block
    // has to hold in ClickPlace as well.
    master->ClickPlace(Spot(5));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(chooser->PlaceBeingFilled(), 3);

    ASSERT_TRUE(testing::Press(world, "ButtonClose"));
    world.RunFrames(30);
    EXPECT_FALSE(ChooserOpen());
    EXPECT_FALSE(master->IsDisablePlaceClick);
    EXPECT_EQ(FigureOn(3), "") << "closing places nobody";
    // Closing must switch the taps on again: the count goes up and the chooser opens for the new
    // spot, not for spot 3.
    TapSpot(0);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(chooser->PlaceBeingFilled(), 0);
}

TEST_F(KindergartenTest, ADragThatEndsOnASpotIsNotATap) {
    Open();
    int raised = 0;
    auto counter = master->OnClickPlaceEvent.Subscribe([&](KinderGartenPlace&) { ++raised; });
    Vector2 at = SpotScreen(1);
    // A fifth of a page each way, too short to turn the page. What separates this from a tap is
    // the distance travelled between press and release.
    Drag(at, 0.2f * PagePixels());
    Drag({at.x + 0.2f * PagePixels(), at.y}, -0.2f * PagePixels());
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(ChooserOpen());
}

// ---------------------------------------------------------------------------------------------------------
// Paging by drags

TEST_F(KindergartenTest, DragsTurnOnePageAtATimeWithinTheThreePages) {
    Open();
    struct Case {
        const char* name;
        int from;     // the page the drag starts on
        float pages;  // how far the finger travels, in pages (negative: to the left, towards later pages)
        int steps;
        int expected;
        bool half = false;  // let go exactly half way between two pages
    };
    // A drag turns at most one page, however far or fast it goes. Exactly half way, the even page
    // wins: 1.5 goes to 2 and 0.5 to 0, whichever side the drag came from. At the first and last
    // page a drag outwards changes nothing.
    const std::vector<Case> cases = {
        {"a short drag springs back", 0, -0.3f, 12, 0},
        {"past the slide distance turns the page", 0, -0.7f, 12, 1},
        {"a long drag still turns one page", 0, -2.5f, 40, 1},
        {"a fast long drag too", 0, -2.5f, 2, 1},
        {"back from the second page", 1, 0.7f, 12, 0},
        {"back from the last page", 2, 0.8f, 12, 1},
        {"nothing before the first page", 0, 1.5f, 12, 0},
        {"nothing after the last page", 2, -1.5f, 12, 2},
        {"let go at 1.5 pages: the even page 2", 1, -0.5f, 12, 2, true},
        {"let go at 0.5 pages: the even page 0", 1, 0.5f, 12, 0, true},
        {"let go at 0.5 pages from the first page", 0, -0.5f, 12, 0, true},
        {"let go at 1.5 pages from the last page", 2, 0.5f, 12, 2, true},
    };
    const float floorY = -8.75f;  // below the spots
    for (const auto& c : cases) {
        // Each case starts from a page at rest, so the end of the case before cannot affect it.
        paging->ScrollTo(c.from);
        Settle();
        ASSERT_EQ(paging->Index, c.from) << c.name;
        ASSERT_FLOAT_EQ(ViewX(), -36.f * float(c.from)) << c.name;
        float lowest = 0.f, highest = -1e9f;
        // The finger lands near the edge it will move away from, which gives it the longest way
        // across the page.
        const float from = c.pages < 0 ? 17.5f : -17.5f;  // where the finger lands on the floor
        Vector2 press = FloorScreen(from, floorY);
        Pointer(InputAction::Kind::PointerDown, press);
        // Taken after the press and before any move. The view keeps this distance from the finger
        // during the drag, so adding it to the floor point tells where the view will be.
        const float offset = ViewX() - FloorX(press);  // where the view stands from the finger
        // Leaves out the final step, which is sent below with an exact position. With two steps
        // this makes a single move on the way, the fast drag.
        for (int k = 1; k < c.steps; ++k) {
            Pointer(InputAction::Kind::PointerMove,
                    ScreenOf({from + 36.f * c.pages * float(k) / float(c.steps), floorY, 0.f}));
            lowest = std::min(lowest, ViewX());
            highest = std::max(highest, ViewX());
        }
        // The view should end at -36 times the page reached: from page 1 with -0.5 pages that is
        // -54. Where this lies outside the bounds, as -90 does for -2.5 pages from page 0, the
        // view stops at the bound.
        Vector2 end = FloorScreen(-36.f * (float(c.from) - c.pages), floorY, offset);
        Pointer(InputAction::Kind::PointerMove, end);
        if (c.half) {
            // Compared without tolerance, since being off by the smallest step would make it an
            // ordinary rounding case and no longer a tie.
            EXPECT_EQ(ViewX(), -36.f * (float(c.from) - c.pages)) << c.name << ": let go at the half";
        }
        lowest = std::min(lowest, ViewX());
        highest = std::max(highest, ViewX());
        Pointer(InputAction::Kind::PointerUp, end);
        Settle();
        EXPECT_EQ(paging->Index, c.expected) << c.name;
        EXPECT_FLOAT_EQ(ViewX(), -36.f * float(c.expected)) << c.name;
        EXPECT_FALSE(paging->IsDrag) << c.name;
        EXPECT_FALSE(paging->IsBusy) << c.name;
        EXPECT_EQ(MarkedDot(), c.expected) << c.name;
        // -72 is the last page and 0 the first. The extremes were gathered on each frame of the
        // drag, so a brief overshoot would be caught too.
        EXPECT_GE(lowest, -72.f) << c.name << ": the view stays within its bounds";
        EXPECT_LE(highest, 0.f) << c.name;
        EXPECT_FALSE(ChooserOpen()) << c.name;
    }
}

TEST_F(KindergartenTest, APressOnTheInterfaceDoesNotDragThePages) {
    Open();
    // From the middle page the view could move either way, so staying put is not due to a bound.
    // Spot 6 is the first one on this page.
    paging->ScrollTo(1);
    Settle();
    // The chooser's backdrop covers the floor: a drag over it leaves the pages where they are.
    TapSpot(6);
    ASSERT_TRUE(ChooserOpen());
    // Without the chooser on top, 0.8 of a page would be enough to turn it.
    Drag({640.f, 40.f}, -0.8f * PagePixels());
    Settle();
    EXPECT_EQ(paging->Index, 1);
    EXPECT_FLOAT_EQ(ViewX(), -36.f);
}

// ---------------------------------------------------------------------------------------------------------
// Leaving, and the city's places

class KindergartenExitTest : public testing::FlowTest {
protected:
    KindergartenExitTest() { StandardCatalogue(); }
};

// A known origin wins over the stored phase and level. Without one, the exit goes on as Continue
// would: level 2 unfinished gives B, and a building phase with nothing to build after level 1 also
// leads to B.
TEST_F(KindergartenExitTest, ExitGoesBackWhereThePlayerCameFromElseTheMetaLoopGoesOn) {
    struct Case {
        const char* name;
        const char* comeFrom;
        const char* phase;  // stored phase record, "" for none
        int level;          // stored level number
        bool complete;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"from the city", "City", "", 2, false, "City"},
        {"from the home screen", "Home", "", 2, false, "Home"},
        {"the loop: the level being played", "", "", 2, false, "B"},
        {"the loop: nothing to build, the next level", "", R"({"Current":3,"Prev":1,"Done":false})", 1, false,
         "B"},
    };
    for (const auto& c : cases) {
        // Wiped before each case, so that no phase record or level from the case before is read by
        // the new world.
        std::filesystem::remove_all(data.Path() + "/Saves");
        if (*c.phase) WriteText(SavePath("GamePhase"), c.phase);
        WriteText(SavePath("CurrentLevel"), "{\"LevelNumber\":" + std::to_string(c.level) +
                                                ",\"IsComplete\":" + (c.complete ? "true" : "false") + "}");
        // A fresh world for each case, made after the saves are written, so nothing held in memory
        // carries over.
        engine::World run(testing::Options(data.Path(), content.Path()));
        // A static value that outlives the world. It is set in each case, to "" as well, or the
        // origin of the case before would still count.
        LevelMasterKindergarten::SceneComeFrom() = c.comeFrom;
        ASSERT_TRUE(run.LoadSceneNow("Kindergarten")) << c.name;
        run.RunFrames(3);
        ASSERT_TRUE(testing::Press(run, "ButtonExit")) << c.name;
        run.RunSeconds(2.f);
        EXPECT_EQ(run.ActiveSceneName(), c.expected) << c.name;
    }
}

TEST_F(KindergartenExitTest, TheCitysNurseryButtonOpensItAndItsExitGoesBackToTheCity) {
    // Level 3 is left unfinished, so going on with the loop would start a level. Ending in the
    // city shows that the exit used the origin that the city's button set.
    WriteText(SavePath("CurrentLevel"), R"({"LevelNumber":3,"IsComplete":false})");
    engine::World run(testing::Options(data.Path(), content.Path()));
    ASSERT_TRUE(run.LoadSceneNow("City"));
    run.RunSeconds(1.f);
    ASSERT_TRUE(testing::Press(run, "ButtonKindergarten"));
    run.RunSeconds(1.5f);
    ASSERT_EQ(run.ActiveSceneName(), "Kindergarten");
    ASSERT_TRUE(testing::Press(run, "ButtonExit"));
    run.RunSeconds(1.5f);
    EXPECT_EQ(run.ActiveSceneName(), "City");
}

// What the kindergarten does leaves the city's places as they were, and the other way round: a kid
// settled in the city's building place 1 does not stand on spot 1.
TEST_F(KindergartenTest, TheCityAndTheKindergartenKeepTheirOwnPlaces) {
    // Eur has city place 1 and no spot, the cat has city place 2 and stands on spot 0.
    SaveKids({KidJson("Eur", 1, -1), KidJson("Cat", 2, 0), KidJson("Dog", -1, -1)});
    Open();
    EXPECT_EQ(FigureOn(1), "") << "living in building place 1 is not standing on spot 1";
    EXPECT_EQ(FigureOn(0), "BabyCat");
    // Eur takes spot 0 and the cat loses it. The dog then goes to spot 1, which Eur's city place 1
    // must not block, and the cat gets spot 5.
    master->PlaceKidOn("Eur", 0);
    master->PlaceKidOn("Dog", 1);
    master->PlaceKidOn("Cat", 5);
    auto& kids = GameMaster::Instance()->GetProfile().GetKids();
    ASSERT_EQ(kids.size(), 3u);
    // In the order the kids were saved, which placing them does not change: Eur, Cat, Dog.
    const int city[] = {1, 2, -1}, spots[] = {0, 5, 1};
    for (size_t i = 0; i < kids.size(); ++i) {
        EXPECT_EQ(kids[i].Place, city[i]) << kids[i].Id;
        EXPECT_EQ(kids[i].KindergartenPlace, spots[i]) << kids[i].Id;
    }
    // Memory was checked above; this checks that the file on disk holds the same.
    EXPECT_EQ(SavedKids(),
              "[" + KidJson("Eur", 1, 0) + "," + KidJson("Cat", 2, 5) + "," + KidJson("Dog", -1, 1) + "]");
}

}  // namespace
}  // namespace game
