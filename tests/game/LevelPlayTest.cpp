#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/BowTrajectory.h"
#include "game/level/Character.h"
#include "game/level/CharacterKid.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelReplay.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

// The second tutorial played as a player plays it, with its stored two shots: the first one struck waits
// with its hearts, the second falls in love with it, they walk together, become a couple, their kid flies
// in and is kept in the collection, and the level is won.
TEST(LevelPlay, TheSecondTutorialIsWonWithTwoShotsAndKeepsItsKid) {
    testing::TempFolder data;
    std::vector<engine::InputAction> script;
    std::string error;
    ASSERT_TRUE(engine::ReadInputScript(HEARTBOW_CONTENT_DIR "/solutions/Tutorial2.json", script, error))
        << error;
    LevelReplay play("Tutorial2", data.Path(), script);
    ASSERT_TRUE(play.Loaded());
    LevelMaster* master = play.Master();
    ASSERT_NE(master, nullptr);
    int couples = 0, kids = 0, newKids = 0;
    auto onCouple =
        master->OnMakeCoupleEvent.Subscribe([&](Character*, Character*, engine::Vector3) { ++couples; });
    auto onKid = master->OnCreateKidEvent.Subscribe([&](engine::GameObject* kid, bool owned) {
        ++kids;
        newKids += !owned;
        EXPECT_NE(kid->GetComponent<CharacterKid>(), nullptr);
    });
    auto waiting = [&] {
        int n = 0;
        for (auto& c : master->Characters())
            n += c && c->InLove() && !c->LoveSubject();
        return n;
    };

    play.RunUntil(1.5);  // after the first shot, before the second
    EXPECT_EQ(waiting(), 1) << "the first one struck waits for a partner";
    EXPECT_NE(master->GetCupidon()->Hit(), nullptr);
    EXPECT_FALSE(master->IsEnd);

    play.RunUntilEnd(20.0);
    ASSERT_TRUE(play.Won());
    play.RunUntil(play.Time() + 1.0);  // the kid is still on its way to its place when the level ends
    EXPECT_EQ(couples, 1);
    EXPECT_EQ(master->CurrentCouple, 1);
    EXPECT_FALSE(master->IsLastNoKids);
    EXPECT_EQ(kids, 1);
    EXPECT_EQ(newKids, 1);
    EXPECT_TRUE(master->Characters().empty()) << "the couple left the field";
    EXPECT_NE(testing::ReadText(data.Path() + "/Saves/Kinds").find("EurAfro"), std::string::npos)
        << "the kid is in the collection";
    EXPECT_NE(testing::ReadText(data.Path() + "/analytics/events.jsonl").find(R"("result":"win")"),
              std::string::npos);
}

// The one-arrow level: a shot into the floor uses the only arrow; the archer can draw no more and the level
// is lost once that arrow has stopped.
TEST(LevelPlay, TheOneArrowLevelIsLostWhenItsOnlyArrowMisses) {
    testing::TempFolder data;
    LevelReplay play("Level6", data.Path(), LevelReplay::Script({{1.0, {0.f, 0.f}, {0.f, 4.f}}}));
    ASSERT_TRUE(play.Loaded());
    LevelMaster* master = play.Master();
    ASSERT_NE(master, nullptr);
    int failed = 0;
    auto onFailed = master->OnFailedEvent.Subscribe([&] { ++failed; });
    play.RunUntil(0.9);
    ASSERT_EQ(master->GetCupidon()->ArrowLimit(), 1) << "the limit comes from the catalogue";
    play.RunUntilEnd(10.0);
    EXPECT_TRUE(master->GetCupidon()->IsDisabled());
    EXPECT_EQ(master->FireCount(), 1);
    EXPECT_TRUE(master->IsEnd);
    EXPECT_EQ(master->Result, LevelMaster::ResultType::Loose);
    EXPECT_EQ(failed, 1);
}

// While the player draws, the dotted path shows in the colour of the level's style.
TEST(LevelPlay, ThePreviewDotsTakeTheColourOfTheLevelsStyle) {
    struct Case {
        const char* level;
        engine::Color color;
    };
    const Case cases[] = {{"Level1", engine::Color::FromHex(0xffffffff)},
                          {"Level7", engine::Color::FromHex(0xfff1b0ff)},
                          {"Level10", engine::Color::FromHex(0xffd6e7ff)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        testing::TempFolder data;
        // Pressed and pulled, never released: the preview shows (after the stage card a new stage opens
        // with).
        using Kind = engine::InputAction::Kind;
        std::vector<engine::InputAction> script = {{2.5, Kind::PointerDown, true, {0.f, 0.f}, ""},
                                                   {2.6, Kind::PointerMove, true, {2.f, 1.f}, ""}};
        LevelReplay play(c.level, data.Path(), script);
        ASSERT_TRUE(play.Loaded());
        play.RunUntil(3.0);
        auto* preview = play.World().FindObjectOfType<BowTrajectory>();
        ASSERT_NE(preview, nullptr);
        ASSERT_GT(preview->ShownPoints(), 0);
        engine::Color first = preview->Points().front()->GetColor();
        EXPECT_NEAR(first.r, c.color.r, 0.01f);
        EXPECT_NEAR(first.g, c.color.g, 0.01f);
        EXPECT_NEAR(first.b, c.color.b, 0.01f);
    }
}

}  // namespace
}  // namespace game
