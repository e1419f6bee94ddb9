// When a level is decided, played headless as a player plays it: what the last arrow set off plays out
// before the level is lost, pairs a burst or the succubus makes are counted out once they are stuck, the
// level's set-up (a zombie on its way) decides nothing before the first shot, and the stage card holds the
// bow until it is gone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/GameMaster.h"
#include "game/core/data/Characters.h"
#include "game/level/Bow.h"
#include "game/level/Character.h"
#include "game/level/CharacterSuccube.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelReplay.h"
#include "game/level/LoveBomb.h"
#include "game/level/TeachingCard.h"
#include "game/ui/StageCompleteUi.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using Drag = LevelReplay::Drag;
using Result = LevelMaster::ResultType;

std::vector<engine::InputAction> Solution(const std::string& level) {
    std::vector<engine::InputAction> script;
    std::string error;
    EXPECT_TRUE(engine::ReadInputScript(HEARTBOW_CONTENT_DIR "/solutions/" + level + ".json", script, error))
        << error;
    return script;
}

// A drag that shoots at deg degrees with the given draw (the archer shoots back along the drag).
Drag Shot(double at, float deg, float draw = 1.f) {
    float a = deg * 3.14159265f / 180.f;
    engine::Vector2 pull{5.05f * draw * std::cos(a), 5.05f * draw * std::sin(a)};
    return {at, pull * 0.5f, pull * -0.5f};
}

template <class Done>
bool StepUntil(LevelReplay& play, Done done, double seconds = 20.0) {
    double until = play.Time() + seconds;
    while (play.Time() < until) {
        if (done()) return true;
        play.Step();
    }
    return false;
}

// Level15's one arrow hits the love bomb itself: the arrow is gone and no arrow is left, but the burst
// pairs the two dogs 0.125 s later and they walk together: the level is won, not lost on the spot. (The
// shot is the first of a fan that reaches the bomb before anyone, once the bomb's card is tapped away.)
TEST(LevelRules, TheLastArrowIntoALoveBombWinsOnceTheBurstHasPaired) {
    bool found = false;
    for (float draw : {1.f, 0.8f, 0.6f})
        for (float deg = 0.f; deg <= 40.f && !found; deg += 0.5f) {
            testing::TempFolder data;
            LevelReplay play("Level15", data.Path(),
                             LevelReplay::Script({Shot(1.0, deg, draw)}, {false, true}));
            LevelMaster* master = play.Master();
            ASSERT_NE(master, nullptr);
            auto* bomb = play.World().FindObjectOfType<LoveBomb>();
            ASSERT_NE(bomb, nullptr);
            bool struckFirst = false;
            StepUntil(
                play,
                [&] {
                    for (auto& c : master->Characters())
                        struckFirst |= c && c->InLove() && !bomb->HasGoneOff();
                    return bomb->HasGoneOff() || struckFirst || master->IsEnd;
                },
                4.0);
            if (!bomb->HasGoneOff() || struckFirst) continue;
            found = true;
            SCOPED_TRACE(deg);
            EXPECT_EQ(master->FireCount(), master->GetCupidon()->ArrowLimit()) << "that was the last arrow";
            play.RunUntil(play.Time() + 0.1);
            EXPECT_FALSE(master->IsEnd) << "the burst has not paired anyone yet";
            play.RunUntilEnd(play.Time() + 15.0);
            EXPECT_TRUE(play.Won());
            EXPECT_EQ(master->CurrentCouple, 1);
        }
    EXPECT_TRUE(found) << "a shot of the fan hits the bomb first";
}

