#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Rigidbody3D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/BonusTickets.h"
#include "game/core/SceneManager.h"
#include "game/level/LevelReplay.h"
#include "game/modes/monsterflight/LevelMasterMegaMonsters.h"
#include "game/modes/monsterflight/MM_Accelerator.h"
#include "game/modes/monsterflight/MM_Arrow.h"
#include "game/modes/monsterflight/MM_ArrowFlyImprovement.h"
#include "game/modes/monsterflight/MM_Bow.h"
#include "game/modes/monsterflight/MM_Camera.h"
#include "game/modes/monsterflight/MM_Chunk.h"
#include "game/modes/monsterflight/MM_DistanceCounter.h"
#include "game/modes/monsterflight/MM_EndlessWorld.h"
#include "game/modes/monsterflight/MM_LocationManager.h"
#include "game/modes/monsterflight/MM_Monster.h"
#include "game/modes/monsterflight/MM_SpeedLine.h"
#include "game/modes/monsterflight/MM_SpeedLineSpawner.h"
#include "game/services/TimeManager.h"
#include "game/ui/LevelHomeUi.h"
#include "tests/game/FlowTestSupport.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using Kind = engine::InputAction::Kind;
using Step = MM_Arrow::FlyingStep;

// Where a finger rests to pull the bow: on the touch area, above the upgrade buttons.
const engine::Vector2 kHold{640.f, 500.f};

// The monster flight loaded headless as the game runs it, with a finger that pulls, lets go and dives.
class MonsterFlightTest : public ::testing::Test {
protected:
    void SetUp() override { Load(); }
    // A new run of the game: a new world.
    void Load() {
        play = std::make_unique<LevelReplay>("MegaMonsters", data.Path(), std::vector<engine::InputAction>{});
        ASSERT_TRUE(play->Loaded());
        Run(0.1);
    }
    // The next attempt of the same run.
    void Reload() {
        ASSERT_TRUE(World().LoadSceneNow("MegaMonsters"));
        Run(0.1);
    }
    engine::World& World() { return play->World(); }
    template <class T>
    T* Find() {
        return World().FindObjectOfType<T>();
    }
    MM_Bow* Bow() { return Find<MM_Bow>(); }
    MM_Arrow* Flying() { return Bow() ? Bow()->CurrentArrowReleased.Get() : nullptr; }
    void Pointer(Kind kind, engine::Vector2 screen) {
        World().GetSystem<engine::InputSystem>().Push({0.0, kind, false, screen, ""});
        play->Step();
    }
    void Run(double seconds) {
        for (int i = 0, n = int(std::lround(seconds * LevelReplay::Fps)); i < n; ++i)
            play->Step();
    }
    template <class F>
    bool RunUntil(F&& done, double seconds) {
        for (int i = 0, n = int(std::lround(seconds * LevelReplay::Fps)); i < n; ++i) {
            if (done()) return true;
            play->Step();
        }
        return done();
    }
    // Touch the bow, hold (moving by drag pixels), let go.
    void Shoot(float drag = 0.f) {
        Pointer(Kind::PointerDown, kHold);
        Run(0.2);
        Pointer(Kind::PointerMove, {kHold.x, kHold.y - drag});
        Run(0.2);
        Pointer(Kind::PointerUp, {kHold.x, kHold.y - drag});
    }
    void Upgrade(const char* button, int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(testing::Press(World(), button)) << button;
            Run(0.5);
        }
    }
    std::string Text(const std::string& path) {
        auto* go = testing::FindPath(World(), path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "";
    }
    bool Active(const std::string& path) {
        auto* go = testing::FindPath(World(), path);
        return go && go->ActiveInHierarchy();
    }

    testing::TempFolder data;
    std::unique_ptr<LevelReplay> play;
};

