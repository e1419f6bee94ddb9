#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Network.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameMaster.h"
#include "game/level/Character.h"
#include "game/level/CheckingCharactersJamming.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelReplay.h"
#include "game/ui/ArrowCounterUi.h"
#include "game/ui/FailedPanelUi.h"
#include "game/ui/HeartsPanelUi.h"
#include "game/ui/StageCompleteUi.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowNoInternet.h"
#include "game/ui/WindowWaitAds.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using Result = LevelMaster::ResultType;

// A drag from the level's usual press point: pulled back by len world units along deg (a negative
// angle aims lower), so the arrow leaves the other way.
// len is the drag in fifths of a full draw (the archer's full draw is 3.333 units).
LevelReplay::Drag Shot(double at, float len, float deg) {
    len *= 3.333f / 5.f;
    float a = deg * 3.14159265f / 180.f;
    engine::Vector2 from{2.f, 0.f};
    return {at, from, {from.x - len * std::cos(a), from.y - len * std::sin(a)}};
}

std::vector<engine::InputAction> Solution(const std::string& level) {
    std::vector<engine::InputAction> script;
    std::string error;
    EXPECT_TRUE(engine::ReadInputScript(HEARTBOW_CONTENT_DIR "/solutions/" + level + ".json", script, error))
        << error;
    return script;
}