// Level15 brings the love bomb: its dogs stand in a shed no arrow gets into, with the bomb on the roof. The
// stored shot wins through the burst (nobody is struck before it goes off), and no shot of a fan that
// leaves the bomb alone makes anyone fall in love.
TEST(LevelRules, Level15IsWonOnlyThroughItsLoveBomb) {
    auto inLove = [](LevelMaster& master) {
        int n = 0;
        for (auto& c : master.Characters())
            n += c && (c->InLove() || c->IsCoupled());
        return n;
    };
    {
        testing::TempFolder data;
        LevelReplay play("Level15", data.Path(), Solution("Level15"));
        LevelMaster* master = play.Master();
        ASSERT_NE(master, nullptr);
        auto* bomb = play.World().FindObjectOfType<LoveBomb>();
        ASSERT_NE(bomb, nullptr);
        bool struckFirst = false;
        StepUntil(play, [&] {
            struckFirst |= !bomb->HasGoneOff() && inLove(*master) > 0;
            return bomb->HasGoneOff() || master->IsEnd;
        });
        EXPECT_TRUE(bomb->HasGoneOff()) << "the stored shot sets the bomb off";
        EXPECT_FALSE(struckFirst) << "nobody was struck by the arrow itself";
        play.RunUntilEnd(play.Time() + 15.0);
        EXPECT_TRUE(play.Won());
        EXPECT_EQ(master->CurrentCouple, 1);
    }
    int misses = 0;
    for (float draw : {1.f, 0.7f, 0.45f})
        for (float deg = -20.f; deg <= 70.f; deg += 5.f) {
            testing::TempFolder data;
            LevelReplay play("Level15", data.Path(),
                             LevelReplay::Script({Shot(1.0, deg, draw)}, {false, true}));
            LevelMaster* master = play.Master();
            ASSERT_NE(master, nullptr);
            auto* bomb = play.World().FindObjectOfType<LoveBomb>();
            ASSERT_NE(bomb, nullptr);
            play.RunUntilEnd(8.0);
            if (bomb->HasGoneOff()) continue;
            ++misses;
            SCOPED_TRACE(::testing::Message() << deg << " degrees at draw " << draw);
            EXPECT_EQ(inLove(*master), 0) << "an arrow got into the shed";
            EXPECT_FALSE(play.Won());
        }
    EXPECT_GT(misses, 20) << "most of the fan leaves the bomb alone";
}

// Lovers who cannot reach each other (here held where they stand) leave the level open while they may
// still meet, and lose it once they are reported stuck, whether the burst paired them or the succubus
// lured them.
TEST(LevelRules, PairsFromABurstOrALureThatCannotMeetLoseTheLevelOnceStuck) {
    struct Case {
        const char* level;
        std::vector<Drag> spare;  // shots into the floor that use up the arrows left
    };
    for (const Case& c :
         {Case{"Level15", {}}, Case{"Level30", {Shot(4.0, -80.f, 0.3f), Shot(5.0, -80.f, 0.3f)}}}) {
        SCOPED_TRACE(c.level);
        testing::TempFolder data;
        auto script = Solution(c.level);
        auto spare = LevelReplay::Script(c.spare);
        script.insert(script.end(), spare.begin(), spare.end());
        LevelReplay play(c.level, data.Path(), script);
        LevelMaster* master = play.Master();
        ASSERT_NE(master, nullptr);
        play.RunUntil(0.2);
        for (auto& ch : master->Characters())
            if (ch && !dynamic_cast<CharacterSuccube*>(ch.Get())) ch->Freeze();
        play.RunUntil(7.0);
        int lovers = 0;
        for (auto& ch : master->Characters())
            lovers += ch && ch->InLove() && ch->LoveSubject();
        ASSERT_GE(lovers, 1) << "someone was paired";
        ASSERT_EQ(master->FireCount(), master->GetCupidon()->ArrowLimit()) << "no arrow is left";
        EXPECT_FALSE(master->IsEnd) << "the lovers may still meet";
        play.RunUntilEnd(30.0);
        EXPECT_TRUE(master->IsEnd) << "stuck lovers do not leave the level open";
        EXPECT_EQ(master->Result, Result::Loose);
    }
}