TEST_F(MonsterFlightTest, APullDraggedAllTheWayOffLeavesTheArrowLoaded) {
    MM_Arrow* loaded = Bow()->CurrentArrow.Get();
    ASSERT_NE(loaded, nullptr);
    Shoot(420.f);  // far enough from where the finger landed that the pull is gone
    Run(0.5);
    EXPECT_EQ(Bow()->CurrentArrow.Get(), loaded);
    EXPECT_EQ(Flying(), nullptr);
    EXPECT_EQ(loaded->Step, Step::Static);
    // Held still, the same finger shoots at full pull.
    Shoot();
    EXPECT_FLOAT_EQ(Bow()->Tension, 1.f);
    EXPECT_EQ(Flying(), loaded);
    EXPECT_EQ(Bow()->CurrentArrow.Get(), nullptr);
    EXPECT_EQ(loaded->Step, Step::Ascent);
}

// The launch strength picks the trail and, above 2.5 exactly, the space episode.
TEST_F(MonsterFlightTest, TheLaunchStrengthPicksTheTrailAndTheSpaceEpisode) {
    struct Case {
        int powerLevel;
        float extra;
        bool wind, fire, space;
    } cases[] = {{0, 0.f, false, false, false},
                 {2, 0.f, true, false, false},
                 {4, 0.f, true, false, false},
                 {2, 0.6f, false, true, true}};
    for (const Case& c : cases) {
        engine::Prefs::Get().SetInt(MM_ArrowFlyImprovement::PowerKey, c.powerLevel);
        Reload();
        Bow()->AddPower(c.extra);
        float strength = Bow()->Power;
        Shoot();
        Run(0.1);
        MM_Arrow* arrow = Flying();
        ASSERT_NE(arrow, nullptr);
        SCOPED_TRACE(strength);
        EXPECT_EQ(arrow->gameObject().transform().Find("WindTail")->gameObject().ActiveSelf(), c.wind);
        EXPECT_EQ(arrow->gameObject().transform().Find("FireTail")->gameObject().ActiveSelf(), c.fire);
        Run(1.8);  // the camera's dip, then space
        auto* location = Find<MM_LocationManager>();
        EXPECT_EQ(location->Location == MM_LocationManager::Locations::Space, c.space);
        if (c.space) {
            // Slow motion at 5% of the flight's time scale, until the climb ends and the earth comes back.
            EXPECT_NEAR(engine::Time::TimeScale(), 0.05f * (Bow()->Speed + 1.f), 1e-4f);
            EXPECT_NEAR(engine::Time::FixedDeltaTime(), 0.02f * engine::Time::TimeScale(), 1e-6f);
            ASSERT_TRUE(
                RunUntil([&] { return location->Location == MM_LocationManager::Locations::Earth; }, 30));
            EXPECT_NEAR(engine::Time::TimeScale(), Bow()->Speed + 1.f, 1e-4f);
            EXPECT_LE(arrow->Velocity().y, 0.f);
        }
    }
}

TEST_F(MonsterFlightTest, ADiveAndItsReleaseRestoreTheSlumpAndTheTimeScaleAndTheSlumpIsCapped) {
    Upgrade("ButtonPower", 2);  // high enough that the dive starts well above the ground
    Shoot();
    MM_Arrow* arrow = Flying();
    ASSERT_TRUE(RunUntil([&] { return arrow->Step == Step::Slump; }, 5));
    float flightScale = engine::Time::TimeScale();
    EXPECT_NEAR(flightScale, Bow()->Speed + 1.f, 1e-5f);
    Run(0.1);
    engine::Vector3 before = arrow->Velocity();
    Pointer(Kind::PointerDown, kHold);
    EXPECT_EQ(arrow->Step, Step::Diving);
    EXPECT_NEAR(engine::Time::TimeScale(), flightScale * 1.5f, 1e-5f);
    Run(0.1);
    EXPECT_NEAR(arrow->Velocity().x, Bow()->FixVelocityDiving.x, 1e-3f);
    EXPECT_NEAR(arrow->Velocity().y, Bow()->FixVelocityDiving.y, 1e-3f);
    Pointer(Kind::PointerUp, kHold);
    EXPECT_EQ(arrow->Step, Step::Slump);
    EXPECT_NEAR(engine::Time::TimeScale(), flightScale, 1e-5f);
    EXPECT_NEAR(arrow->Velocity().x, before.x, 1e-3f);  // the slump's velocity from just before the dive
    EXPECT_NEAR(arrow->Velocity().y, before.y, 1e-3f);
    // However long it slumps, it never falls faster than the bow allows.
    float slowest = 0.f;
    RunUntil(
        [&] {
            if (arrow->Step == Step::Slump) slowest = std::min(slowest, arrow->Velocity().y);
            return !arrow->IsActive;
        },
        20);
    EXPECT_GE(slowest, Bow()->FixYvelocityAscent - 1e-3f);
    EXPECT_LT(slowest, Bow()->FixYvelocityAscent + 1.f);  // and it did reach the limit
}

