// The chest after a group's gold, played as a player plays it: the free first gift, the paid chests (the
// video watched, skipped, or no connection), the draw of what is left to win, and one action per press.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Transform.h"
#include "game/core/GameMaster.h"
#include "game/core/data/Cupidon.h"
#include "game/core/data/DataBase.h"
#include "game/level/CupidonBase.h"
#include "game/level/LevelMaster.h"
#include "game/ui/WindowLevelChest.h"
#include "game/ui/WindowLevelCompleted.h"
#include "game/ui/WindowManager.h"
#include "tests/game/GameFlowTestSupport.h"

namespace game {
namespace {

using testing::GamePlayer;
using Key = ProfileVariableType;

Profile& GetProfile() {
    return GameMaster::Instance()->GetProfile();
}
const data::Cupidon& Skins() {
    return *GameMaster::Instance()->Data()->LoadData<data::Cupidon>();
}
template <class S>
StringList Ids(const std::vector<S>& skins) {
    StringList ids;
    for (const auto& s : skins)
        ids.push_back(s.Id());
    return ids;
}
WindowLevelChest* Chest() {
    return WindowManager::Instance() ? WindowManager::Instance()->Get<WindowLevelChest>() : nullptr;
}

class ChestTest : public ::testing::Test {
protected:
    // Level3 ends the first group: its win brings the gold window, and the chest after it.
    void StartIn(const char* adsMode = nullptr) {
        player = std::make_unique<GamePlayer>(data.Path());
        if (adsMode) {
            auto& sdk = player->world.GetSystem<engine::LocalAdsSdk>();
            engine::AdsSettings s = sdk.Settings();
            engine::ApplyAdsMode(adsMode, s);
            s.Mode = engine::AdsMode::Modal;
            s.FillRate = 1.f;
            sdk.Configure(s);
        }
        ASSERT_TRUE(player->Start("Level3"));
        GameMaster::Instance()->AdsService();  // the ads start loading
        player->Wait(adsMode ? 7.f : 0.1f);
    }
    // Wins the level at once, declines the gold and waits for the chest.
    WindowLevelChest* ToTheChest() {
        LevelMaster::Instance()->Complete(LevelMaster::ResultType::Win, true);
        if (!P().Press("ButtonNoThanks", 3.f)) return nullptr;
        if (!P().StepUntil([] { return Chest() != nullptr; }, 2.5f)) return nullptr;
        return Chest();
    }
    int Count(const std::string& needle) {
        std::string events = testing::ReadText(data.Path() + "/analytics/events.jsonl");
        int n = 0;
        for (size_t at = events.find(needle); at != std::string::npos; at = events.find(needle, at + 1))
            ++n;
        return n;
    }
    int Loads(const std::string& scene) {
        return int(std::count(P().scenes.begin(), P().scenes.end(), scene));
    }
    GamePlayer& P() { return *player; }

    testing::TempFolder data;
    std::unique_ptr<GamePlayer> player;
};

// A new player's first chest is free, never offers to decline, gives the first gift and dresses the
// archer in it: the reward view shows the archer model in that skin with the bow the player wears.
// Pressing open twice opens it once; the way out goes on once however often it is pressed.
TEST_F(ChestTest, TheFirstChestIsAFreeGiftThatIsWornAtOnce) {
    StartIn();
    WindowLevelChest* chest = ToTheChest();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->IsFree());
    EXPECT_FALSE(P().Visible("ButtonAds"));
    for (int i = 0; i < 90; ++i) {
        P().world.Step(GamePlayer::Frame);
        ASSERT_FALSE(P().Visible("ButtonNoThanks")) << "no decline on the free chest, frame " << i;
    }
    engine::Audio::System().ClearPlayed();
    ASSERT_TRUE(P().Press("ButtonFree"));
    P().Wait(0.3f);
    chest->OnClickFree();
    EXPECT_TRUE(chest->IsGetting());
    ASSERT_TRUE(P().Press("ButtonCollect", 2.f)) << "the reward view shows after the shake";
    P().Wait(0.3f);
    chest->OnClickExit();
    EXPECT_EQ(chest->Received(), (WindowLevelChest::Reward{0, "CupidonSkin1"}));
    EXPECT_EQ(GetProfile().Get<Key::CupidonSkin>(), "CupidonSkin1");
    StringList owned = GetProfile().Get<Key::CupidonSkins>();
    EXPECT_EQ(std::count(owned.begin(), owned.end(), "CupidonSkin1"), 1);
    EXPECT_EQ(Count(R"("skin_unlock")"), 1);
    EXPECT_EQ(Count(R"("skin_name":"CupidonSkin1")"), 1);
    int opened = 0;
    for (const auto& played : engine::Audio::System().Played())
        opened += played.name == "Game/Audio/ChestOpen";
    EXPECT_EQ(opened, 1) << "one opening";

