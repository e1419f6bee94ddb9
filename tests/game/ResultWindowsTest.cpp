// The windows after a won level, played as a player plays them: the win window with its kid rows, the gold
// windows after a group, the gold panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameMaster.h"
#include "game/core/data/Couples.h"
#include "game/core/data/DataBase.h"
#include "game/level/LevelMaster.h"
#include "game/ui/CurrencyPanel.h"
#include "game/ui/SlotsLineForWinWindow.h"
#include "game/ui/WindowLevelCompleted.h"
#include "game/ui/WindowLevelCompletedGreen.h"
#include "game/ui/WindowLevelWin.h"
#include "game/ui/WindowManager.h"
#include "tests/game/GameFlowTestSupport.h"

namespace game {
namespace {

using testing::GamePlayer;

Profile& GetProfile() {
    return GameMaster::Instance()->GetProfile();
}
int Gold() {
    return GetProfile().Get<ProfileVariableType::Gold>();
}
int Tickets() {
    return GetProfile().Get<ProfileVariableType::BonusTickets>();
}
const data::Couple* CoupleOf(const std::string& id) {
    return GameMaster::Instance()->Data()->LoadData<data::Couples>()->GetCoupleById(id);
}
template <class T>
T* Shown() {
    return WindowManager::Instance() ? WindowManager::Instance()->Get<T>() : nullptr;
}

// What one row shows: the filled slots' x positions from slot 3 leftwards, and their colours.
struct Row {
    std::vector<float> xs;
    std::vector<engine::Color> colors;
    int pictures = 0;
};
Row RowOf(SlotsLineForWinWindow& line) {
    Row row;
    for (int slot = 3; slot >= 4 - line.Counter(); --slot) {
        engine::Transform* t = line.transform().Find("Row/Slot" + std::to_string(slot));
        if (!t) {
            ADD_FAILURE() << "no slot " << slot;
            continue;
        }
        row.xs.push_back(t->LocalPosition().x);
        row.colors.push_back(t->gameObject().GetComponent<engine::Image>()->GetColor());
        row.pictures += t->ChildCount();
    }
    return row;
}

// A player in a level of the first stage, each with a fresh data folder; the ads answer at once unless a
// test says otherwise.
class ResultWindows : public ::testing::Test {
protected:
    bool StartIn(const std::string& level, const char* adsMode = nullptr) {
        player.reset();
        data = std::make_unique<testing::TempFolder>();
        player = std::make_unique<GamePlayer>(data->Path());
        if (adsMode) {
            auto& sdk = player->world.GetSystem<engine::LocalAdsSdk>();
            engine::AdsSettings s = sdk.Settings();
            engine::ApplyAdsMode(adsMode, s);
            s.Mode = engine::AdsMode::Modal;
            s.FillRate = 1.f;
            sdk.Configure(s);
        }
        if (!player->Start(level)) return false;
        GameMaster::Instance()->AdsService();  // the ads start loading
        player->Wait(0.1f);
        return true;
    }
    // Plays the level by its stored shots until the win window has run its whole show.
    WindowLevelWin* WinByItsSolution() {
        if (!player->PlaySolution()) return nullptr;
        bool shown =
            player->StepUntil([] { return Shown<WindowLevelWin>() && Shown<WindowLevelWin>()->IsShown(); });
        return shown ? Shown<WindowLevelWin>() : nullptr;
    }
    int Count(const std::string& needle) {
        std::string events = testing::ReadText(data->Path() + "/analytics/events.jsonl");
        int n = 0;
        for (size_t at = events.find(needle); at != std::string::npos; at = events.find(needle, at + 1))
            ++n;
        return n;
    }
    // A new player's first chest after the gold: opened for free, then left; true when it was there.
    bool PassTheChest() { return P().Press("ButtonFree", 3.f) && P().Press("ButtonCollect", 3.f); }
    GamePlayer& P() { return *player; }