// Level33 left alone: the zombie walks, but nothing is decided before the player shoots, not even with the
// field emptied (as the zombie would empty it); the first shot decides, and the stored shots still win it.
TEST(LevelRules, NoLevelIsDecidedBeforeTheFirstShot) {
    testing::TempFolder data;
    LevelReplay idle("Level33", data.Path(), LevelReplay::Script({Shot(4.0, -80.f, 0.3f)}));
    LevelMaster* master = idle.Master();
    ASSERT_NE(master, nullptr);
    idle.RunUntil(0.5);
    for (auto& c : master->Characters())
        if (c && !dynamic_cast<CharacterSuccube*>(c.Get())) c->Death(false);
    idle.RunUntil(3.5);
    EXPECT_FALSE(master->IsEnd) << "no shot yet";
    EXPECT_EQ(master->FireCount(), 0);
    idle.RunUntil(5.0);
    EXPECT_EQ(master->FireCount(), 1);
    EXPECT_TRUE(master->IsEnd) << "the first shot finds too few left";
    EXPECT_EQ(master->Result, Result::Loose);

    testing::TempFolder other;
    LevelReplay played("Level33", other.Path(), Solution("Level33"));
    played.RunUntilEnd(30.0);
    EXPECT_TRUE(played.Won());
}

// Level7 opens the second stage: a new player sees the stage card for 2 s. A drag under the card shoots
// nothing; the same drag once the card is gone shoots.
TEST(LevelRules, TheStageCardHoldsTheBowUntilItIsGone) {
    testing::TempFolder data;
    LevelReplay play("Level7", data.Path(), LevelReplay::Script({Shot(0.8, 20.f), Shot(3.0, 20.f)}));
    LevelMaster* master = play.Master();
    ASSERT_NE(master, nullptr);
    auto* card = play.World().FindObjectOfType<StageCompleteUi>(true);
    ASSERT_NE(card, nullptr);
    int fired = 0;
    auto onFire = master->GetCupidon()->GetBow()->OnFireEvent.Subscribe([&] { ++fired; });
    play.RunUntil(1.0);
    EXPECT_TRUE(card->IsShown());
    play.RunUntil(2.5);
    EXPECT_FALSE(card->IsShown());
    EXPECT_EQ(fired, 0) << "the drag under the card did not shoot";
    play.RunUntil(3.5);
    EXPECT_EQ(fired, 1);
}

// Level13 brings glass: its card names the pane and pauses play until it is tapped away; a drag under the
// card shoots nothing, and play starts once it is gone.
TEST(LevelRules, ATeachingCardPausesPlayUntilTapped) {
    testing::TempFolder data;
    auto script = LevelReplay::Script({Shot(1.2, 20.f), Shot(5.0, 20.f)});
    engine::InputAction tap;
    tap.at = 2.0;
    tap.kind = engine::InputAction::Kind::Press;
    tap.target = TeachingCard::CloseButton;
    script.insert(script.begin() + 3, tap);
    LevelReplay play("Level13", data.Path(), script);
    LevelMaster* master = play.Master();
    ASSERT_NE(master, nullptr);
    auto* card = play.World().FindObjectOfType<TeachingCard>(true);
    ASSERT_NE(card, nullptr);
    bool started = false;
    int fired = 0;
    auto onStart = master->OnStartGameEvent.Subscribe([&] { started = true; });
    auto onFire = master->GetCupidon()->GetBow()->OnFireEvent.Subscribe([&] { ++fired; });
    play.RunUntil(1.9);
    EXPECT_TRUE(card->IsShown());
    EXPECT_FALSE(started) << "play waits for the card";
    EXPECT_EQ(fired, 0) << "the drag under the card did not shoot";
    EXPECT_EQ(engine::Time::TimeScale(), 0.f) << "the game is paused under the card";
    play.RunUntil(2.2);
    EXPECT_FALSE(card->IsShown());
    EXPECT_GT(engine::Time::TimeScale(), 0.f);
    play.RunUntil(5.5);
    EXPECT_TRUE(started);
    EXPECT_EQ(fired, 1);
}

// Every character record's dating model is a template that exists, or none (the special characters).
TEST(LevelRules, EveryDatingModelACharacterRecordNamesExists) {
    testing::TempFolder data;
    engine::World world(testing::Options(data.Path()));
    ASSERT_TRUE(world.LoadSceneNow("Level1"));
    auto* characters = GameMaster::Instance()->Data()->LoadData<data::Characters>();
    ASSERT_NE(characters, nullptr);
    for (const auto& c : characters->CharactersList())
        EXPECT_TRUE(c.Model3D().empty() || engine::Resources::Exists(c.Model3D())) << c.Id();
}

}  // namespace
}  // namespace game