    // The archer shown is dressed in the gift and holds the worn bow.
    auto* archer =
        chest->transform().Find("Received/Reward")->gameObject().GetComponentInChildren<CupidonBase>();
    ASSERT_NE(archer, nullptr);
    ASSERT_TRUE(archer->Skin() && archer->BowSkin());
    EXPECT_EQ(archer->Skin()->Id(), "CupidonSkin1");
    EXPECT_EQ(archer->BowSkin()->Id(), GetProfile().Get<Key::BowSkin>());
    EXPECT_EQ(archer->gameObject().Layer(), 5);

    ASSERT_TRUE(P().WaitForScene("Home", 5.f)) << P().Scene();
    EXPECT_EQ(Loads("Home"), 1);
}

// The gold doubled by a video stays open under the chest: only the chest's ribbon shows, and the gold's
// comes back if the chest goes first.
TEST_F(ChestTest, OverTheGoldWindowOnlyTheChestShowsItsRibbon) {
    StartIn("instant");
    LevelMaster::Instance()->Complete(LevelMaster::ResultType::Win, true);
    ASSERT_TRUE(P().Press("ButtonAds", 3.f));
    P().Wait(0.5f);
    auto& sdk = P().world.GetSystem<engine::LocalAdsSdk>();
    sdk.WatchToEnd();
    P().Wait(0.1f);
    sdk.CloseAd();
    ASSERT_TRUE(P().StepUntil([] { return Chest() != nullptr; }, 5.f));
    auto* gold = WindowManager::Instance()->Get<WindowLevelCompleted>();
    ASSERT_NE(gold, nullptr) << "the gold window stays under the chest";
    auto shown = [](WindowBase* w, const char* path) {
        return w->transform().Find(path)->gameObject().ActiveInHierarchy();
    };
    P().Wait(0.5f);
    EXPECT_GT(Chest()->SortingOrder, gold->SortingOrder) << "the chest opens above the gold";
    EXPECT_FALSE(shown(gold, "Card/Ribbon"));
    EXPECT_TRUE(shown(Chest(), "Take/Ribbon"));
    WindowManager::Instance()->Close(Chest(), false, false);
    EXPECT_TRUE(shown(gold, "Card/Ribbon"));
}

// A paid chest: the decline shows after 1 s; a watched video opens it with a skin not owned before; a
// skipped video, no connection or the decline leave it closed and the game goes on, once. Presses on the
// video button while a video is on its way ask for no second one.
TEST_F(ChestTest, APaidChestOpensForAWatchedVideoOnly) {
    for (std::string mode : {"watched", "skipped", "offline", "declined"}) {
        SCOPED_TRACE(mode);
        player.reset();
        data = testing::TempFolder();
        StartIn(mode == "offline" ? "offline" : "online");
        StringList cupidons = GetProfile().Get<Key::CupidonSkins>();
        cupidons.push_back("CupidonSkin1");
        GetProfile().Set(Key::CupidonSkins, cupidons);
        std::set<std::string> before;
        for (Key key : {Key::CupidonSkins, Key::BowSkins, Key::ArrowSkins})
            for (const auto& id : GetProfile().LoadDefault(key, StringList{}))
                before.insert(id);

        WindowLevelChest* chest = ToTheChest();
        ASSERT_NE(chest, nullptr);
        EXPECT_FALSE(chest->IsFree());
        EXPECT_FALSE(P().Visible("ButtonFree"));
        P().Wait(0.8f);
        EXPECT_FALSE(P().Visible("ButtonNoThanks")) << "the decline waits 1 s";
        ASSERT_TRUE(P().StepUntil([&] { return P().Visible("ButtonNoThanks"); }, 0.6f));

        auto& sdk = P().world.GetSystem<engine::LocalAdsSdk>();
        if (mode == "declined") {
            ASSERT_TRUE(P().Press("ButtonNoThanks"));
            P().Wait(0.3f);
            chest->OnClickExit();
        } else {
            ASSERT_TRUE(P().Press("ButtonAds"));
            if (mode != "offline") {
                ASSERT_TRUE(P().StepUntil([&] { return sdk.IsShowing(); }, 1.f));
                chest->OnClickPay();
                chest->OnClickExit();  // the decline under the video counts for nothing
                P().Wait(0.3f);
                if (mode == "watched")
                    sdk.WatchToEnd();
                else
                    sdk.CloseAd();
            }
        }
        EXPECT_EQ(Count(R"("video_ads_started")"), mode == "watched" || mode == "skipped" ? 1 : 0);
        if (mode == "watched") {
            EXPECT_TRUE(P().StepUntil([] { return Chest() && Chest()->IsGetting(); }, 0.5f));
            EXPECT_FALSE(P().Visible("ButtonNoThanks")) << "the video's answer hides the decline";
            ASSERT_TRUE(P().Press("ButtonCollect", 2.f));
            const auto& [kind, id] = chest->Received();
            EXPECT_FALSE(id.empty());
            EXPECT_EQ(before.count(id), 0u) << id << " was owned already";
            Key owned = kind == 0 ? Key::CupidonSkins : kind == 1 ? Key::BowSkins : Key::ArrowSkins;
            StringList list = GetProfile().LoadDefault(owned, StringList{});
            EXPECT_NE(std::find(list.begin(), list.end(), id), list.end());
            EXPECT_EQ(Count(R"("skin_unlock")"), 1);
            EXPECT_EQ(Count(R"("placement":"level_chest")") > 0, true);
        } else {
            EXPECT_EQ(Count(R"("skin_unlock")"), 0);
            EXPECT_TRUE(chest->Received().second.empty());
        }
        ASSERT_TRUE(P().WaitForScene("Home", 5.f)) << P().Scene();
        EXPECT_EQ(Loads("Home"), 1);
        size_t after = 0;
        for (Key key : {Key::CupidonSkins, Key::BowSkins, Key::ArrowSkins})
            after += GetProfile().LoadDefault(key, StringList{}).size();
        EXPECT_EQ(after, before.size() + (mode == "watched" ? 1 : 0));
    }
}

// What the chest can hold: the first gift first; then only skins not owned, of any kind left; a player
// who owns every archer and bow skin always gets an arrow; nothing left means no chest, and the gold
// window goes straight on.
TEST_F(ChestTest, TheChestDrawsOnlyWhatIsLeftToWin) {
    StartIn();
    EXPECT_EQ(WindowLevelChest::GetRandomReward(), (WindowLevelChest::Reward{0, "CupidonSkin1"}));
    const data::Cupidon& skins = Skins();
    GetProfile().Set(Key::CupidonSkins, Ids(skins.Skins()));
    GetProfile().Set(Key::BowSkins, Ids(skins.BowSkins()));
    StringList arrows = Ids(skins.ArrowSkins());
    std::string last = arrows.back();
    arrows.erase(arrows.begin() + 2);  // two arrows left: the third and the last
    arrows.pop_back();
    GetProfile().Set(Key::ArrowSkins, arrows);
    std::set<std::string> drawn;
    for (int i = 0; i < 60; ++i) {
        auto [kind, id] = WindowLevelChest::GetRandomReward();
        EXPECT_EQ(kind, 2);
        drawn.insert(id);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{Ids(skins.ArrowSkins())[2], last}));
    EXPECT_TRUE(WindowLevelChest::HasReward());