engine::GameObject* Find(LevelReplay& play, const std::string& path) {
    engine::Transform* t = play.World().Find("LevelUi")->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

// The heart slots whose full heart shows.
int FullHearts(LevelReplay& play) {
    engine::Transform* slots =
        Find(play, "Root/Hearts/Slots") ? &Find(play, "Root/Hearts/Slots")->transform() : nullptr;
    int n = 0;
    for (int i = 0; slots && i < slots->ChildCount(); ++i)
        n += slots->GetChild(i)->GetChild(HeartsPanelUi::FullHeartChild)->gameObject().ActiveSelf();
    return n;
}

int Slots(LevelReplay& play) {
    engine::GameObject* slots = Find(play, "Root/Hearts/Slots");
    return slots ? slots->transform().ChildCount() : -1;
}

int FlyingHearts(LevelReplay& play) {
    int n = 0;
    for (auto* go : play.World().RootObjects())
        n += go->Name == "FlyHeart";
    return n;
}

// A copy of the game's content with one file (a path under content/) replaced.
class ContentCopy {
public:
    ContentCopy(const std::string& path, const std::string& text) {
        std::filesystem::copy(HEARTBOW_CONTENT_DIR, _folder.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove(_folder.Path() + "/" + path);
        testing::WriteText(_folder.Path() + "/" + path, text);
    }
    const std::string& Path() const { return _folder.Path(); }

private:
    testing::TempFolder _folder;
};

// Two couples, two hearts: each couple sends one heart up from where it was made to the panel and fills
// the next slot; a couple beyond the slots sends none. When the player moves on, the HUD goes black.
TEST(LevelHud, HeartsFillOneSlotPerCoupleAndNoMore) {
    testing::TempFolder data;
    LevelReplay play("Level5", data.Path(), Solution("Level5"));
    ASSERT_TRUE(play.Loaded());
    LevelMaster* master = play.Master();
    std::vector<double> couples;
    auto onCouple = master->OnMakeCoupleEvent.Subscribe(
        [&](Character*, Character*, engine::Vector3) { couples.push_back(play.Time()); });
    play.RunUntil(0.5);
    EXPECT_EQ(Slots(play), 2) << "one slot per couple the level asks for";
    EXPECT_EQ(FullHearts(play), 0);

    while (couples.empty() && play.Time() < 20.0)
        play.Step();
    ASSERT_EQ(couples.size(), 1u);
    play.RunUntil(couples[0] + 0.1);
    EXPECT_EQ(FlyingHearts(play), 1) << "a heart rises from the couple";
    EXPECT_EQ(FullHearts(play), 0) << "the slot fills when it lands";
    play.RunUntil(couples[0] + 1.0);
    EXPECT_EQ(FlyingHearts(play), 0);
    EXPECT_EQ(FullHearts(play), 1);

    play.RunUntilEnd(25.0);
    ASSERT_TRUE(play.Won());
    ASSERT_EQ(couples.size(), 2u);
    play.RunUntil(couples[1] + 1.0);
    EXPECT_EQ(FullHearts(play), 2);

    master->OnMakeCoupleEvent.Invoke(nullptr, nullptr, {0.f, 0.f, 0.f});
    play.Step();
    EXPECT_EQ(FlyingHearts(play), 0) << "no slot is left for a third heart";
    EXPECT_EQ(FullHearts(play), 2);

    engine::GameObject* fade = Find(play, "Fade");
    ASSERT_NE(fade, nullptr);
    EXPECT_FALSE(fade->ActiveSelf());
    master->Next();
    EXPECT_TRUE(fade->ActiveSelf()) << "the level is covered while the next scene loads";
    EXPECT_EQ(fade->GetComponent<engine::Image>()->GetColor().a, 1.f);
}

// Four arrows, four icons; every shot takes the leftmost one still shown. Without an arrow limit there is
// no counter at all.
TEST(LevelHud, TheArrowCounterLosesTheLeftmostIconAtEveryShot) {
    {  // one world at a time
        testing::TempFolder data;
        LevelReplay play(
            "Level4", data.Path(),
            LevelReplay::Script({Shot(1.0, 4.f, 70.f), Shot(2.0, 4.f, 70.f), Shot(3.0, 4.f, 70.f)}));
        ASSERT_TRUE(play.Loaded());
        play.RunUntil(0.9);
        auto* counter = play.World().FindObjectOfType<ArrowCounterUi>();
        ASSERT_NE(counter, nullptr);
        engine::Transform& icons = Find(play, "Root/Arrows/Icons")->transform();
        ASSERT_EQ(icons.ChildCount(), 4);
        EXPECT_EQ(counter->ShownArrows(), 4);
        auto pictureScale = [&](int i) {
            return icons.GetChild(i)->GetChild(ArrowCounterUi::PictureChild)->LocalScale().x;
        };
        for (int shot = 1; shot <= 3; ++shot) {
            SCOPED_TRACE(shot);
            play.RunUntil(shot + 0.9);
            EXPECT_EQ(play.Master()->FireCount(), shot);
            EXPECT_EQ(counter->ShownArrows(), 4 - shot);
            for (int i = 0; i < 4; ++i)
                EXPECT_FLOAT_EQ(pictureScale(i), i < shot ? 0.f : 1.f) << "icon " << i;
        }
        EXPECT_EQ(icons.ChildCount(), 4) << "spent icons keep their places";
        EXPECT_TRUE(Find(play, "Root/ButtonPause")->ActiveSelf()) << "the pause menu is at hand";
    }
    ContentCopy noLimit("Resources/Data/Settings.json",
                        R"({"_rateUsShowLevelNumber": 10, "_enableAds": false, "_enableArrowLimit": false})");
    testing::TempFolder data2;
    LevelReplay unlimited("Level4", data2.Path(), {}, false, noLimit.Path());
    ASSERT_TRUE(unlimited.Loaded());
    unlimited.RunUntil(0.5);
    EXPECT_EQ(unlimited.Master()->GetCupidon()->ArrowLimit(), -1);
    EXPECT_FALSE(Find(unlimited, "Root/Arrows")->ActiveSelf());
}

// A level lost: the failed panel slides up from below; Retry plays the level again from its start and
// reports the lost level as lost.
TEST(LevelHud, ALostLevelShowsTheFailedPanelAndRetryPlaysItAgain) {
    testing::TempFolder data;
    LevelReplay play("Level6", data.Path(), LevelReplay::Script({Shot(1.0, 4.f, 70.f)}));
    ASSERT_TRUE(play.Loaded());
    auto* panel = play.World().FindObjectOfType<FailedPanelUi>();
    ASSERT_NE(panel, nullptr);
    play.RunUntil(0.5);
    EXPECT_FALSE(panel->IsShown());
    play.RunUntilEnd(12.0);
    ASSERT_EQ(play.Master()->Result, Result::Loose);
    play.Step();
    EXPECT_TRUE(panel->IsShown());
    auto* rect = Find(play, "FailedPanelUi/Failed/FailedPanel")->GetComponent<engine::RectTransform>();
    EXPECT_LT(rect->AnchoredPosition().y, -100.f) << "it starts below the screen";
    play.RunUntil(play.Time() + FailedPanelUi::SlideTime + 0.1);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 0.f);

    LevelMaster* lost = play.Master();
    ASSERT_TRUE(testing::Press(play.World(), "FailedPanel/ButtonRestart"));
    play.RunUntil(play.Time() + 2.0);
    LevelMaster* again = play.Master();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, lost) << "the level was loaded again";
    EXPECT_FALSE(again->IsEnd);
    EXPECT_EQ(again->FireCount(), 0);
    EXPECT_FALSE(play.World().FindObjectOfType<FailedPanelUi>()->IsShown());
    EXPECT_NE(testing::ReadText(data.Path() + "/analytics/events.jsonl").find(R"("result":"lose")"),
              std::string::npos);
}