    std::unique_ptr<testing::TempFolder> data;
    std::unique_ptr<GamePlayer> player;
};

// Level1 makes a cat kid: it pops into the bottom row. Restarting from the win window replays the level
// without reporting the won level as lost, and the second win brings an owned kid: nothing new to add,
// the kid stays in its place. Next then loads Level2.
TEST_F(ResultWindows, AWinShowsTheNewKidARestartKeepsItAndNextGoesOn) {
    ASSERT_TRUE(StartIn("Level1"));
    WindowLevelWin* win = WinByItsSolution();
    ASSERT_NE(win, nullptr) << "no win window over the won level";
    ASSERT_EQ(win->Lines().size(), 3u) << "three rows even for one kid";
    EXPECT_EQ(win->Lines()[0]->Counter(), 0);
    EXPECT_EQ(win->Lines()[1]->Counter(), 0);
    ASSERT_EQ(win->Lines()[2]->Counter(), 1) << "the new kid takes the bottom row";
    std::vector<std::string> stage;
    for (auto& kid : GetProfile().GetKidsInStage())
        stage.push_back(kid.Id);
    ASSERT_EQ(stage.size(), 1u);
    Row row = RowOf(*win->Lines()[2]);
    EXPECT_EQ(row.xs, std::vector<float>{0.f});
    EXPECT_EQ(row.colors[0], CoupleOf(stage[0])->ChildColor()) << "tinted by the kid's colour";
    EXPECT_EQ(row.pictures, 1) << "the kid's picture sits in its slot";
    EXPECT_EQ(Count(R"("result":"win")"), 1);

    ASSERT_TRUE(P().Press("ButtonRestart"));
    ASSERT_TRUE(P().StepUntil([] {
        return LevelMaster::Instance() && !LevelMaster::Instance()->IsEnd && !Shown<WindowLevelWin>();
    })) << P().Scene()
        << " ended " << (LevelMaster::Instance() && LevelMaster::Instance()->IsEnd) << " window "
        << (Shown<WindowLevelWin>() != nullptr) << " loads " << P().scenes.size();
    ASSERT_TRUE(P().WaitForScene("Level1"));
    EXPECT_EQ(Count(R"("result":"lose")"), 0) << "a won level restarted is not a lost one";

    win = WinByItsSolution();
    ASSERT_NE(win, nullptr);
    int filled = 0;
    for (auto& line : win->Lines())
        filled += line->Counter();
    EXPECT_EQ(filled, 1) << "an owned kid adds none";
    EXPECT_EQ(win->Lines()[2]->Counter(), 1);

    ASSERT_TRUE(P().Press("ButtonNext"));
    EXPECT_TRUE(P().WaitForScene("Level2"));
    EXPECT_EQ(Gold(), 0) << "only the last level of a group pays";
}

// A win that brings no kid to a stage without kids shows no empty panel: the kids' panel goes and the card
// folds up round the stars and the buttons, which stay wholly on it. Shown again with a kid, it unfolds.
TEST_F(ResultWindows, AWinWithoutKidsFoldsTheCardUp) {
    ASSERT_TRUE(StartIn("Level1"));
    ASSERT_TRUE(GetProfile().GetKidsInStage().empty());
    auto* win = WindowManager::Instance()->Show<WindowLevelWin>();
    ASSERT_NE(win, nullptr);
    auto card = [&] {
        return win->transform().Find("Card")->gameObject().GetComponent<engine::RectTransform>();
    };
    float fullHeight = card()->SizeDelta().y;
    win->Init(false, {}, false);
    ASSERT_TRUE(P().StepUntil([&] { return win->IsShown(); }));
    EXPECT_LT(card()->SizeDelta().y, fullHeight * 0.7f);
    engine::Transform* kids = win->transform().Find("Card/Face/Kids");
    ASSERT_NE(kids, nullptr);
    EXPECT_FALSE(kids->gameObject().GetComponent<engine::Image>()->Enabled());
    EXPECT_FALSE(kids->Find("Viewport")->gameObject().ActiveInHierarchy());
    engine::Rect face = engine::UiSystem::ScreenBounds(
        *win->transform().Find("Card/Face"),
        win->transform().Find("Card/Face")->gameObject().GetComponent<engine::RectTransform>()->GetRect());
    for (const char* path :
         {"Card/Face/Buttons/ButtonNext", "Card/Face/Buttons/ButtonRestart", "Card/Stars"}) {
        SCOPED_TRACE(path);
        engine::Transform* t = win->transform().Find(path);
        ASSERT_NE(t, nullptr);
        engine::Rect r = engine::UiSystem::ScreenBounds(
            *t, t->gameObject().GetComponent<engine::RectTransform>()->GetRect());
        EXPECT_GE(r.x, face.x);
        EXPECT_LE(r.x + r.width, face.x + face.width);
        EXPECT_GE(r.y + r.height * 0.5f, face.y) << "stands on the card";
        EXPECT_LE(r.y + r.height * 0.5f, face.y + face.height);
    }

    win->Init(false, {&GameMaster::Instance()->Data()->LoadData<data::Couples>()->CoupleList().front()},
              false);
    ASSERT_TRUE(P().StepUntil([&] { return win->IsShown(); }));
    EXPECT_EQ(card()->SizeDelta().y, fullHeight);
    EXPECT_TRUE(kids->Find("Viewport")->gameObject().ActiveInHierarchy());
}

// The rows by the old kids of the stage and the new kids of the level: old ones fill from the bottom
// row up, four to a row; the new ones go to the first row from the bottom with room, sliding the row over.
TEST_F(ResultWindows, KidRowsFillFromTheBottomAndNewKidsJoinTheOldOnes) {
    struct Case {
        const char* name;
        std::vector<std::string> old, fresh;
        std::vector<std::vector<float>> xs;  // per row, top to bottom
        bool panel;
    };
    const std::vector<float> none, one{0.f}, three{70.f, 0.f, -70.f}, four{105.f, 35.f, -35.f, -105.f};
    const std::vector<Case> cases = {
        {"nothing to show", {}, {}, {none, none, none}, false},
        {"one new kid", {}, {"Cat"}, {none, none, one}, true},
        {"one old kid", {"Dog"}, {}, {none, none, one}, true},
        {"five old and two new",
         {"Eur", "Afro", "Ork", "Dog", "Cat"},
         {"Dolphin", "Shark"},
         {none, three, four},
         true},
        {"nine old and four new: the last one starts the top row",
         {"Eur", "Afro", "Ork", "Dog", "Cat", "Dolphin", "Shark", "AmongUs", "EurAfro"},
         {"EurOrk", "CatDog", "Horse", "Sheep"},
         {one, four, four, four},
         true},
    };
    ASSERT_TRUE(StartIn("Level1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GetProfile().Set(ProfileVariableType::KidsInStage, KidList{});
        for (const auto& id : c.old)
            GetProfile().SaveKidInCurrentStage(id);
        WindowLevelWin::Couples fresh;
        for (const auto& id : c.fresh) {
            ASSERT_NE(CoupleOf(id), nullptr) << id;
            fresh.push_back(CoupleOf(id));
            GetProfile().SaveKidInCurrentStage(id);  // the level keeps its kids before the window opens
        }
        auto* win = WindowManager::Instance()->Show<WindowLevelWin>();
        ASSERT_NE(win, nullptr);
        win->Init(true, fresh, false);
        fresh.clear();  // the window has its own copy
        ASSERT_TRUE(P().StepUntil([&] { return win->IsShown(); }, 15.f));
        ASSERT_EQ(win->Lines().size(), c.xs.size());
        for (size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_EQ(RowOf(*win->Lines()[i]).xs, c.xs[i]) << "row " << i;
        auto* panel = win->transform().Find("Card/Face/Kids")->gameObject().GetComponent<engine::Image>();
        EXPECT_EQ(panel->Enabled(), c.panel);
        EXPECT_EQ(win->transform().Find("Card/Face/Kids/Viewport")->gameObject().ActiveSelf(), c.panel);
        EXPECT_EQ(win->transform()
                      .Find("Card/Face/Kids/Badge/Count")
                      ->gameObject()
                      .GetComponent<engine::Text>()
                      ->GetText(),
                  std::to_string(c.old.size() + c.fresh.size()))
            << "the badge counts the kids shown";
        engine::Destroy(&win->gameObject());  // each case opens a window of its own
        P().Wait(0.1f);
    }
}

// The middle row of the five-and-two case in detail: the old kid is in slot 3; each new kid first slides
// the row 35 units right, then pops into the next slot to the left in its own colour.
TEST_F(ResultWindows, NewKidsSlideTheRowAndPopInTheirColour) {
    ASSERT_TRUE(StartIn("Level1"));
    for (const char* id : {"Eur", "Afro", "Ork", "Dog", "Cat", "Dolphin", "Shark"})
        GetProfile().SaveKidInCurrentStage(id);
    auto* win = WindowManager::Instance()->Show<WindowLevelWin>();
    win->Init(true, {CoupleOf("Dolphin"), CoupleOf("Shark")}, false);
    ASSERT_TRUE(P().StepUntil([&] { return win->Lines().size() == 3 && win->Lines()[1]->Counter() == 2; }));
    SlotsLineForWinWindow& middle = *win->Lines()[1];
    P().Wait(0.12f);  // the slide is over, the new kid is in
    Row row = RowOf(middle);
    EXPECT_EQ(row.xs, (std::vector<float>{35.f, -35.f}));
    EXPECT_EQ(row.colors[0], CoupleOf("Cat")->ChildColor()) << "the fifth old kid";
    EXPECT_EQ(row.colors[1], CoupleOf("Dolphin")->ChildColor());
    ASSERT_TRUE(P().StepUntil([&] { return win->IsShown(); }));
    row = RowOf(middle);
    EXPECT_EQ(row.xs, (std::vector<float>{70.f, 0.f, -70.f}));
    EXPECT_EQ(row.colors[2], CoupleOf("Shark")->ChildColor());
    EXPECT_EQ(row.pictures, 3);
    EXPECT_FLOAT_EQ(middle.transform().Find("Row/Slot1")->LocalScale().x, 0.6f) << "popped and settled";
}

// An instant win skips the show: the next level loads at once, or the gold window opens after a group.
TEST_F(ResultWindows, AnInstantWinMovesOnAtOnce) {
    ASSERT_TRUE(StartIn("Level1"));
    P().Wait(0.5f);
    LevelMaster::Instance()->Complete(LevelMaster::ResultType::Win, true);
    EXPECT_TRUE(P().WaitForScene("Level2", 3.f)) << P().Scene();

    ASSERT_TRUE(StartIn("Level3"));
    P().Wait(0.5f);
    LevelMaster::Instance()->Complete(LevelMaster::ResultType::Win, true);
    ASSERT_TRUE(P().StepUntil([] { return Shown<WindowLevelCompleted>() != nullptr; }, 1.f))
        << "Level3 ends its group";
    EXPECT_EQ(Shown<WindowLevelWin>(), nullptr);
    EXPECT_EQ(P().Scene(), "Level3");
}

// The last level of group 1: Next opens the gold window. The decline pays 420 once and goes home (the next
// group starts there); the video pays 840 once, and a press on it before the decline shows means the
// decline never shows.
TEST_F(ResultWindows, TheGoldAfterAGroupIsPaidOnceThenTheGameGoesHome) {
    for (bool video : {false, true}) {
        SCOPED_TRACE(video ? "video" : "decline");
        ASSERT_TRUE(StartIn("Level3"));
        ASSERT_NE(WinByItsSolution(), nullptr);
        ASSERT_TRUE(P().Press("ButtonNext"));
        ASSERT_TRUE(P().StepUntil([] { return Shown<WindowLevelCompleted>() != nullptr; }, 2.f));
        engine::Ref<WindowLevelCompleted> gold = Shown<WindowLevelCompleted>();
        EXPECT_EQ(Shown<WindowLevelWin>(), nullptr) << "the win window closed";
        EXPECT_FALSE(P().Visible("ButtonNoThanks")) << "the decline waits";
        int paid = video ? 840 : 420;
        auto panelShowsGold = [] {
            auto* panel = engine::FindObjectOfType<CurrencyPanel>();
            auto* amount = panel ? panel->transform().Find("Amount") : nullptr;
            return amount &&
                   amount->gameObject().GetComponent<engine::Text>()->GetText() == std::to_string(Gold());
        };
        if (video) {
            ASSERT_TRUE(P().Press("ButtonAds", 1.2f));
            P().Wait(0.3f);  // the button's motion, then its action
            EXPECT_EQ(Gold(), 840);
            gold->Ads();  // taps that would still reach the window pay nothing more
            gold->NoThanks();
            EXPECT_TRUE(P().StepUntil(panelShowsGold, 0.4f)) << "the gold panel catches up";
            for (int i = 0; i < 180; ++i) {
                P().world.Step(GamePlayer::Frame);
                ASSERT_FALSE(P().Visible("ButtonNoThanks")) << "frame " << i;
            }
        } else {
            ASSERT_TRUE(P().Press("ButtonNoThanks", 2.2f));
            P().Wait(0.3f);
            EXPECT_EQ(Gold(), 420);
            gold->NoThanks();
            gold->Ads();
            EXPECT_TRUE(P().StepUntil(panelShowsGold, 0.4f)) << "the gold panel catches up";
        }
        EXPECT_EQ(Gold(), paid);
        EXPECT_EQ(Tickets(), 1) << "a bonus-round ticket for the group won, however its gold was taken";
        ASSERT_TRUE(PassTheChest()) << "the chest follows the gold";
        ASSERT_TRUE(P().WaitForScene("Home", 5.f)) << P().Scene();
        EXPECT_EQ(Gold(), paid);
        EXPECT_EQ(Count(R"("video_ads_started")"), video ? 1 : 0)
            << testing::ReadText(data->Path() + "/analytics/events.jsonl");
    }
}

// With a real video on screen: a second press asks for no second video; closing the video early pays
// nothing and brings the decline, which then pays.
TEST_F(ResultWindows, AVideoClosedEarlyPaysNothingAndOffersTheDecline) {
    ASSERT_TRUE(StartIn("Level3", "online"));
    P().Wait(7.f);  // the video is loaded
    LevelMaster::Instance()->Complete(LevelMaster::ResultType::Win, true);
    ASSERT_TRUE(P().StepUntil([] { return Shown<WindowLevelCompleted>() != nullptr; }, 1.f));
    auto* gold = Shown<WindowLevelCompleted>();
    auto& sdk = P().world.GetSystem<engine::LocalAdsSdk>();
    ASSERT_TRUE(P().Press("ButtonAds", 1.2f));
    ASSERT_TRUE(P().StepUntil([&] { return sdk.IsShowing(); }, 1.f));
    gold->Ads();
    gold->Ads();
    P().Wait(0.5f);
    EXPECT_EQ(Count(R"("video_ads_started")"), 1) << "one press, one video";
    sdk.CloseAd();
    P().Wait(0.2f);
    EXPECT_EQ(Gold(), 0);
    ASSERT_TRUE(P().Press("ButtonNoThanks", 0.5f)) << "a failed video brings the decline at once";
    P().Wait(0.3f);
    EXPECT_EQ(Gold(), 420);
    ASSERT_TRUE(PassTheChest());
    EXPECT_TRUE(P().WaitForScene("Home", 5.f));
}

// The mini game's window: its own amounts; a video taken before the decline shows ends it once.
TEST_F(ResultWindows, TheMiniGameGoldWindowPaysItsOwnAmountsAndGoesOnOnce) {
    for (bool video : {false, true}) {
        SCOPED_TRACE(video ? "video" : "decline");
        ASSERT_TRUE(StartIn("MiniGame"));
        P().Wait(7.f);  // the video is loaded
        int onNext = 0;
        auto* green = WindowManager::Instance()->Show<WindowLevelCompletedGreen>();
        ASSERT_NE(green, nullptr);
        green->Init([&] { ++onNext; });
        ASSERT_TRUE(P().Press(video ? "ButtonAds" : "ButtonNoThanks", 2.2f));
        for (int i = 0; i < 180; ++i) {
            P().world.Step(GamePlayer::Frame);
            if (video) {
                ASSERT_FALSE(P().Visible("ButtonNoThanks")) << "no decline after the video, frame " << i;
            }
        }
        EXPECT_EQ(Gold(), video ? 2520 : 1260);
        EXPECT_EQ(Tickets(), 0) << "the mini game pays gold alone";
        EXPECT_EQ(onNext, 0) << "the chest comes first";
        ASSERT_TRUE(PassTheChest());
        P().Wait(0.5f);
        EXPECT_EQ(onNext, 1);
        EXPECT_FALSE(P().Visible("ButtonNoThanks"));
        EXPECT_EQ(Shown<WindowLevelCompletedGreen>(), nullptr) << "it closes itself";
    }
}

TEST(CurrencyPanel, ShowsWholeThousandsAboveFiveDigits) {
    struct Case {
        int gold;
        const char* shown;
    };
    for (Case c : {Case{0, "0"}, Case{420, "420"}, Case{99999, "99999"}, Case{100000, "100k"},
                   Case{100999, "100k"}, Case{123456, "123k"}, Case{2000000, "2000k"}})
        EXPECT_EQ(CurrencyPanel::Format(c.gold), c.shown) << c.gold;
}

}  // namespace
}  // namespace game
