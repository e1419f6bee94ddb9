// The skin shop played from the home screen as a player plays it: buying with gold (enough, not enough,
// exactly enough), with several videos, for free; wearing what is owned; the tab badges and the seen
// lists; gold for videos; and what is worn showing on the home archer and in the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/GameMaster.h"
#include "game/level/Arrow.h"
#include "game/level/Cupidon.h"
#include "game/level/CupidonBase.h"
#include "game/level/LevelMaster.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowSkinShop.h"
#include "game/ui/WindowSkinShopItem.h"
#include "tests/game/GameFlowTestSupport.h"

namespace game {
namespace {

using testing::GamePlayer;
using Key = ProfileVariableType;

Profile& GetProfile() {
    return GameMaster::Instance()->GetProfile();
}
int Gold() {
    return GetProfile().Get<Key::Gold>();
}
WindowSkinShop* Shop() {
    return WindowManager::Instance() ? WindowManager::Instance()->Get<WindowSkinShop>() : nullptr;
}
bool Owns(Key key, const std::string& id) {
    StringList owned = GetProfile().LoadDefault(key, StringList{});
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

// A player past the tutorials, on the home screen with some gold, the shop open.
class SkinShopTest : public ::testing::Test {
protected:
    void OpenShop(int gold, const char* adsMode = nullptr) {
        testing::WriteText(data.Path() + "/prefs.json", R"({"Agreement":"true"})");
        testing::WriteText(data.Path() + "/Saves/CurrentLevel", R"({"LevelNumber":2,"IsComplete":false})");
        testing::WriteText(data.Path() + "/Saves/GamePhase", R"({"Current":1,"Prev":1,"Done":false})");
        testing::WriteText(data.Path() + "/Saves/Gold", std::to_string(gold));
        player = std::make_unique<GamePlayer>(data.Path());
        if (adsMode) {
            auto& sdk = player->world.GetSystem<engine::LocalAdsSdk>();
            engine::AdsSettings s = sdk.Settings();
            engine::ApplyAdsMode(adsMode, s);
            s.Mode = engine::AdsMode::Modal;
            s.FillRate = 1.f;
            sdk.Configure(s);
        }
        ASSERT_TRUE(player->Start());
        ASSERT_TRUE(player->WaitForScene("Home"));
        player->Wait(adsMode ? 7.f : 1.f);  // the fade has gone (and the video is loaded)
        ASSERT_TRUE(player->Press("ButtonSkins"));
        ASSERT_TRUE(player->StepUntil([] { return Shop() != nullptr; }, 2.f));
        player->Wait(0.2f);
    }
    // Presses an item or button, then lets its motion and action play.
    void Tap(const std::string& name) {
        ASSERT_TRUE(P().Press(name, 1.f)) << name;
        P().Wait(0.5f);
    }
    WindowSkinShopItem& Item(const std::string& id) {
        for (auto* item : Shop()->gameObject().GetComponentsInChildren<WindowSkinShopItem>(true))
            if (item->Id() == id) return *item;
        ADD_FAILURE() << "no item " << id;
        return *Shop()->gameObject().GetComponentInChildren<WindowSkinShopItem>(true);
    }
    std::string TextOf(const std::string& path) {
        engine::Transform* t = Shop()->transform().Find(path);
        return t ? t->gameObject().GetComponent<engine::Text>()->GetText() : "<none>";
    }
    bool Active(const std::string& path) {
        engine::Transform* t = Shop()->transform().Find(path);
        return t && t->gameObject().ActiveInHierarchy();
    }
    int Count(const std::string& needle) {
        std::string events = testing::ReadText(data.Path() + "/analytics/events.jsonl");
        int n = 0;
        for (size_t at = events.find(needle); at != std::string::npos; at = events.find(needle, at + 1))
            ++n;
        return n;
    }
    int Confetti() {
        int n = 0;
        for (const auto& played : engine::Audio::System().Played())
            n += played.name == "Game/Audio/WinConfetti";
        return n;
    }
    GamePlayer& P() { return *player; }

    testing::TempFolder data;
    std::unique_ptr<GamePlayer> player;
};

// Gold buys a skin the gold pays for, exactly or with some left; a skin it does not pay for stays locked
// with its price dimmed; an owned skin is only worn again. Each unlock has its confetti and its event.
TEST_F(SkinShopTest, GoldBuysWhatItPaysFor) {
    OpenShop(1500);
    engine::Audio::System().ClearPlayed();
    const std::string gold = "Card/PageSkins/CupidonSkin5/Tags/Gold";
    EXPECT_FLOAT_EQ(Shop()->transform().Find(gold)->gameObject().GetComponent<engine::CanvasGroup>()->Alpha(),
                    0.4f)
        << "2000 is more than 1500";
    Tap("CupidonSkin5");
    EXPECT_EQ(Gold(), 1500);
    EXPECT_FALSE(Owns(Key::CupidonSkins, "CupidonSkin5"));

    Tap("CupidonSkin1");  // 500
    EXPECT_EQ(Gold(), 1000);
    EXPECT_TRUE(Owns(Key::CupidonSkins, "CupidonSkin1"));
    EXPECT_EQ(GetProfile().Get<Key::CupidonSkin>(), "CupidonSkin1");
    EXPECT_TRUE(Active("Card/PageSkins/CupidonSkin1/Tags/Selected"));
    EXPECT_FALSE(Active("Card/PageSkins/CupidonSkin1/Tags/Gold"));
    EXPECT_FALSE(Active("Card/PageSkins/CupidonSkin0/Tags/Selected"));
    EXPECT_TRUE(Active("Effects/Confetti"));
    EXPECT_EQ(Confetti(), 1);

    Tap("CupidonSkin3");  // 1000: all the gold
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(GetProfile().Get<Key::CupidonSkin>(), "CupidonSkin3");

    Tap("CupidonSkin1");  // owned: worn again, for nothing
    EXPECT_EQ(GetProfile().Get<Key::CupidonSkin>(), "CupidonSkin1");
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Confetti(), 2);
    EXPECT_EQ(Count(R"("skin_unlock")"), 2);
    EXPECT_EQ(Count(R"("skin_name":"CupidonSkin1","skin_type":"cupidon")"), 1);
}

// A skin for three videos: its tag counts 3, 2, 1, and the third video unlocks and wears it, with one
// event. A press while a video plays asks for no second video; a skipped video counts for nothing.
// A free skin is taken with a tap.
TEST_F(SkinShopTest, VideosPayForAVideoSkinOneByOne) {
    OpenShop(0, "online");
    auto& sdk = P().world.GetSystem<engine::LocalAdsSdk>();
    Tap("TabBows");
    const std::string count = "Card/PageBows/CupidonBowSkin2/Tags/Ads/Count";
    EXPECT_EQ(TextOf(count), "3");
    auto watch = [&](bool toEnd) {
        ASSERT_TRUE(P().Press("CupidonBowSkin2", 1.f));
        ASSERT_TRUE(P().StepUntil([&] { return sdk.IsShowing(); }, 1.f));
        Item("CupidonBowSkin2").OnClick();  // a second press while the video plays
        P().Wait(0.2f);
        if (toEnd)
            sdk.WatchToEnd();
        else
            sdk.CloseAd();
        P().Wait(0.5f);
    };
    watch(true);
    EXPECT_EQ(TextOf(count), "2");
    watch(false);
    EXPECT_EQ(TextOf(count), "2") << "a skipped video pays nothing";
    watch(true);
    EXPECT_EQ(TextOf(count), "1");
    EXPECT_FALSE(Owns(Key::BowSkins, "CupidonBowSkin2"));
    watch(true);
    EXPECT_TRUE(Owns(Key::BowSkins, "CupidonBowSkin2"));
    EXPECT_EQ(GetProfile().Get<Key::BowSkin>(), "CupidonBowSkin2");
    EXPECT_FALSE(Active("Card/PageBows/CupidonBowSkin2/Tags/Ads"));
    EXPECT_EQ(Count(R"("video_ads_started")"), 4) << "one video per press";
    EXPECT_EQ(Count(R"("placement":"buy_skin_bow")") > 0, true);
    EXPECT_EQ(Count(R"("skin_unlock")"), 1);
    EXPECT_EQ(GetProfile().Get<Key::BowSkinAdsCount>().at("CupidonBowSkin2"), 0);

    Tap("TabArrows");
    EXPECT_TRUE(Active("Card/PageArrows/CupidonArrowSkin5/Tags/Free"));
    Tap("CupidonArrowSkin5");
    EXPECT_TRUE(Owns(Key::ArrowSkins, "CupidonArrowSkin5"));
    EXPECT_EQ(GetProfile().Get<Key::ArrowSkin>(), "CupidonArrowSkin5");
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Count(R"("skin_unlock")"), 2);
}

// The tab badges count the gold skins the gold pays for now, on the lit and the dimmed look alike, and
// a purchase lowers them; a tab shown marks all its skins seen. Gold for videos pays 500 three times in a
// run, then 250, and the button tells what the next video pays.
TEST_F(SkinShopTest, BadgesCountWhatGoldBuysAndVideosPayGold) {
    OpenShop(1000, "online");
    auto& sdk = P().world.GetSystem<engine::LocalAdsSdk>();
    auto dot = [&](const std::string& tab, const char* look) {
        std::string path = "Card/Tabs/" + tab + "/" + look + "/Dot";
        return Active(path) ? TextOf(path + "/Face/Count") : "hidden";
    };
    // Archer skins for 500 and 1000; bows for 400 and 900; arrows for 300, 600 and 800.
    EXPECT_EQ(dot("TabSkins", "Lit"), "2");
    EXPECT_EQ(dot("TabBows", "Dim"), "2");
    EXPECT_EQ(dot("TabArrows", "Dim"), "3");
    EXPECT_TRUE(GetProfile().Get<Key::SeenBowSkins>().empty());
    EXPECT_EQ(GetProfile().Get<Key::SeenCupidonSkins>().size(), 8u);

    Tap("CupidonSkin1");  // 500 left
    EXPECT_EQ(dot("TabSkins", "Lit"), "hidden");
    EXPECT_EQ(dot("TabBows", "Dim"), "1");
    EXPECT_EQ(dot("TabArrows", "Dim"), "1");

    Tap("TabBows");
    EXPECT_EQ(dot("TabBows", "Lit"), "1");
    EXPECT_EQ(GetProfile().Get<Key::SeenBowSkins>().size(), 8u);
    EXPECT_FALSE(Active("Card/PageSkins"));
    EXPECT_TRUE(Active("Card/PageBows"));

    const std::string label = "Card/ButtonGoldForAds/Face/Amount";
    EXPECT_EQ(TextOf(label), "+500");
    int gold = Gold();
    for (auto [paid, next] : {std::pair{500, "+500"}, {500, "+500"}, {500, "+250"}, {250, "+250"}}) {
        Tap("ButtonGoldForAds");
        ASSERT_TRUE(P().StepUntil([&] { return sdk.IsShowing(); }, 1.f));
        Shop()->OnClickAds();  // pressed again under the video: no second one
        sdk.WatchToEnd();
        P().Wait(0.2f);
        EXPECT_EQ(Gold() - gold, paid);
        gold = Gold();
        EXPECT_EQ(TextOf(label), next);
    }
    EXPECT_EQ(dot("TabSkins", "Dim"), "3") << "the badges follow the gold";
    EXPECT_EQ(Count(R"("video_ads_started")"), 4);
}

// Whether the archer's loaded arrow is the fifth skin's, which has a leaf for a head: the only arrow with a
// green tip.
bool HoldsLeafArrow(engine::GameObject& archer) {
    for (auto* arrow : archer.GetComponentsInChildren<Arrow>()) {
        if (!arrow->IsAlive()) continue;
        engine::Transform* tip = arrow->transform().Find("Model/TipPicture");
        return tip && tip->gameObject().GetComponent<engine::SpriteRenderer>()->FillColor() ==
                          engine::Color::FromHex(0x7ed957ffu);
    }
    return false;
}

// Closing the shop brings home back with the archer in what was bought; the next level's archer wears
// the skin and bow, and its bow holds an arrow of the worn arrow skin.
TEST_F(SkinShopTest, WhatIsWornShowsAtHomeAndInTheNextLevel) {
    OpenShop(2000);
    Tap("CupidonSkin3");
    Tap("TabBows");
    Tap("CupidonBowSkin1");
    Tap("TabArrows");
    Tap("CupidonArrowSkin5");
    Tap("ButtonClose");
    EXPECT_EQ(Shop(), nullptr);
    ASSERT_TRUE(P().Visible("ButtonContinue")) << "home is back";
    auto* home = engine::FindObjectOfType<CupidonBase>();
    ASSERT_TRUE(home && home->Skin() && home->BowSkin());
    EXPECT_EQ(home->Skin()->Id(), "CupidonSkin3");
    EXPECT_EQ(home->BowSkin()->Id(), "CupidonBowSkin1");
    P().Wait(0.1f);
    EXPECT_TRUE(HoldsLeafArrow(home->gameObject())) << "the home archer's arrow changes at once";

    ASSERT_TRUE(P().Press("ButtonContinue"));
    ASSERT_TRUE(P().WaitForScene("Level1", 5.f)) << P().Scene();
    P().Wait(0.5f);
    auto* archer = LevelMaster::Instance() ? LevelMaster::Instance()->GetCupidon() : nullptr;
    ASSERT_NE(archer, nullptr);
    auto* base = archer->gameObject().GetComponent<CupidonBase>();
    ASSERT_TRUE(base && base->Skin() && base->BowSkin());
    EXPECT_EQ(base->Skin()->Id(), "CupidonSkin3");
    EXPECT_EQ(base->BowSkin()->Id(), "CupidonBowSkin1");
    EXPECT_TRUE(HoldsLeafArrow(archer->gameObject()));
}

}  // namespace
}  // namespace game
