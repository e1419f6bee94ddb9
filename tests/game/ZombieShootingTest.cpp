/*
 * Drives the zombie shooting round step by step and checks its firing, damage, pay, spawning,
 * settings and scene changes. The fixture loads the scene into a new replay for each test. Pointer
 * events and button presses go in, Run steps the world, and the test then reads the result from
 * components, the profile or the static settings and tallies. Tests that need a round under way
 * first run 2.2 s, past the title picture. Others spawn zombies, arrows or barrels themselves and
 * call the hit methods directly, so their outcome doesn't hang on aim.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameMaster.h"
#include "game/core/Profile.h"
#include "game/core/ProfileRecords.h"
#include "game/level/Arrow.h"
#include "game/level/LevelReplay.h"
#include "game/zombie/ArrowEdgeReceiverZS.h"
#include "game/zombie/BarrelZS.h"
#include "game/zombie/CountdownZS.h"
#include "game/zombie/CupidonZS.h"
#include "game/zombie/CustomSettingsZS.h"
#include "game/zombie/EndGamePanelZS.h"
#include "game/zombie/InscriptionZS.h"
#include "game/zombie/SpawnerZS.h"
#include "game/zombie/ZombieShootingGameManager.h"
#include "game/zombie/ZombieZS.h"
#include "tests/game/ArcherTestSupport.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using engine::InputAction;
using Kind = engine::InputAction::Kind;

// The zombie round loaded headless as the game runs it, with helpers that drive the pointer.
class ZombieShootingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The empty action list means the replay brings no input of its own; whatever the game
        // receives comes from Pointer and Press. A failed load here is fatal, so gtest skips the
        // test body and play is not used half made.
        play = std::make_unique<LevelReplay>("ZombieShooting", data.Path(), std::vector<InputAction>{});
        ASSERT_TRUE(play->Loaded());
    }

    engine::World& World() { return play->World(); }
    // Returns null when the scene holds no such object, which the tests also use to prove that a
    // scene was left.
    template <class T>
    T* Find() {
        return World().FindObjectOfType<T>();
    }
    // Only queues the event; a test must call Run afterwards for the game to act on it.
    void Pointer(Kind kind, engine::Vector2 world) {
        World().GetSystem<engine::InputSystem>().Push({0.0, kind, true, world, ""});
    }
    // Turns seconds into a whole number of fixed steps, rounding to the nearest, so the same call
    // gives the same number of steps on a fast or slow machine.
    void Run(double seconds) {
        for (int i = 0, n = int(std::lround(seconds * LevelReplay::Fps)); i < n; ++i)
            play->Step();
    }
    // A press through the real pointer path, then the button's motion plays out and its click lands.
    void Press(const std::string& name) {
        // A fatal assertion in a helper leaves only the helper: the test is marked failed but its
        // body carries on after the call.
        ASSERT_TRUE(testing::Press(World(), name)) << name;
        Run(0.5);
    }
    // Reads the player's whole gold, not the round's tally, so tests that check one payment take
    // the difference of two readings.
    int Gold() { return GameMaster::Instance()->GetProfile().Get<ProfileVariableType::Gold>(); }
    // The raw pointer is good only while the object lives. Tests that outlast the object hold it
    // in an engine::Ref, which turns false once it is destroyed.
    engine::GameObject* Spawn(const std::string& path, engine::Vector3 at) {
        return engine::Instantiate(engine::Resources::Load(path), at);
    }

    testing::TempFolder data;
    // Declared after data so that it is destroyed first: the world is gone before the folder it
    // was given.
    std::unique_ptr<LevelReplay> play;
};

TEST_F(ZombieShootingTest, AWholeRoundWithAHeldSweepingPointerKillsPaysAndEndsOnThePanel) {
    auto* countdown = Find<CountdownZS>();
    ASSERT_NE(countdown, nullptr);
    countdown->timeInSec = 10.f;  // a short round keeps the suite quick; the steps are the same
    auto* manager = Find<ZombieShootingGameManager>();
    auto* spawner = Find<SpawnerZS>();
    auto* panel = Find<EndGamePanelZS>();
    ASSERT_TRUE(manager && spawner && panel);

    Run(2.2);  // the title picture, then the round starts
    ASSERT_TRUE(manager->IsStarted());
    Pointer(Kind::PointerDown, {-5.f, 0.f});
    // The finger sweeps left and right over the arena, low and high, for the whole round.
    double t = 0.0;
    int praised = 0;
    // The 30 s limit only stops a round that never ends. With the countdown cut to 10 s and the
    // big zombie's five seconds, the end is due well before it.
    while (!manager->IsEnded() && t < 30.0) {
        float phase = float(t) * 1.3f;
        // x swings over -5.5 to 5.5 and y over -2.2 to 0.2, with y moving 2.3 times as fast so the
        // path doesn't repeat one line. At t = 1 the phase is 1.3, which puts the finger near
        // (5.3, -0.8).
        Pointer(Kind::PointerMove, {5.5f * std::sin(phase), -1.f + 1.2f * std::sin(phase * 2.3f)});
        Run(0.1);
        t += 0.1;
        // The praise words on show stay inside the view and apart from each other.
        const engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        // The orthographic size is half the view's height, so multiplying by the aspect gives half
        // its width. Words must keep one unit further in than that.
        float halfWidth = camera->OrthographicSize() * camera->Aspect();
        std::vector<engine::Vector3> shown;
        for (auto* word : play->World().FindObjectsOfType<InscriptionZS>())
            if (word->transform().LocalScale().x > 0.05f) shown.push_back(word->transform().Position());
        // Keeps the largest number of words seen at once. Without it the position checks would
        // pass unnoticed in a round that showed no praise at all.
        praised = std::max(praised, int(shown.size()));
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_LT(std::abs(shown[i].x - camera->transform().Position().x), halfWidth - 1.f) << "at " << t;
            // Starting at i + 1 compares each pair once and never a word with itself, whose
            // distance of 0 would fail.
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_GE(engine::Vector3::Distance(shown[i], shown[j]), 2.f)
                    << "praise words overlap at " << t;
        }
    }
    EXPECT_GT(praised, 0) << "some praise showed";
    ASSERT_TRUE(manager->IsEnded()) << "the big zombie's five seconds should have ended the round";
    EXPECT_NE(spawner->Big(), nullptr) << "the countdown flings the big zombie in";
    EXPECT_TRUE(spawner->IsSpawnStoped());
    Run(4.5);  // confetti after 2 s, the panel 2 s later
    Pointer(Kind::PointerUp, {0.f, 0.f});
    Run(0.5);

    EXPECT_GT(ZombieZS::KillsThisRound(), 3);
    EXPECT_GT(ZombieZS::GoldThisRound(), 0);
    EXPECT_GE(ZombieZS::GoldThisRound(), ZombieZS::KillsThisRound()) << "every kill pays";
    std::printf("zombie round: %d kills, %d gold\n", ZombieZS::KillsThisRound(), ZombieZS::GoldThisRound());
    // The total can equal the round's tally only because this player began with no gold.
    EXPECT_EQ(Gold(), ZombieZS::GoldThisRound());
    // Saved at once: a fresh read of the save sees it.
    Profile fresh;
    EXPECT_EQ(fresh.Get<ProfileVariableType::Gold>(), ZombieZS::GoldThisRound());

    ASSERT_TRUE(panel->IsShown());
    auto* goldText = panel->gameObject().transform().Find("Window/Card/GoldRow/Text");
    ASSERT_NE(goldText, nullptr);
    EXPECT_EQ(goldText->gameObject().GetComponent<engine::Text>()->GetText(),
              "+" + std::to_string(ZombieZS::GoldThisRound()));

    // Continue leaves the round for the meta loop.
    Press("ButtonContinue");
    Run(3.0);
    // Looks the manager up again because the earlier pointer belongs to the scene that has been
    // left.
    EXPECT_EQ(Find<ZombieShootingGameManager>(), nullptr);
}

TEST_F(ZombieShootingTest, AHeldPointerFiresAtTheCooldownAndOnlyWhileHeldAndNotPaused) {
    Run(2.2);
    auto* archer = Find<CupidonZS>();
    ASSERT_TRUE(archer && archer->IsActive());
    EXPECT_EQ(archer->Shots(), 0) << "no finger, no arrows";
    Pointer(Kind::PointerDown, {3.f, 2.f});
    Run(1.0);
    // One arrow every 0.08 s: 13 in the first second (one at once, then every 0.08 s).
    EXPECT_NEAR(archer->Shots(), 13, 1);
    // It has turned towards the finger: up and to the right is 46.8 degrees about z.
    float z = archer->transform().EulerAngles().z;
    // The archer stands at (0, -1.2), so a finger at (3, 2) lies 3 across and 3.2 up; 57.29578
    // turns the radians into degrees.
    EXPECT_NEAR(z, std::atan2(3.2f, 3.f) * 57.29578f, 3.f);
    CustomSettingsZS::SetPause(true);
    // The finger is still down here, so the pause alone must hold the arrows back.
    int shots = archer->Shots();
    Run(0.5);
    EXPECT_EQ(archer->Shots(), shots) << "paused";
    CustomSettingsZS::SetPause(false);
    Pointer(Kind::PointerUp, {3.f, 2.f});
    // The release needs a step to reach the archer, so the count to compare with is taken after
    // this short run.
    Run(0.1);
    shots = archer->Shots();
    Run(0.5);
    EXPECT_EQ(archer->Shots(), shots) << "released";
}

// The archer's figure stands head up at rest and whichever way it aims, low aims included.
TEST_F(ZombieShootingTest, TheArcherStaysHeadUpAtRestAndAimingAnyWay) {
    Run(2.2);
    auto* archer = Find<CupidonZS>();
    ASSERT_TRUE(archer);
    engine::Transform* figure = archer->transform().Find("Figure");
    ASSERT_NE(figure, nullptr);
    // Gives the height of the figure's own up direction in the world: 1 is upright, 0 lying flat
    // and -1 upside down. The limit 0.95 allows a lean of about 18 degrees, and 0.4 about 66.
    auto headUp = [&] {
        return (figure->TransformPoint({0.f, 1.f, 0.f}) - figure->Position()).Normalized().y;
    };
    EXPECT_GT(headUp(), 0.95f) << "at rest";
    struct Case {
        const char* name;
        engine::Vector2 at;  // the finger, beside the archer at (0, -1.2)
    };
    // The left-hand aims matter most. A figure that simply turned with the aim would score about
    // -0.91 for low left, where the finger lies at (-4, -1.8) from the archer.
    const Case cases[] = {{"up right", {3.f, 2.f}},      {"up left", {-3.f, 2.f}},
                          {"low right", {4.f, -3.f}},    {"low left", {-4.f, -3.f}},
                          {"level left", {-4.f, -1.2f}}, {"level right", {4.f, -1.2f}}};
    for (const Case& c : cases) {
        Pointer(Kind::PointerDown, c.at);
        Run(0.6);
        EXPECT_GT(headUp(), 0.4f) << c.name;
        // Lifting the finger between cases makes each aim start from a new press.
        Pointer(Kind::PointerUp, c.at);
        Run(0.1);
    }
}

TEST_F(ZombieShootingTest, AZombieDiesOnItsHealthPlusFirstBodyHitOrOneHeadShotAndTakesItsArrows) {
    struct Case {
        const char* part;
        int hitsToDie;
    };
    // With the default health of 6 the torso takes 7 hits. The loop below checks that the zombie
    // is alive before each hit, so dying one hit early fails as well as one late.
    for (Case c : {Case{"Torso", CustomSettingsZS::ZombieHealth() + 1}, Case{"Head", 1}}) {
        SCOPED_TRACE(c.part);
        engine::GameObject* o = Spawn("Game/Prefabs/ZombieShooting/Zombie1", {0.f, 0.f, 0.f});
        Run(0.05);
        auto* zombie = o->GetComponent<ZombieZS>();
        auto* part = o->transform().Find(std::string("Body/") + c.part);
        ASSERT_TRUE(zombie && part);
        int gold = Gold();
        std::vector<engine::Ref<engine::GameObject>> arrows;
        for (int i = 0; i < c.hitsToDie; ++i) {
            EXPECT_FALSE(zombie->IsDeath()) << "hit " << i;
            // The arrow is made away from the zombie and handed to OnHit directly. No step runs
            // between the two gold readings, so nothing but these hits can change the difference.
            engine::GameObject* arrow = Spawn("Game/Prefabs/Cupidon/Arrow", {5.f, 5.f, 0.f});
            arrows.emplace_back(arrow);
            zombie->OnHit(arrow->GetComponent<Arrow>(), &part->gameObject());
        }
        EXPECT_TRUE(zombie->IsDeath());
        int paid = Gold() - gold;
        EXPECT_GE(paid, zombie->MinGold());
        EXPECT_LE(paid, zombie->MaxGold());
        engine::Ref<engine::GameObject> body(o);
        // Looks on both sides of the removal: with a delay of five seconds, the body must still be
        // there at 4.8 s and be gone by 5.2 s.
        Run(ZombieZS::DestroyDelay - 0.2);
        EXPECT_TRUE(body);
        Run(0.4);
        EXPECT_FALSE(body) << "gone after five seconds";
        for (const auto& arrow : arrows)
            EXPECT_FALSE(arrow) << "the arrows stuck in it went with it";
    }
}

TEST_F(ZombieShootingTest, ABarrelKillsTheOrdinaryZombiesNearItButNotTheBigOneOrFarOnes) {
    auto* ground = World().Find("Ground");
    ground->SetActive(false);  // bodies stay where they are put for this test
    auto* barrel = Spawn("Game/Prefabs/ZombieShooting/Barrel", {0.f, 0.f, 0.f});
    auto* near = Spawn("Game/Prefabs/ZombieShooting/Zombie2", {2.f, 0.f, 0.f})->GetComponent<ZombieZS>();
    auto* far = Spawn("Game/Prefabs/ZombieShooting/Zombie3", {-5.5f, 0.f, 0.f})->GetComponent<ZombieZS>();
    // The big zombie is put nearer the barrel than the one that dies, 1 unit against 2, so it is
    // spared for its kind and not for its distance.
    auto* big = Spawn("Game/Prefabs/ZombieShooting/ZombieBig", {0.f, 1.f, 0.f})->GetComponent<ZombieZS>();
    Run(0.05);
    auto* receiver = barrel->GetComponentInChildren<ArrowEdgeReceiverZS>();
    ASSERT_NE(receiver, nullptr);
    receiver->Receive(nullptr);  // a report without an arrow only logs
    Run(0.05);
    EXPECT_TRUE(engine::Ref<engine::GameObject>(barrel));
    EXPECT_FALSE(near->IsDeath());

    int gold = Gold();
    engine::GameObject* arrow = Spawn("Game/Prefabs/Cupidon/Arrow", {5.f, 5.f, 0.f});
    engine::Ref<engine::GameObject> barrelRef(barrel);
    receiver->Hit(*arrow->GetComponent<Arrow>());
    // The deaths are checked with no step after Hit, so they must happen within the call; the
    // barrel itself is given a short run to disappear.
    EXPECT_TRUE(near->IsDeath());
    EXPECT_FALSE(far->IsDeath());
    EXPECT_FALSE(big->IsDeath());
    EXPECT_GE(Gold() - gold, near->MinGold()) << "a zombie killed by a barrel still pays";
    Run(0.05);
    EXPECT_FALSE(barrelRef);
}

TEST_F(ZombieShootingTest, TheBigZombieTakesThreeTimesTheLivesAndPaysFiveTimes) {
    auto* big = Spawn("Game/Prefabs/ZombieShooting/ZombieBig", {0.f, 0.f, 0.f})->GetComponent<ZombieZS>();
    Run(0.05);
    // With health 6 this is 21, three times the 7 hits an ordinary zombie takes on the body.
    // Twenty hits therefore leave it alive and the next one kills it.
    EXPECT_EQ(big->Life(), CustomSettingsZS::ZombieHealth() * 3 + 3);
    auto* head = big->transform().Find("Body/Head");
    int gold = Gold();
    for (int i = 0; i < 20; ++i)
        big->OnHit(nullptr, &head->gameObject());
    EXPECT_FALSE(big->IsDeath()) << "no head shots on the big one; 20 hits are not enough";
    big->OnHit(nullptr, &head->gameObject());
    EXPECT_TRUE(big->IsDeath());
    int paid = Gold() - gold;
    EXPECT_GE(paid, 5 * big->MinGold());
    EXPECT_LE(paid, 5 * big->MaxGold());
}

// The barrels' list of zombies belongs to the round's world: a world made meanwhile sees none of them.
TEST_F(ZombieShootingTest, AWorldMadeDuringARoundSeesNoneOfItsZombies) {
    auto* zombie = Spawn("Game/Prefabs/ZombieShooting/Zombie2", {2.f, 0.f, 0.f})->GetComponent<ZombieZS>();
    Run(0.05);
    ASSERT_EQ(std::count(ZombieZS::InArena().begin(), ZombieZS::InArena().end(), zombie), 1);
    {
        // While this world lives, InArena answers with its empty list; once the block ends, the
        // round's list must be back with the zombie in it exactly once.
        engine::World other;
        EXPECT_TRUE(ZombieZS::InArena().empty());
    }
    EXPECT_EQ(std::count(ZombieZS::InArena().begin(), ZombieZS::InArena().end(), zombie), 1);
}

TEST_F(ZombieShootingTest, WallsRemoveWhatEntersAndCoinsFallThroughTheGround) {
    Run(2.2);
    auto* archer = Find<CupidonZS>();
    engine::Ref<Arrow> arrow = archer->Fire({-1.f, 0.f, 0.f});
    ASSERT_TRUE(arrow);
    engine::GameObject* coin = Spawn("Game/Prefabs/ZombieShooting/Coin", {3.f, -1.f, 0.f});
    engine::Ref<engine::GameObject> coinRef(coin);
    Run(0.6);
    // Must come before the next line, which reads the coin through its raw pointer and needs it
    // alive.
    ASSERT_TRUE(coinRef);
    EXPECT_TRUE(coin->GetComponent<engine::Collider2D>()->IsTrigger()) << "the ground let it through";
    Run(2.0);
    EXPECT_FALSE(arrow) << "the left wall took the arrow";
    EXPECT_FALSE(coinRef) << "the bottom wall took the coin";
}

TEST_F(ZombieShootingTest, TheSpawnerFlingsBodiesAtItsRateAndRaisesItsEndOnce) {
    struct Case {
        int quantity;
        float interval;
    };
    // The intervals fit one second divided by the quantity plus one: 3 gives 0.25 s, and a
    // quantity of 0 still gives one body a second.
    for (Case c : {Case{0, 1.f}, Case{1, 0.5f}, Case{3, 0.25f}}) {
        CustomSettingsZS::QuantityPerSecondZombie() = c.quantity;
        EXPECT_FLOAT_EQ(SpawnerZS::Interval(), c.interval);
    }
    CustomSettingsZS::QuantityPerSecondZombie() = 3;
    auto* spawner = Find<SpawnerZS>();
    Run(2.2);
    int before = spawner->Spawned();
    Run(2.0);
    // Two seconds at 0.25 s each make 8 bodies; the margin of 1 covers one that falls at the edge
    // of the window.
    EXPECT_NEAR(spawner->Spawned() - before, 8, 1);
    spawner->StopSpawn();
    spawner->StopSpawn();
    // Read after both calls, so whatever the stop itself flings is already counted and only later
    // bodies would break the match.
    int after = spawner->Spawned();
    Run(1.0);
    EXPECT_EQ(spawner->Spawned(), after) << "one big zombie, then no more bodies";
}

TEST_F(ZombieShootingTest, TheSettingsPanelPausesStoresItsValuesAndShowsTheCooldown) {
    Run(2.2);
    Press("ButtonZombieSettings");
    EXPECT_TRUE(CustomSettingsZS::Pause());
    auto* view = World().Find("CooldownView")->GetComponent<engine::Text>();
    EXPECT_EQ(view->GetText(), "Shot cooldown: 0.08 s");
    // The row's name in front tells apart buttons that share a name. From the defaults, the four
    // presses take the quantity from 1 to 2, the cooldown from 0.08 to 0.09, the health from 6 to
    // 5 and the style from 0 to 1.
    Press("Quantity/ButtonNext");
    Press("Cooldown/ButtonNext");
    Press("ZombieHealth/ButtonPrevious");
    Press("Style/ButtonNext");
    EXPECT_EQ(CustomSettingsZS::QuantityPerSecondZombie(), 2);
    EXPECT_NEAR(CustomSettingsZS::Cooldown(), 0.09f, 1e-5f);
    EXPECT_EQ(CustomSettingsZS::ZombieHealth(), 5);
    EXPECT_EQ(CustomSettingsZS::Style(), 1);
    EXPECT_EQ(view->GetText(), "Shot cooldown: 0.09 s");
    // Read before the panel is closed, so the values must be stored by the presses and not by
    // ButtonClose.
    auto& prefs = engine::Prefs::Get();
    EXPECT_EQ(prefs.GetInt("QuantityPerSecondZombie"), 2);
    EXPECT_EQ(prefs.GetInt("ZombieHealth"), 5);
    EXPECT_EQ(prefs.GetInt("Style"), 1);
    EXPECT_NEAR(prefs.GetFloat("Cooldown"), 0.09f, 1e-5f);
    Press("ButtonClose");
    EXPECT_FALSE(CustomSettingsZS::Pause());
}

// The round's pause panel lets the player out: Home leaves for the home screen, keeping the gold shot so
// far, and the round's pause does not follow the player there.
TEST_F(ZombieShootingTest, ThePausedRoundsHomeButtonLeavesForTheHomeScreenKeepingTheGold) {
    Run(2.2);
    // Sets a known amount by hand in place of shooting for it, so the check at the end can be
    // exact.
    GameMaster::Instance()->GetProfile().Set(ProfileVariableType::Gold, 75);
    Press("ButtonZombieSettings");
    ASSERT_TRUE(CustomSettingsZS::Pause());
    Press("ButtonHome");
    Run(2.0);
    EXPECT_EQ(World().ActiveSceneName(), "Home");
    EXPECT_FALSE(CustomSettingsZS::Pause());
    EXPECT_EQ(Gold(), 75);
}

TEST_F(ZombieShootingTest, ContinuingEndsTheMiniGamePhaseAndGoesOnWithTheMetaLoop) {
    using Phase = GamePhase::PhaseType;
    Profile& profile = GameMaster::Instance()->GetProfile();
    GamePhase phase = GamePhase::Get(profile);
    phase.SetPhase(Phase::MiniGame);
    // SetPhase works on the local object, so the phase must be saved to the profile before
    // ContinuePhase is called.
    phase.Save(profile);
    Run(0.1);
    Find<ZombieShootingGameManager>()->ContinuePhase();
    Run(3.0);
    EXPECT_NE(GamePhase::Get(profile).Current, Phase::MiniGame) << "the round counts as the mini game";
    EXPECT_EQ(Find<ZombieShootingGameManager>(), nullptr) << "the meta loop went on to another scene";
}

// The next round of the same run: the settings live on across the load, so the round itself must put back
// the pause, the zombies' health, the cooldown and the tally; the sky's style chosen stays.
TEST_F(ZombieShootingTest, ARoundLeftPausedDoesNotStartTheNextOnePaused) {
    // Lets the first round finish its own start-up, so that it can't be what resets the values set
    // below.
    Run(0.2);
    CustomSettingsZS::SetPause(true);
    CustomSettingsZS::ZombieHealth() = 2;
    CustomSettingsZS::Cooldown() = 0.2f;
    CustomSettingsZS::Style() = 1;
    ZombieZS::GoldThisRound() = 120;
    ZombieZS::KillsThisRound() = 2;
    // Loads the scene again in the same world, so the static values carry over, and those expected
    // at their defaults below must be put back by the new round.
    ASSERT_TRUE(World().LoadSceneNow("ZombieShooting"));
    Run(0.2);
    EXPECT_FALSE(CustomSettingsZS::Pause());
    EXPECT_EQ(CustomSettingsZS::ZombieHealth(), 6);
    EXPECT_NEAR(CustomSettingsZS::Cooldown(), 0.08f, 1e-6f);
    EXPECT_EQ(ZombieZS::GoldThisRound(), 0);
    EXPECT_EQ(ZombieZS::KillsThisRound(), 0);
    EXPECT_EQ(CustomSettingsZS::Style(), 1);
}

}  // namespace
}  // namespace game