// Skip pays with a rewarded ad (answered at once here): the panel goes and the level ends as skipped, which
// opens the way on as a win does.
TEST(LevelHud, SkipOnTheFailedPanelEndsTheLevelAsSkipped) {
    testing::TempFolder data;
    testing::WriteText(data.Path() + "/ads.json",
                       R"({"mode": "instant", "initDelay": [0, 0], "loadLatency": [0, 0], "fillRate": 1})");
    LevelReplay play("Level6", data.Path(), LevelReplay::Script({Shot(1.0, 4.f, 70.f)}));
    ASSERT_TRUE(play.Loaded());
    LevelMaster* master = play.Master();
    int completes = 0;
    bool success = false;
    auto onComplete = master->OnGameCompleteEvent.Subscribe(
        [&](bool a, const std::vector<const data::Couple*>&, bool) { ++completes, success = a; });
    play.RunUntilEnd(12.0);
    ASSERT_EQ(master->Result, Result::Loose);
    play.RunUntil(play.Time() + 1.0);
    auto* panel = play.World().FindObjectOfType<FailedPanelUi>();
    ASSERT_TRUE(panel->IsShown());

    ASSERT_TRUE(testing::Press(play.World(), "FailedPanel/ButtonSkip"));
    play.RunUntil(play.Time() + 0.5);
    EXPECT_EQ(master->Result, Result::Skip);
    EXPECT_TRUE(master->IsEnd);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(testing::Press(play.World(), "FailedPanel/ButtonSkip")) << "nothing left to tap";
    play.RunUntil(play.Time() + 2.0);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(success);
    EXPECT_NE(testing::ReadText(data.Path() + "/analytics/events.jsonl").find(R"("result":"skip")"),
              std::string::npos);
}

// Skip before the first video has loaded says the video is on its way, and skips once it has; without a
// connection it says so instead.
TEST(LevelHud, SkipBeforeTheVideoLoadsSaysItIsOnItsWay) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        testing::TempFolder data;
        testing::WriteText(
            data.Path() + "/ads.json",
            R"({"mode": "instant", "initDelay": [0, 0], "loadLatency": [40, 40], "fillRate": 1})");
        LevelReplay play("Level6", data.Path(), LevelReplay::Script({Shot(1.0, 4.f, 70.f)}));
        ASSERT_TRUE(play.Loaded());
        play.World().GetSystem<engine::Network>().SetReachable(online);
        LevelMaster* master = play.Master();
        play.RunUntilEnd(12.0);
        ASSERT_EQ(master->Result, Result::Loose);
        play.RunUntil(play.Time() + 1.0);
        ASSERT_TRUE(testing::Press(play.World(), "FailedPanel/ButtonSkip"));
        play.RunUntil(play.Time() + 0.5);
        EXPECT_EQ(master->Result, Result::Loose) << "no video yet, no skip";
        WindowManager* windows = WindowManager::Instance();
        EXPECT_EQ(windows->IsOpen<WindowWaitAds>(), online);
        EXPECT_EQ(windows->IsOpen<WindowNoInternet>(), !online);
        if (online) {
            play.RunUntil(play.Time() + 45.0);
            EXPECT_EQ(master->Result, Result::Skip) << "the video came and the level was skipped";
            EXPECT_FALSE(windows->IsOpen<WindowWaitAds>());
        }
    }
}