    GetProfile().Set(Key::ArrowSkins, Ids(skins.ArrowSkins()));
    EXPECT_FALSE(WindowLevelChest::HasReward());
    LevelMaster::Instance()->Complete(LevelMaster::ResultType::Win, true);
    ASSERT_TRUE(P().Press("ButtonNoThanks", 3.f));
    ASSERT_TRUE(P().WaitForScene("Home", 5.f));
    std::string navigation = testing::ReadText(data.Path() + "/analytics/navigation.jsonl");
    EXPECT_EQ(navigation.find("ShowWindow_WindowLevelChest"), std::string::npos);
}

// A chest is worth its video: it holds a skin the shop sells (for gold or videos) while one is left, and a
// skin the shop gives away only once none is.
TEST_F(ChestTest, TheChestHoldsAPaidSkinWhileOneIsLeft) {
    StartIn();
    const data::Cupidon& skins = Skins();
    using Cost = data::CupidonSkinBase::CostType;
    auto paidOf = [](const auto& list) {
        StringList ids;
        for (const auto& s : list)
            if (s.Cost() != Cost::Free) ids.push_back(s.Id());
        return ids;
    };
    StringList bows = paidOf(skins.BowSkins());
    std::string lastPaid = bows.back();
    bows.pop_back();
    GetProfile().Set(Key::CupidonSkins, paidOf(skins.Skins()));
    GetProfile().Set(Key::BowSkins, bows);
    GetProfile().Set(Key::ArrowSkins, paidOf(skins.ArrowSkins()));
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(WindowLevelChest::GetRandomReward(), (WindowLevelChest::Reward{1, lastPaid}))
            << "the free skins left wait for the last paid one";

    bows.push_back(lastPaid);
    GetProfile().Set(Key::BowSkins, bows);
    std::set<std::string> drawn;
    for (int i = 0; i < 80; ++i)
        drawn.insert(WindowLevelChest::GetRandomReward().second);
    std::set<std::string> free;
    for (const auto& s : skins.Skins())
        if (s.Cost() == Cost::Free) free.insert(s.Id());
    for (const auto& s : skins.BowSkins())
        if (s.Cost() == Cost::Free) free.insert(s.Id());
    for (const auto& s : skins.ArrowSkins())
        if (s.Cost() == Cost::Free) free.insert(s.Id());
    EXPECT_EQ(drawn, free) << "then the free ones, when nothing else is left";
}

}  // namespace
}  // namespace game