TEST_F(MonsterFlightTest, OnceTheGroundIsNearPressesDiveNoMoreUntilAnAcceleratorGivesControlBack) {
    Shoot();
    MM_Arrow* arrow = Flying();
    ASSERT_TRUE(RunUntil([&] { return !Bow()->CanControllArrow; }, 20));
    ASSERT_TRUE(arrow->IsActive);
    Pointer(Kind::PointerDown, kHold);
    Run(0.1);
    EXPECT_EQ(arrow->Step, Step::Slump);
    Pointer(Kind::PointerUp, kHold);
    // An accelerator high up where the arrow flies (lifted clear of the ground first, so the probe does not
    // take control again at once).
    engine::Vector3 high = arrow->transform().Position() + engine::Vector3{0.f, 122.f, 0.f};
    arrow->transform().SetPosition(high);
    // MM_SHOT=FILE.png writes this moment's frame (the README's burst picture), the camera brought along.
    if (std::getenv("MM_SHOT"))
        MM_Camera::Instance()->transform().SetPosition(high + MM_Camera::Instance()->OffsetPosition);
    engine::GameObject* ring =
        engine::Instantiate(engine::Resources::Load("Game/Prefabs/MegaMonsters/Accelerator"), high);
    engine::Ref<engine::GameObject> alive = ring;
    Run(0.1);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(ring->GetComponent<MM_Accelerator>()->Exploded());
    EXPECT_FALSE(ring->transform().Find("Ring")->gameObject().ActiveSelf());  // burst
    // The burst pops up in the middle of the screen, in front of everything.
    engine::GameObject* burst = World().Find("Explosion");
    ASSERT_NE(burst, nullptr);
    auto& render = World().GetSystem<engine::RenderSystem>();
    render.Render();
    if (std::getenv("MM_SHOT")) render.SaveScreenshot(std::getenv("MM_SHOT"));
    engine::Color32 centre = render.GetGraphics().ReadPixel(640, 360);
    EXPECT_GT(centre.r, 240);
    EXPECT_GT(centre.g, 240);
    EXPECT_LT(centre.b, 240);  // its warm core, not the sky or a cloud
    EXPECT_TRUE(Bow()->CanControllArrow);
    EXPECT_EQ(arrow->Step, Step::Ascent);
    EXPECT_GT(arrow->Velocity().y, 0.f);
    ASSERT_TRUE(RunUntil([&] { return arrow->Step == Step::Slump; }, 5));
    Pointer(Kind::PointerDown, kHold);
    EXPECT_EQ(arrow->Step, Step::Diving);
}

TEST_F(MonsterFlightTest, SpeedLinesStreamPastWhileTheArrowFliesAndStopWhenItSticks) {
    auto* lines = Find<MM_SpeedLineSpawner>();
    Shoot();
    Run(2.0);  // the first line waits as long as at rest, then they come faster with the speed
    int shown = 0;
    for (auto* line : World().FindObjectsOfType<MM_SpeedLine>())
        shown += line->gameObject().ActiveInHierarchy();
    EXPECT_GT(lines->LineCount(), 2);
    EXPECT_GT(shown, 0);
    ASSERT_TRUE(RunUntil([&] { return !Flying()->IsActive; }, 30));
    Run(0.1);
    EXPECT_TRUE(World().FindObjectsOfType<MM_SpeedLine>().empty());  // every line hidden
}