// A kid new to the collection brings up the "new baby" label for a second, then it shrinks away; the same
// kid a second time brings no label.
TEST(LevelHud, TheNewBabyLabelGreetsOnlyANewKid) {
    testing::TempFolder data;
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned" : "new");
        LevelReplay play("Level2", data.Path(), Solution("Level2"));
        ASSERT_TRUE(play.Loaded());
        double arrived = -1.0;
        auto onKid = play.Master()->OnCreateKidEvent.Subscribe([&](engine::GameObject*, bool old) {
            EXPECT_EQ(old, owned);
            arrived = play.Time();
        });
        engine::GameObject* label = Find(play, "Root/NewBaby/Label");
        ASSERT_NE(label, nullptr);
        double shownFrom = -1.0, shownUntil = -1.0;
        while (play.Time() < 25.0 && (arrived < 0.0 || play.Time() < arrived + 3.0)) {
            play.Step();
            if (label->ActiveSelf() && shownFrom < 0.0) shownFrom = play.Time();
            if (label->ActiveSelf()) shownUntil = play.Time();
        }
        ASSERT_GT(arrived, 0.0) << "the couple's kid flew in";
        if (owned) {
            EXPECT_LT(shownFrom, 0.0);
            continue;
        }
        EXPECT_NEAR(shownFrom, arrived, 0.02);
        EXPECT_NEAR(shownUntil - shownFrom, 1.7, 0.05) << "a second up, 0.7 s to leave";
    }
}

// The stage card opens a stage once: on the first group level of a stage not seen yet it shows the stage's
// title and picture for two seconds and play starts after it; never for the first stage, never twice.
TEST(LevelHud, TheStageCardShowsOncePerStage) {
    struct Case {
        const char* level;
        int stageShowedBefore;  // -2: not stored
        bool shown;
        int stageShowedAfter;
    };
    const Case cases[] = {
        {"Level1", -2, false, -1},  // stage 0 has no card
        {"Level7", -2, true, 0},    // stage 1, first of its group
        {"Level7", 0, false, 0},    // seen already
        {"Level9", 0, false, 0},    // stage 1 again, its second group
        {"Level9", -1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " after " + std::to_string(c.stageShowedBefore));
        testing::TempFolder data;
        if (c.stageShowedBefore > -2)
            testing::WriteText(data.Path() + "/Saves/StageShowed", std::to_string(c.stageShowedBefore));
        LevelReplay play(c.level, data.Path(), {});
        ASSERT_TRUE(play.Loaded());
        double started = -1.0;
        auto onStart = play.Master()->OnStartGameEvent.Subscribe([&] { started = play.Time(); });
        auto* card = play.World().FindObjectOfType<StageCompleteUi>();
        ASSERT_NE(card, nullptr);
        play.RunUntil(0.2);
        EXPECT_EQ(card->IsShown(), c.shown);
        EXPECT_EQ(GameMaster::Instance()->GetProfile().Get<ProfileVariableType::StageShowed>(),
                  c.stageShowedAfter);
        if (c.shown) {
            EXPECT_EQ(Find(play, "StageCompleteUi/Card/Panel/Title")->GetComponent<engine::Text>()->GetText(),
                      "Stage 2");
            engine::Transform& preview = Find(play, "StageCompleteUi/Card/Panel/Preview")->transform();
            ASSERT_EQ(preview.ChildCount(), 1);
            engine::Transform& copy = *preview.GetChild(0);
            EXPECT_EQ(copy.gameObject().Name, "Stage2") << "the picture of the level's style";
            EXPECT_TRUE(copy.GetChild(0)->gameObject().ActiveSelf());
            EXPECT_FALSE(copy.GetChild(1)->gameObject().ActiveSelf()) << "the locked look is off";
            EXPECT_FALSE(copy.GetChild(2)->gameObject().ActiveSelf());
        }
        play.RunUntil(2.5);
        EXPECT_FALSE(card->IsShown());
        ASSERT_GE(started, 0.0);
        if (c.shown)
            EXPECT_GT(started, 2.0) << "play waits for the card";
        else
            EXPECT_LT(started, 0.2);
    }
}

