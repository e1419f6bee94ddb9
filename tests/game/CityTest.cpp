/*
 * Checks the city scene headless: arrival, standing and previewed buildings, walking citizens, the
 * camera rig, drags and taps, the football game and the ways out of the scene. A test first writes
 * save files, then loads the scene, so the game picks the state up as it would on a real start.
 * After that it acts through the level master, the camera controller or pushed pointer events, and
 * lets world time pass before it reads the result. The order matters: saves and replacement
 * records go in before the scene loads, and the fixture's two scene pointers are null until then.
 * Motion, sounds and removals are judged after stepped frames, not after real time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/city/BuildPlace.h"
#include "game/city/Building.h"
#include "game/city/Citizen.h"
#include "game/city/CityCameraController.h"
#include "game/city/CivilianBehaviourFootballController.h"
#include "game/city/LevelMasterCity.h"
#include "game/city/MapDragHandler.h"
#include "game/city/WayPointController.h"
#include "game/core/GameMaster.h"
#include "game/core/SceneManager.h"
#include "game/core/data/Buildings.h"
#include "game/core/data/DataBase.h"
#include "tests/game/FlowTestSupport.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::FlowTest;
using testing::ReadText;
using testing::WriteText;
using Phase = GamePhase::PhaseType;

// Length of one simulated frame in seconds. Single steps use it, so 60 of them make one second of
// game time.
constexpr float kFrame = 1.f / 60.f;

// The real city scene, played headless from saves written before the game reads them.
class CityTest : public FlowTest {
protected:
    // The sound list is reached through a global accessor, so it is emptied here; otherwise sounds
    // from an earlier test in the same process could add to the counts that Played returns.
    CityTest() {
        StandardCatalogue();
        engine::Audio::System().ClearPlayed();
    }

    void Save(const std::string& key, const std::string& json) { WriteText(SavePath(key), json); }
    // Builds the stored kid list in the order given, with no escaping, so ids must be plain text.
    // For example {"Eur", 1} becomes {"Place":1,"Id":"Eur","Seen":false}. Place -1 stands for a
    // kid who lives nowhere.
    void Kids(const std::vector<std::pair<std::string, int>>& kids) {
        std::string json;
        for (const auto& [id, place] : kids)
            json += std::string(json.empty() ? "" : ",") + R"({"Place":)" + std::to_string(place) +
                    R"(,"Id":")" + id + R"(","Seen":false})";
        // The list is stored under the key "Kinds"; another spelling would leave the city without
        // kids.
        Save("Kinds", "[" + json + "]");
    }
    // A building list of this test's own in place of the shipped one.
    void Records(const std::string& list) {
        // Takes the inner part of the JSON array, without brackets, and must run before the scene
        // reads the records.
        std::string data = content.Path() + "/Resources/Data/Buildings.json";
        // Removing the entry first makes the write create a new file. If the path were a link,
        // writing straight to it would change the link's target instead.
        fs::remove(data);
        WriteText(data, R"({"_buildingList":[)" + list + "]}");
    }

    // Loads the scene and fills the two pointers that the helpers and tests use, so it runs before
    // them. No frame is stepped here on purpose: the first-visit test looks at the camera's
    // opening position. The function must return void, because the ASSERT macros leave it without
    // a value.
    void Enter() {
        ASSERT_TRUE(world.LoadSceneNow("City"));
        master = LevelMasterCity::Instance();
        ASSERT_TRUE(master);
        camera = master->CameraController();
        ASSERT_TRUE(camera && camera->Rig());
    }

    // Looks a record up in the loaded data rather than building one, so the tests pass the city
    // the same records that its saves refer to. Tests call it after Enter.
    const data::Building& Record(const std::string& id) {
        const auto* buildings = GameMaster::Instance()->Data()->LoadData<data::Buildings>();
        const data::Building* b = buildings->GetBuilding(id);
        EXPECT_TRUE(b) << id;
        return *b;
    }
    // The index of the one active model variant of the building on place n; -1 for none or several.
    int ShownVariant(int n) {
        // The place itself must exist, since only its building is checked for null.
        Building* b = master->FindPlace(n)->GetBuilding();
        if (!b) return -1;
        // Keeps -1 until an active child turns up, and a second active child ends the search.
        // Active flags off, off, on, off give 2; on, off, on, off give -1.
        int shown = -1;
        for (int i = 0; i < b->transform().ChildCount(); ++i)
            if (b->transform().GetChild(i)->gameObject().ActiveSelf()) {
                if (shown != -1) return -1;
                shown = i;
            }
        return shown;
    }
    // Counts how often a sound was played since the fixture was built. The name is given without
    // its folder, and each match adds 1 because the comparison yields a bool.
    int Played(const std::string& sound) {
        int n = 0;
        for (const auto& s : engine::Audio::System().Played())
            n += s.name == "Game/Audio/" + sound;
        return n;
    }
    // Leaves out list entries that no longer refer to a citizen. The result holds plain pointers,
    // so it must be fetched again once a citizen has been replaced.
    std::vector<Citizen*> Citizens() {
        std::vector<Citizen*> out;
        for (const auto& c : master->Citizens())
            if (c) out.push_back(c.Get());
        return out;
    }
    // Keeps the order of the master's list, which the tests compare too: a kid who is settled
    // again moves to the end.
    std::vector<std::string> CitizenIds() {
        std::vector<std::string> ids;
        for (Citizen* c : Citizens())
            ids.push_back(c->Id);
        return ids;
    }

    // The pointer through the input system, in screen pixels.
    void Pointer(engine::InputAction::Kind kind, engine::Vector2 at) {
        // One event is pushed per frame, so a press and its release never fall into the same step,
        // and the time between them can be counted in frames.
        world.GetSystem<engine::InputSystem>().Push({0.0, kind, false, at, ""});
        world.Step(kFrame);
    }
    // Moves in equal parts: from y 300 to y 420 in 30 frames is 4 pixels a frame, with the first
    // move at 304 and the last at exactly 420. Press and release take a frame each, so such a drag
    // lasts 32 frames, a little over half a second.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
        using K = engine::InputAction::Kind;
        Pointer(K::PointerDown, from);
        for (int i = 1; i <= frames; ++i)
            Pointer(K::PointerMove, from + (to - from) * (float(i) / float(frames)));
        Pointer(K::PointerUp, to);
    }

    // The walking tests need no interface (it only costs time under the sanitizers).
    void HideInterface() {
        for (auto* root : world.RootObjects())
            if (root->Name == "CityUi") root->SetActive(false);
    }

    // Set by Enter and belonging to the loaded scene, so both are of use only while that scene is
    // the active one.
    LevelMasterCity* master = nullptr;
    CityCameraController* camera = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// Arrival

TEST_F(CityTest, TheFirstVisitOpensWithAZoomFromFarOut) {
    // No "EnteredCity" is saved beforehand, which is what makes this a first visit. Loading the
    // scene stores the flag before any frame has run.
    Enter();
    EXPECT_EQ(ReadText(SavePath("EnteredCity")), "true");
    EXPECT_NEAR(camera->Rig()->Inner().z, -130.f, 1e-3f);
    EXPECT_FALSE(camera->IsZoomed);
    // The zoom plays over time, so the rig is compared with its resting position only after the
    // flight, and with a wider tolerance than on a later visit.
    world.RunSeconds(1.5f);
    EXPECT_NEAR(engine::Vector3::Distance(camera->Rig()->Inner(), camera->ZoomOutPosition()), 0.f, 0.1f);
}

TEST_F(CityTest, LaterVisitsStartWhereTheCameraStands) {
    // With the flag stored there is no opening flight. Other tests write it for the same reason:
    // their camera checks need a rig that is already at rest.
    Save("EnteredCity", "true");
    Enter();
    EXPECT_NEAR(engine::Vector3::Distance(camera->Rig()->Inner(), camera->ZoomOutPosition()), 0.f, 1e-3f);
}

// ---------------------------------------------------------------------------------------------------------
// Buildings

TEST_F(CityTest, StoredBuildingsStandAgainAndTheFirstOfAPlaceWins) {
    // Two entries share place 1 and the later one is passed over, although its level is lower. The
    // third has no record and must not stop the fourth from being raised.
    Save("Buildings", R"(["Building1_2","Building1_1","NoSuchBuilding","Building5_3"])");
    Enter();
    ASSERT_TRUE(master->FindPlace(1)->GetBuilding());
    EXPECT_EQ(master->FindPlace(1)->GetBuilding()->Data()->Id(), "Building1_2");
    EXPECT_EQ(master->FindPlace(5)->GetBuilding()->Data()->Id(), "Building5_3");
    for (int n : {2, 3, 4, 6})
        EXPECT_FALSE(master->FindPlace(n)->GetBuilding()) << n;
    EXPECT_TRUE(master->IsBusy(1));
    EXPECT_FALSE(master->IsBusy(2));
    // Raising from the saves writes nothing, and the unknown id stays.
    EXPECT_EQ(ReadText(SavePath("Buildings")),
              R"(["Building1_2","Building1_1","NoSuchBuilding","Building5_3"])");
    // Buildings raised from the saves appear silently; the sound belongs to previews and new
    // builds.
    EXPECT_EQ(Played("BuildAppear"), 0);
}

TEST_F(CityTest, TheModelShowsTheVariantOfTheRecordsLevel) {
    // The models have four children; a level outside 1..3 shows child 0.
    struct Case {
        const char* id;
        int level;
        int shown;
    };
    const Case cases[] = {{"L0", 0, 0}, {"L1", 1, 1}, {"L2", 2, 2}, {"L3", 3, 3}, {"L4", 4, 0}, {"L9", 9, 0}};
    std::string list, ids;
    int place = 1;
    for (const Case& c : cases) {
        // Each record gets a place of its own, because of several buildings on one place only the
        // first would stand. They share one model, so only the level can change the variant shown.
        list += std::string(list.empty() ? "" : ",") + R"({"_id":")" + c.id + R"(","_place":)" +
                std::to_string(place++) + R"(,"_level":)" + std::to_string(c.level) +
                R"(,"_prefabId":"Building1_1","_capacity":3})";
        ids += std::string(ids.empty() ? "" : ",") + "\"" + c.id + "\"";
    }
    Records(list);
    Save("Buildings", "[" + ids + "]");
    Enter();
    // Counts the places again from 1, in the order in which the records were written.
    place = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ShownVariant(place++), c.shown);
    }
}

TEST_F(CityTest, AMissingModelFallsBackToTheFirstBuilding) {
    // The record differs from its fallback model in place and level, so the checks can tell them
    // apart: the model's name comes from the first building, while the variant still follows the
    // record's level 2.
    Records(R"({"_id":"Odd","_place":2,"_level":2,"_prefabId":"NoModel"})");
    Save("Buildings", R"(["Odd"])");
    Enter();
    ASSERT_TRUE(master->FindPlace(2)->GetBuilding());
    EXPECT_EQ(master->FindPlace(2)->GetBuilding()->gameObject().Name, "Building1_1");
    EXPECT_EQ(ShownVariant(2), 2);
}

// Follows one place from preview to preview to empty to real building. A preview fills the place
// without making it busy, raises no build event and is replaced by the next one. A real building
// makes the place busy and cannot be replaced by a preview or by another build.
TEST_F(CityTest, APreviewGivesWayAndARealBuildingIsFinal) {
    Enter();
    BuildPlace* place = master->FindPlace(1);
    int built = 0;
    auto sub = place->OnBuildEvent.Subscribe([&] { ++built; });
    master->BuildFake(Record("Building1_1"));
    EXPECT_TRUE(place->GetBuilding() && place->IsFake());
    EXPECT_FALSE(master->IsBusy(1));
    master->BuildFake(Record("Building1_2"));
    // A frame passes before the children are counted, so that a removal carried out during the
    // frame has taken effect. Without the replaced preview exactly one child is left.
    world.Step(kFrame);
    EXPECT_EQ(place->GetBuilding()->Data()->Id(), "Building1_2");
    EXPECT_EQ(place->Container()->ChildCount(), 1);
    master->ClearFakes();
    world.Step(kFrame);
    EXPECT_FALSE(place->GetBuilding());
    EXPECT_FALSE(master->IsBusy(1));
    EXPECT_EQ(built, 0);
    // One sound for each of the two previews; clearing them adds none.
    EXPECT_EQ(Played("BuildAppear"), 2);

    master->BuildAndSaveStage(Record("Building1_1"));
    EXPECT_TRUE(master->IsBusy(1));
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Played("BuildAppear"), 3);
    EXPECT_EQ(ReadText(SavePath("Buildings")), R"(["Building1_1"])");
    // The squash and grow: flat at once, full height half a second later.
    EXPECT_NEAR(place->transform().LocalScale().y, 0.1f, 1e-4f);
    world.RunSeconds(0.6f);
    EXPECT_NEAR(place->transform().LocalScale().y, 1.f, 1e-3f);
    // The place is taken, so this build puts up no model and raises no event, yet its id goes into
    // the stored list.
    master->Build(Record("Building1_3"), true);
    master->BuildFake(Record("Building1_2"));
    EXPECT_EQ(place->GetBuilding()->Data()->Id(), "Building1_1");
    EXPECT_EQ(built, 1);
    // The record is still noted (once), though nothing new stands.
    master->Build(Record("Building1_3"), true);
    EXPECT_EQ(ReadText(SavePath("Buildings")), R"(["Building1_1","Building1_3"])");
}

TEST_F(CityTest, APreviewOfAPaidBuildingSparklesTwice) {
    struct Case {
        const char* id;
        int effects;
    };
    Enter();
    // Effects are found by name among the root objects, so they are counted apart from the
    // building, which hangs under its place.
    auto count = [&] {
        int n = 0;
        for (auto* root : world.RootObjects())
            n += root->Name == "BuildEffect" || root->Name == "BuildEffectSecond";
        return n;
    };
    // Both previews go to the same place. The free building has one effect, the paid one has the
    // second on top.
    for (Case c : {Case{"Building1_1", 1}, Case{"Building1_2", 2}}) {
        SCOPED_TRACE(c.id);
        world.RunSeconds(3.5f);  // earlier effects are gone
        EXPECT_EQ(count(), 0);
        master->BuildFake(Record(c.id));
        EXPECT_EQ(count(), c.effects);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Citizens

TEST_F(CityTest, EveryKidLivingInAStandingBuildingWalksAsOneCitizen) {
    Save("Buildings", R"(["Building1_1","Building2_1"])");
    // Three of the six become citizens. Cat's place 3 has no building, Cow lives nowhere and the
    // last id belongs to no couple.
    Kids({{"Eur", 1}, {"Afro", 1}, {"Dog", 2}, {"Cat", 3}, {"Cow", -1}, {"NoSuchCouple", 1}});
    Enter();
    EXPECT_EQ(CitizenIds(), (std::vector<std::string>{"Eur", "Afro", "Dog"}));
    // Settling a kid who already walks replaces its citizen.
    engine::Ref<Citizen> first = Citizens()[0];
    master->FindPlace(2)->GetBuilding()->Settle("Eur");
    world.Step(kFrame);
    EXPECT_FALSE(first);
    EXPECT_EQ(CitizenIds(), (std::vector<std::string>{"Afro", "Dog", "Eur"}));
    // Citizens appear near their building, small, with the kid's figure.
    Citizen* eur = Citizens().back();
    engine::Vector3 b = master->FindPlace(2)->transform().Position();
    engine::Vector3 p = eur->transform().Position();
    // Only the distance on the ground counts, so height is left out. The small addition allows for
    // rounding at the edge of the circle of radius 4.
    EXPECT_LE(std::hypot(p.x - b.x, p.z - b.z), 4.f + 1e-3f);
    EXPECT_NEAR(eur->transform().LocalScale().x, 0.3f, 1e-5f);
    ASSERT_TRUE(eur->Model());
    EXPECT_EQ(eur->Model()->Name, "BabyEur");
}

TEST_F(CityTest, AKidWithoutACoupleStillCountsAsSettled) {
    Save("Buildings", R"(["Building1_1"])");
    Enter();
    int settled = 0;
    Building* b = master->FindPlace(1)->GetBuilding();
    auto sub = b->OnSettleEvent.Subscribe([&] { ++settled; });
    size_t before = Citizens().size();
    // The event is raised even though no citizen comes of it, so a listener that waits for the
    // settling is not left hanging.
    b->Settle("NoSuchCouple");
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(Citizens().size(), before);
}

TEST_F(CityTest, CitizensWalkTheStreetsAndStopNowAndThen) {
    // A fixed seed makes the walks and stops the same on each run, which the count limits below
    // depend on.
    engine::Random::Seed(3);
    Save("EnteredCity", "true");
    Save("Buildings", R"(["Building1_1","Building2_1","Building4_1"])");
    Kids({{"Eur", 1}, {"Afro", 1}, {"Dog", 2}, {"Cat", 2}, {"Cow", 4}, {"Pig", 4}});
    Enter();
    HideInterface();
    std::vector<Citizen*> citizens = Citizens();
    ASSERT_EQ(citizens.size(), 6u);
    // Points reached are counted only if they belong to the street network, so a target outside it
    // does not help the count.
    const auto& network = master->WayPoints()->WayPoints();
    int reached = 0, stops = 0;
    std::vector<engine::Subscription> subs;
    for (Citizen* c : citizens)
        subs.push_back(c->Mover()->OnReachWayPointEvent.Subscribe(
            [&](WayPoint* p) { reached += std::find(network.begin(), network.end(), p) != network.end(); }));
    std::vector<double> cooldowns;
    // A stop is noticed by a changed cooldown value, so the starting values are kept for
    // comparison. Sampling happens once a second; two changes within the same second count as one
    // stop.
    for (Citizen* c : citizens)
        cooldowns.push_back(c->StopCoolDown());
    for (int s = 0; s < 60; ++s) {
        world.RunSeconds(1.f);
        for (size_t i = 0; i < citizens.size(); ++i)
            if (citizens[i]->StopCoolDown() != cooldowns[i]) {
                cooldowns[i] = citizens[i]->StopCoolDown();
                ++stops;
            }
    }
    // More than 100 points in 60 seconds for six citizens is about 17 each, which a citizen who
    // got stuck early would put at risk.
    EXPECT_GT(reached, 100);
    EXPECT_GT(stops, 0);
    for (Citizen* c : citizens) {
        engine::Vector3 p = c->transform().Position();
        // On the streets of the town.
        EXPECT_LT(std::abs(p.x), 30.f);
        EXPECT_GT(p.z, -15.f);
        EXPECT_LT(p.z, 19.f);
    }
}

TEST_F(CityTest, TwoCitizensWhoMeetStopTogether) {
    engine::Random::Seed(11);
    Save("EnteredCity", "true");
    Save("Buildings", R"(["Building1_1"])");
    Kids({{"Eur", 1}, {"Afro", 1}});
    Enter();
    HideInterface();
    std::vector<Citizen*> c = Citizens();
    ASSERT_EQ(c.size(), 2u);
    // The two ends of one street, walking towards each other.
    auto at = [&](float x, float z) -> WayPoint* {
        // Finds a way point by its ground position with a small tolerance, since world positions
        // are computed floats. It returns null if the street plan has no such point, and the test
        // then stops.
        for (WayPoint* p : master->WayPoints()->WayPoints())
            if (std::abs(p->transform().Position().x - x) < 0.01f &&
                std::abs(p->transform().Position().z - z) < 0.01f)
                return p;
        return nullptr;
    };
    WayPoint* a = at(-9.f, 2.f);
    WayPoint* b = at(9.f, 2.f);
    ASSERT_TRUE(a && b);
    int meetings = 0, chats = 0;
    // Whether a meeting becomes a chat is random, so one run proves little. Sixteen seeds give
    // enough meetings to check a rate and still repeat exactly.
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        engine::Random::Seed(seed);
        world.RunSeconds(12.f);  // most stops of before are over
        c[0]->transform().SetPosition(a->transform().Position());
        c[1]->transform().SetPosition(b->transform().Position());
        // Each one starts at one end and gets the other end as its target, so the two must pass
        // each other. The stop timers are set to 0 afterwards, so that no earlier stop holds them
        // back.
        c[0]->Mover()->Init(master, master->WayPoints(), b, false);
        c[1]->Mover()->Init(master, master->WayPoints(), a, false);
        c[0]->Mover()->StopUntil(0);
        c[1]->Mover()->StopUntil(0);
        bool met = false, free = false;
        // At most 360 frames, six seconds, to close a gap of 18 units; the loop ends in the frame
        // in which they meet.
        for (int i = 0; i < 60 * 6 && !met; ++i) {
            // Read before the step, because the meeting itself may put both into a stop. After the
            // loop it tells whether both were free going into the frame in which they met.
            free = c[0]->IsCanStop() && c[1]->IsCanStop();
            world.Step(kFrame);
            engine::Vector3 d = c[0]->transform().Position() - c[1]->transform().Position();
            met = std::hypot(d.x, d.z) < 1.02f;  // their triggers touch
        }
        ASSERT_TRUE(met);
        double now = engine::Time::GameTimePrecise();
        // A stop that still has more than 3.5 seconds to run is taken as a chat begun just now.
        // Both must agree: one chatting alone would be an error.
        bool first = c[0]->Mover()->StopTimer() > now + 3.5, second = c[1]->Mover()->StopTimer() > now + 3.5;
        EXPECT_EQ(first, second);
        // One who is still busy from a stop a little earlier walks on, and so does the other.
        if (!free) {
            EXPECT_FALSE(first);
            continue;
        }
        ++meetings;
        chats += first;
    }
    // About nine meetings of two free citizens in ten end in a chat.
    ASSERT_GE(meetings, 6);
    // At least six chats in ten, in whole numbers: with 10 meetings 6 chats are needed, and with
    // the smallest allowed 6 meetings 4 are, since 30 is below 36 and 40 is not. The limit lies
    // well under the expected rate to leave room for chance.
    EXPECT_GE(chats * 10, meetings * 6);
    EXPECT_LE(chats, meetings);
}

// ---------------------------------------------------------------------------------------------------------
// The camera

TEST_F(CityTest, PanTargetsStopAtTheBoundsInXAndZOnly) {
    Save("EnteredCity", "true");
    Enter();
    struct Case {
        engine::Vector3 asked, expected;
    };
    engine::Vector3 lo = camera->MinPosition(), hi = camera->MaxPosition();
    // The first two cases leave the bounds at opposite corners, with heights that must come
    // through unchanged. The third lies inside and is kept as asked.
    for (Case c : {Case{{1000, 5, -1000}, {hi.x, 5, lo.z}}, Case{{-1000, -7, 1000}, {lo.x, -7, hi.z}},
                   Case{{1, 2, 3}, {1, 2, 3}}}) {
        // Both ways of panning must clamp alike, so each case runs through the two of them.
        for (bool inertia : {false, true}) {
            if (inertia)
                camera->MoveInertia(c.asked, false);
            else
                camera->Move(c.asked, false);
            EXPECT_NEAR(camera->MovePosition.x, c.expected.x, 1e-4f);
            EXPECT_NEAR(camera->MovePosition.y, c.expected.y, 1e-4f);
            EXPECT_NEAR(camera->MovePosition.z, c.expected.z, 1e-4f);
        }
    }
    // The target changes at once but the rig follows over time. The last target asked for had x 1,
    // so that is where it comes to rest.
    world.RunSeconds(3.f);
    EXPECT_NEAR(camera->Rig()->Outer().x, 1.f, 0.01f);
}

TEST_F(CityTest, ZoomingTwiceChangesNothingAndALockedRigObeysOnlyForcedMoves) {
    Save("EnteredCity", "true");
    Enter();
    // The camera is already out, so this must leave both the state and the target as they are. The
    // master's Zoom, in contrast, switches between in and out on each call.
    camera->ZoomOut(false);
    EXPECT_FALSE(camera->IsZoomed);
    EXPECT_EQ(camera->ZoomPosition.z, camera->ZoomOutPosition().z);
    master->Zoom();
    EXPECT_TRUE(camera->IsZoomed);
    EXPECT_EQ(camera->ZoomPosition.z, camera->ZoomInPosition().z);
    camera->ZoomIn(false);
    EXPECT_EQ(camera->ZoomPosition.z, camera->ZoomInPosition().z);
    master->Zoom();
    EXPECT_FALSE(camera->IsZoomed);

    // From here on the last argument decides: a move or zoom passing false is ignored, one passing
    // true goes through despite the lock.
    master->DisableCamera(true);
    engine::Vector3 before = camera->MovePosition;
    camera->Move({5, 0, 5}, false);
    camera->ZoomIn(false);
    master->Zoom();
    EXPECT_EQ(camera->MovePosition.x, before.x);
    EXPECT_FALSE(camera->IsZoomed);
    camera->Move({5, 0, 5}, true);
    camera->ZoomIn(true);
    EXPECT_EQ(camera->MovePosition.x, 5.f);
    EXPECT_TRUE(camera->IsZoomed);
}

TEST_F(CityTest, SelectingAPlaceFliesThereAndTellsOnceOnArrival) {
    Save("EnteredCity", "true");
    Enter();
    int first = 0, second = 0;
    master->SelectBuildPlace(3, [&] { ++first; });
    // A second listener is added straight to the camera's list beside the callback handed to the
    // selection. Both must be called on the same arrival.
    camera->OnMovePlaceDoneEvent.push_back([&] { ++second; });
    EXPECT_TRUE(camera->IsDisabled);
    EXPECT_TRUE(master->FindPlace(3)->IsSelected());
    world.Step(kFrame);
    EXPECT_EQ(first, 0);
    world.RunSeconds(2.f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    engine::Vector3 target = master->FindPlace(3)->transform().Position();
    EXPECT_NEAR(camera->Rig()->Outer().x, target.x, 1e-3f);
    EXPECT_NEAR(camera->Rig()->Inner().z, camera->ZoomInPosition().z, 0.1f);
    // More time after the arrival shows that the callback is used up and not called on later
    // frames.
    world.RunSeconds(1.f);
    EXPECT_EQ(first, 1);
    // The record's way shows the preview on arrival instead of a callback.
    master->SelectBuildPlace(Record("Building4_2"), [&] { ++first; });
    // Choosing place 4 lets go of place 3 without a separate deselection.
    EXPECT_FALSE(master->FindPlace(3)->IsSelected());
    world.RunSeconds(2.f);
    EXPECT_EQ(first, 1);
    ASSERT_TRUE(master->FindPlace(4)->GetBuilding());
    EXPECT_TRUE(master->FindPlace(4)->IsFake());
    // Deselecting undoes the whole selection: the lock, the zoom and the mark on the place.
    master->DeSelectBuildPlace(4);
    EXPECT_FALSE(camera->IsDisabled);
    EXPECT_FALSE(camera->IsZoomed);
    EXPECT_FALSE(master->FindPlace(4)->IsSelected());
    // A place the city lacks leaves the camera locked until a deselection.
    master->SelectBuildPlace(42, [&] { ++first; });
    EXPECT_TRUE(camera->IsDisabled);
}

TEST_F(CityTest, ADragPansTheCityAndGlidesOnWhenLetGo) {
    Save("EnteredCity", "true");
    Enter();
    // Gives the rig time to settle, so that the movement measured next comes from the drag alone.
    world.RunSeconds(0.5f);
    engine::Vector3 start = camera->Rig()->Outer();
    // The finger goes up the screen: the ground under it follows, so the view moves towards the viewer.
    Drag({640, 300}, {640, 420}, 30);
    engine::Vector3 released = camera->Rig()->Outer();
    EXPECT_LT(released.z, start.z - 2.f);
    EXPECT_NEAR(released.x, start.x, 0.05f);
    world.RunSeconds(1.5f);
    EXPECT_LT(camera->Rig()->Outer().z, released.z - 0.1f);  // the glide

    // Sideways: the finger to the left takes the city with it, the view goes right.
    start = camera->Rig()->Outer();
    Drag({500, 360}, {300, 360}, 30);
    EXPECT_GT(camera->Rig()->Outer().x, start.x + 2.f);
}

TEST_F(CityTest, ALockedRigIgnoresDragsAndATapThenTellsTheMenu) {
    Save("EnteredCity", "true");
    Enter();
    auto* drag = engine::FindObjectOfType<MapDragHandler>();
    ASSERT_TRUE(drag);
    int taps = 0;
    auto sub = drag->OnClickEvent.Subscribe([&] { ++taps; });
    world.RunSeconds(0.5f);
    // A drag of the free rig is no tap.
    Drag({640, 300}, {640, 420}, 30);
    EXPECT_EQ(taps, 0);
    // Lets the glide of the free drag run out before the lock; otherwise the leftover motion would
    // look like a reaction to the second drag.
    world.RunSeconds(2.f);
    master->DisableCamera(true);
    engine::Vector3 start = camera->Rig()->Outer(), target = camera->MovePosition;
    Drag({640, 300}, {640, 420}, 30);
    world.RunSeconds(0.5f);
    EXPECT_EQ(camera->MovePosition.z, target.z);
    EXPECT_NEAR(engine::Vector3::Distance(camera->Rig()->Outer(), start), 0.f, 0.01f);
    // On a locked rig the press and release count as one tap, even though the finger moved 120
    // pixels between them.
    EXPECT_EQ(taps, 1);
}

TEST_F(CityTest, AQuickTapPressesTheButtonUnderTheFinger) {
    Save("EnteredCity", "true");
    Enter();
    auto* drag = engine::FindObjectOfType<MapDragHandler>();
    ASSERT_TRUE(drag);
    // A button of the city's canvas drawn under the drag layer: the layer takes the press, and the tap
    // reaches the button through it.
    engine::Transform* canvas = drag->transform().Parent();
    // Only the map layer stays of the interface, so that nothing else is under the finger.
    for (engine::Transform* child : canvas->Children())
        if (child != &drag->transform()) child->gameObject().SetActive(false);
    auto* button = engine::GameObject::Create("TestButton", canvas);
    // The first sibling is drawn first and so lies beneath the drag layer.
    button->transform().SetAsFirstSibling();
    auto* rect = button->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({200, 200});
    rect->SetAnchoredPosition({0, 0});
    button->AddComponent<engine::Image>();
    int clicks = 0;
    auto sub = button->AddComponent<engine::Button>()->OnClick.Subscribe([&] { ++clicks; });
    world.Step(kFrame);
    auto& ui = world.GetSystem<engine::UiSystem>();
    ui.UpdateLayout();
    // Makes sure the layer, not the button, is hit at this point. Without that check the click
    // below could reach the button directly and prove nothing about the layer passing it on.
    ASSERT_EQ(ui.Raycast({640, 360}), &drag->gameObject());

    using K = engine::InputAction::Kind;
    engine::Vector3 start = camera->Rig()->Outer();
    // Press and release come in two successive frames, short enough to count as a tap.
    Pointer(K::PointerDown, {640, 360});
    Pointer(K::PointerUp, {640, 360});
    EXPECT_EQ(clicks, 1);
    // A press held longer is a drag, even one that does not move: no press reaches the button.
    Pointer(K::PointerDown, {640, 360});
    world.RunSeconds(0.4f);
    Pointer(K::PointerUp, {640, 360});
    EXPECT_EQ(clicks, 1);
    // A tap beside the button presses nothing.
    Pointer(K::PointerDown, {100, 100});
    Pointer(K::PointerUp, {100, 100});
    EXPECT_EQ(clicks, 1);
    world.RunSeconds(0.5f);
    // Neither the taps nor the long, motionless press may have moved the view.
    EXPECT_NEAR(engine::Vector3::Distance(camera->Rig()->Outer(), start), 0.f, 0.05f);
}

// ---------------------------------------------------------------------------------------------------------
// Football

TEST_F(CityTest, TheFootballersPassTheBallAround) {
    Enter();
    auto* game = engine::FindObjectOfType<CivilianBehaviourFootballController>();
    ASSERT_TRUE(game);
    // The players and the first holder of the ball are checked only after a frame has run.
    world.Step(kFrame);
    ASSERT_EQ(game->Civilians.size(), 3u);
    ASSERT_TRUE(game->Selector());
    // Lists the successive holders, starting with the first. One look a second is enough, because
    // a hold lasts several seconds and no holder slips through between two looks.
    std::vector<Civilian*> holders{game->Selector()};
    for (int s = 0; s < 30; ++s) {
        world.RunSeconds(1.f);
        if (game->Selector() != holders.back()) holders.push_back(game->Selector());
    }
    // Five seconds a hold and a short flight: about five passes, never to oneself.
    EXPECT_GE(holders.size(), 5u);
    EXPECT_LE(holders.size(), 7u);
    for (size_t i = 1; i < holders.size(); ++i)
        EXPECT_NE(holders[i], holders[i - 1]);
}

TEST_F(CityTest, AFootballerAloneKeepsTheBall) {
    Enter();
    auto* game = engine::FindObjectOfType<CivilianBehaviourFootballController>();
    ASSERT_TRUE(game);
    world.Step(kFrame);
    // A copy, because Remove shortens the game's own list while the loop is still going through
    // the players.
    std::vector<Civilian*> players = game->Civilians;
    for (Civilian* c : players)
        if (c != game->Selector()) game->Remove(*c);
    ASSERT_EQ(game->Civilians.size(), 1u);
    Civilian* holder = game->Selector();
    // Longer than two holds of five seconds, so a pass would have been due if there were anyone to
    // pass to.
    world.RunSeconds(12.f);
    EXPECT_EQ(game->Selector(), holder);
    EXPECT_EQ(game->Ball()->transform().Parent(), &holder->transform());
}

// ---------------------------------------------------------------------------------------------------------
// Leaving

TEST_F(CityTest, LeavingDuringTheBuildingPhaseGoesOnWithTheLevels) {
    // Phase 3 is the building phase, and one stage is stored as completed. Together with the
    // building already standing, this is a visit that was part of the level sequence, not one from
    // the hub.
    Save("GamePhase", R"({"Current":3,"Prev":1,"Done":false})");
    Save("LastOpenStage", "1");
    Save("Buildings", R"(["Building1_1"])");
    Enter();
    // Level C of the first stage was won (the scene manager forgets the mark when it is created).
    GameMaster::Instance()->GetProfile().Set(ProfileVariableType::CurrentLevel, DtoLevelState{3, true});
    world.Step(kFrame);
    // Level number 3 is scene C, so leaving has to load scene D, and the stored phase has to turn
    // back to levels.
    master->Exit();
    world.RunSeconds(1.5f);
    EXPECT_EQ(world.ActiveSceneName(), "D");
    GamePhase phase = GameMaster::Instance()->GetProfile().Get<ProfileVariableType::GamePhase>();
    EXPECT_EQ(phase.Current, Phase::Level);
}

TEST_F(CityTest, TheHomeButtonMarksTheVisitFromTheHub) {
    Save("EnteredCity", "true");
    Save("CurrentLevel", R"({"LevelNumber":1,"IsComplete":false})");
    ASSERT_TRUE(world.LoadSceneNow("Home"));
    world.RunSeconds(1.f);
    // Being in the home scene is not enough; the mark is set by pressing the city button.
    EXPECT_FALSE(LevelMasterCity::CameFromHub());
    ASSERT_TRUE(testing::Press(world, "ButtonCity"));
    world.RunSeconds(1.5f);
    ASSERT_EQ(world.ActiveSceneName(), "City");
    EXPECT_TRUE(LevelMasterCity::CameFromHub());
    // Going back to the home scene clears the mark, so a later visit by another way is not taken
    // for one from the hub.
    SceneManager::Instance()->LoadScene("Home");
    world.RunSeconds(1.5f);
    EXPECT_FALSE(LevelMasterCity::CameFromHub());
}

}  // namespace
}  // namespace game