TEST_F(MonsterFlightTest, UpgradesShowAtOnceAndTheNextAttemptStartsWithThem) {
    EXPECT_EQ(Text("Ui/Buttons/ButtonPower/Face/Text"), "POWER 1");
    float power = Bow()->Power;
    Upgrade("ButtonPower", 1);
    EXPECT_EQ(Text("Ui/Buttons/ButtonPower/Face/Text"), "POWER 2");
    Upgrade("ButtonPower", 1);
    Upgrade("ButtonBounce", 1);
    EXPECT_EQ(Text("Ui/Buttons/ButtonPower/Face/Text"), "POWER 3");
    EXPECT_EQ(Text("Ui/Buttons/ButtonBounce/Face/Text"), "BOUNCE 2");
    EXPECT_EQ(Text("Ui/Buttons/ButtonSpeed/Face/Text"), "SPEED 1");
    EXPECT_NEAR(Bow()->Power, power + 0.5f, 1e-5f);
    EXPECT_EQ(engine::Prefs::Get().GetInt("MM_Power"), 2);
    EXPECT_EQ(engine::Prefs::Get().GetInt("MM_Bounce"), 1);
    Reload();  // the next attempt reads them back
    EXPECT_EQ(Text("Ui/Buttons/ButtonPower/Face/Text"), "POWER 3");
    EXPECT_NEAR(Bow()->Power, power + 0.5f, 1e-5f);
}

TEST_F(MonsterFlightTest, ChunkKindsComeInTheirOrderEachRepeatedAsOftenAsItSays) {
    std::vector<std::string> kinds;
    for (const auto& chunk : Find<MM_EndlessWorld>()->ActiveChunks())
        kinds.push_back(chunk->gameObject().Name);
    // Meadow and Village repeat once; Forest, Lake and Hills are used once each; the last goes on.
    std::vector<std::string> want = {"StartChunk",   "ChunkMeadow", "ChunkMeadow",
                                     "ChunkForest",  "ChunkLake",   "ChunkVillage",
                                     "ChunkVillage", "ChunkHills",  "ChunkForest"};
    while (want.size() < kinds.size())
        want.push_back("ChunkCountry");
    EXPECT_EQ(kinds, want);
    // Flown over, chunks left behind go and new ones join at the far end: the count holds.
    size_t count = kinds.size();
    Upgrade("ButtonPower", 4);
    Shoot();
    ASSERT_TRUE(RunUntil([&] { return Flying() && Flying()->transform().Position().x > 1200.f; }, 30));
    EXPECT_EQ(Find<MM_EndlessWorld>()->ActiveChunks().size(), count);
    EXPECT_GT(Find<MM_EndlessWorld>()->ActiveChunks().front()->transform().Position().x, 500.f);
}

TEST_F(MonsterFlightTest, AMonsterHitStaysRedInTheNextAttemptButNotInANewRun) {
    auto red = [&] {
        auto* monster = testing::FindPath(World(), "Earth/Monsters/Monster1");
        auto* body = monster ? monster->GetComponentInChildren<engine::SpriteRenderer>() : nullptr;
        return body && body->GetColor() == engine::Color{1.f, 0.f, 0.f, 1.f};
    };
    EXPECT_FALSE(red());
    Shoot();
    MM_Arrow* arrow = Flying();
    // Into the monster it flies past.
    engine::Transform& monster = testing::FindPath(World(), "Earth/Monsters/Monster1")->transform();
    Run(0.1);
    arrow->transform().SetPosition(monster.Position() + engine::Vector3{0.f, 20.f, 0.f});
    Run(0.1);
    EXPECT_TRUE(red());
    EXPECT_EQ(MM_Monster::ShootingMonsters(), std::vector<std::string>{"Monster1"});
    EXPECT_TRUE(arrow->IsActive);                          // it flies on
    ASSERT_TRUE(RunUntil([&] { return !Flying(); }, 40));  // stuck, and the next attempt loaded
    Run(0.1);
    EXPECT_TRUE(red());
    play.reset();
    Load();
    EXPECT_FALSE(red());
}