// The aiming tutorial: "pull" while the bow is drawn part way with the gauge filling, "release" at a full
// draw; the overlay goes once the arrow strikes. The direction used is kept as the control type.
TEST(LevelHud, TheAimingTutorialFollowsTheDraw) {
    testing::TempFolder data;
    using Kind = engine::InputAction::Kind;
    std::vector<engine::InputAction> script = Solution("Tutorial1");
    ASSERT_EQ(script.size(), 3u);
    engine::Vector2 from = script[0].position, to = script[2].position;
    double at = script[0].at;
    // The stored shot, pulled slowly: a quarter, then the whole way, then let go.
    script = {{at, Kind::PointerDown, true, from},
              {at + 0.1, Kind::PointerMove, true, from + (to - from) * 0.15f},
              {at + 0.3, Kind::PointerMove, true, to},
              {at + 0.5, Kind::PointerUp, true, to}};
    LevelReplay play("Tutorial1", data.Path(), script);
    ASSERT_TRUE(play.Loaded());
    auto overlay = [&](const std::string& path) -> engine::GameObject* {
        engine::GameObject* root = play.World().Find("Tutorial1Ui");
        engine::Transform* t = root ? root->transform().Find(path) : nullptr;
        return t ? &t->gameObject() : nullptr;
    };
    Cupidon* cupidon = play.Master()->GetCupidon();
    play.RunUntil(at - 0.1);
    EXPECT_TRUE(overlay("Hint/Pull")->ActiveSelf());
    EXPECT_FALSE(overlay("Hint/Release")->ActiveSelf());
    EXPECT_FALSE(overlay("Hint/Gauge")->ActiveSelf()) << "no gauge before the bow is drawn";

    play.RunUntil(at + 0.2);
    ASSERT_GT(cupidon->TeasPercent, 0.f);
    ASSERT_LT(cupidon->TeasPercent, 1.f);
    EXPECT_TRUE(overlay("Hint/Pull")->ActiveSelf());
    EXPECT_TRUE(overlay("Hint/Gauge")->ActiveSelf());
    EXPECT_FALSE(overlay("Hint/Gauge/Glow")->ActiveSelf());
    EXPECT_FLOAT_EQ(overlay("Hint/Gauge/Fill")->GetComponent<engine::Image>()->FillAmount(),
                    cupidon->TeasPercent);

    play.RunUntil(at + 0.4);
    ASSERT_GE(cupidon->TeasPercent, 1.f);
    EXPECT_TRUE(overlay("Hint/Release")->ActiveSelf());
    EXPECT_FALSE(overlay("Hint/Pull")->ActiveSelf());
    EXPECT_TRUE(overlay("Hint/Gauge/Glow")->ActiveSelf());

    play.RunUntil(at + 2.5);
    EXPECT_EQ(play.World().Find("Tutorial1Ui"), nullptr) << "the strike took the overlay away";
    EXPECT_TRUE(testing::Exists(data.Path() + "/Saves/ControlReverse"));
}

// Level8, the last arrow spent: the dog loves the dummy and walks to it while the cat waits with its heart.
// The dummy refuses the dog; with one lover left and no arrow the level can no longer be won, and it ends
// as lost at once, showing the failed panel.
TEST(LevelHud, Level8EndsAsLostWhenTheDummyRefusesTheLastHope) {
    testing::TempFolder data;
    LevelReplay play("Level8", data.Path(),
                     LevelReplay::Script({Shot(0.75, 1.f, 10.f),   // the dog, then into the ground
                                          Shot(2.2, 4.f, -10.f),   // the dummy, then into its pedestal
                                          Shot(2.6, 1.f, 5.f)}));  // the cat, then into the ground
    ASSERT_TRUE(play.Loaded());
    LevelMaster* master = play.Master();
    Character* dog = nullptr;
    Character* cat = nullptr;
    for (auto& c : master->Characters())
        (c->gameObject().Name == "DogFemale" ? dog : cat) = c.Get();
    ASSERT_TRUE(dog && cat);
    double refused = -1.0;
    while (play.Time() < 15.0 && !master->IsEnd) {
        bool loved = dog->InLove();
        play.Step();
        if (loved && !dog->InLove() && refused < 0.0) refused = play.Time();
    }
    ASSERT_GT(refused, 0.0) << "the dog reached the dummy";
    EXPECT_EQ(master->FireCount(), 3);
    EXPECT_TRUE(cat->InLove()) << "the cat still waits";
    EXPECT_TRUE(master->IsEnd);
    EXPECT_EQ(master->Result, Result::Loose);
    EXPECT_LT(play.Time() - refused, 0.1) << "decided at the refusal";
    play.Step();
    EXPECT_TRUE(play.World().FindObjectOfType<FailedPanelUi>()->IsShown());
}