TEST_F(MonsterFlightTest, TheArrowSticksOnceWobblesAndTheSceneReloads) {
    Shoot();
    MM_Arrow* arrow = Flying();
    engine::Ref<MM_Arrow> first = arrow;
    int hits = 0;
    auto sub = arrow->OnHitEvent.Subscribe([&](const engine::Collision3D&) { ++hits; });
    ASSERT_TRUE(RunUntil([&] { return !arrow->IsActive; }, 30));
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(arrow->Step, Step::Static);
    EXPECT_TRUE(arrow->Body()->IsKinematic());
    ASSERT_NE(arrow->transform().Parent(), nullptr);  // hangs under its tip
    float distance = Find<MM_DistanceCounter>()->Value();
    EXPECT_GT(distance, 100.f);
    Run(1.0);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(Find<MM_DistanceCounter>()->Value(), distance);  // stopped with the arrow
    ASSERT_TRUE(RunUntil([&] { return !first; }, 10));
    Run(0.1);
    EXPECT_NE(Bow()->CurrentArrow.Get(), nullptr);
    EXPECT_EQ(Text("Ui/Distance/Text"), "0M");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
}

TEST_F(MonsterFlightTest, TheTimeManagerLeavesTheFlightsTimeScaleAloneAndGetsItBack) {
    TimeManager* time = TimeManager::Instance();
    ASSERT_NE(time, nullptr);
    Reload();
    EXPECT_TRUE(time->HandedOver());
    Shoot();
    Run(0.5);
    EXPECT_NEAR(engine::Time::TimeScale(), Bow()->Speed + 1.f, 1e-5f);
    World().LoadScene("Initial");
    Run(0.1);
    EXPECT_FALSE(time->HandedOver());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
}

// From the home screen to the flight and back, as a player goes.
class MonsterFlightFlowTest : public testing::FlowTest {};

TEST_F(MonsterFlightFlowTest, TheHomeButtonLeadsToTheFlightWhichCountsSticksRestartsAndGoesHome) {
    StandardCatalogue();
    ASSERT_TRUE(world.LoadSceneNow("B"));
    SceneManager::Instance()->LoadScene("Home");
    world.RunSeconds(1.5f);
    ASSERT_EQ(world.ActiveSceneName(), "Home");
    BonusTickets::Earn(1);  // a group won: the flight costs a ticket like the zombie round
    ASSERT_TRUE(testing::Press(world, "ButtonMonsters"));
    world.RunSeconds(1.5f);
    ASSERT_EQ(world.ActiveSceneName(), LevelHomeUi::MonstersScene);
    EXPECT_EQ(BonusTickets::Count(), 0) << "spent on the way in";
    auto& input = world.GetSystem<engine::InputSystem>();
    input.Push({0.0, Kind::PointerDown, false, kHold, ""});
    world.RunSeconds(0.3f);
    input.Push({0.0, Kind::PointerUp, false, kHold, ""});
    world.RunSeconds(1.f);
    auto* distance = testing::FindPath(world, "Ui/Distance/Text")->GetComponent<engine::Text>();
    EXPECT_NE(distance->GetText(), "0M");
    MM_Bow* bow = world.FindObjectOfType<MM_Bow>();
    engine::Ref<MM_Arrow> arrow = bow->CurrentArrowReleased;
    ASSERT_TRUE(arrow);
    for (int i = 0; i < 60 * 40 && arrow; ++i)
        world.Step(1.f / 60.f);
    EXPECT_FALSE(arrow);  // stuck, wobbled, and the scene came again
    world.RunSeconds(0.2f);
    EXPECT_EQ(world.ActiveSceneName(), LevelHomeUi::MonstersScene);
    EXPECT_NE(world.FindObjectOfType<MM_Bow>()->CurrentArrow.Get(), nullptr);
    ASSERT_TRUE(testing::Press(world, "ButtonHome"));
    world.RunSeconds(1.5f);
    EXPECT_EQ(world.ActiveSceneName(), "Home");
}

}  // namespace
}  // namespace game