// Level8 with the two lovers held apart (standing still as if a wall stood between them): while arrows are
// left the level waits; with none left, once the stuck pair is reported the level ends as lost.
TEST(LevelHud, Level8EndsAsLostWhenLoversAreStuckApartWithNoArrowLeft) {
    testing::TempFolder data;
    LevelReplay play("Level8", data.Path(),
                     LevelReplay::Script({Shot(0.75, 1.f, 5.f),      // the cat
                                          Shot(1.5, 1.f, 10.f),      // the dog, who loves the cat
                                          Shot(3.0, 4.f, -20.f)}));  // the last arrow, into the ground
    ASSERT_TRUE(play.Loaded());
    LevelMaster* master = play.Master();
    for (auto& c : master->Characters())
        c->Freeze();
    play.RunUntil(15.0);
    ASSERT_EQ(master->FireCount(), 3);
    for (auto& c : master->Characters())
        EXPECT_TRUE(c->InLove() && !c->IsCoupled()) << c->gameObject().Name;
    EXPECT_FALSE(master->IsEnd) << "two lovers still apart keep the level open until they are reported";

    play.RunUntilEnd(30.0);
    EXPECT_TRUE(master->IsEnd);
    EXPECT_EQ(master->Result, Result::Loose);
    EXPECT_GT(play.Time(), CheckingCharactersJamming::JammingTime) << "decided by the report";
    EXPECT_LT(play.Time(), 3.0 + CheckingCharactersJamming::JammingTime);
    play.Step();
    EXPECT_TRUE(play.World().FindObjectOfType<FailedPanelUi>()->IsShown());
    EXPECT_NE(testing::ReadText(data.Path() + "/analytics/events.jsonl").find("characters_jamming"),
              std::string::npos);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The panels address the children of the templates they fill themselves with by index; the authored
// templates keep that order.
TEST(LevelHud, TheHudTemplatesHaveTheChildrenThePanelsAddress) {
    struct Case {
        const char* path;
        std::vector<const char*> children;  // by index, as the code addresses them
    };
    const Case cases[] = {
        {"Game/Prefabs/Level/HeartSlot", {"Empty", "Full"}},
        {"Game/Prefabs/Level/ArrowIcon", {"Picture"}},
        {"Game/Prefabs/Level/LevelPoint", {"Connector", "Open", "Current", "Done"}},
        {"Game/Prefabs/StagePreview/Stage1", {"Picture", "Shade", "Lock"}},
        {"Game/Prefabs/StagePreview/Stage2", {"Picture", "Shade", "Lock"}},
        {"Game/Prefabs/StagePreview/Stage3", {"Picture", "Shade", "Lock"}},
    };
    testing::TempFolder data;
    engine::World world(testing::Options(data.Path()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto original = engine::Resources::Load(c.path);
        ASSERT_NE(original, nullptr);
        engine::GameObject* copy = engine::Instantiate(original);
        ASSERT_EQ(copy->transform().ChildCount(), int(c.children.size()));
        for (size_t i = 0; i < c.children.size(); ++i)
            EXPECT_EQ(copy->transform().GetChild(int(i))->gameObject().Name, c.children[i]);
    }
    EXPECT_FALSE(engine::Instantiate(engine::Resources::Load("Game/Prefabs/Level/HeartSlot"))
                     ->transform()
                     .GetChild(HeartsPanelUi::FullHeartChild)
                     ->gameObject()
                     .ActiveSelf())
        << "a slot starts empty";
}

}  // namespace
}  // namespace game
