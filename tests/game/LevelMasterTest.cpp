/*
 * Plays tiny JSON level scenes in a real engine world and checks how the level controller judges,
 * announces, records and reports them. The fixture links the shipped content into a temporary
 * folder and replaces the catalogue and scenes with its own. Start writes a scene, opens a world
 * on it and hands back a Play, and RunToStart carries that past the start routine. The tests then
 * push the level on with shots, couples, pauses or direct endings, and read the controller, the
 * profile and the analytics file. State set between Start and RunToStart is what the first win or
 * loss check sees, so that order matters.
 */
#include "game/level/LevelMaster.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameMaster.h"
#include "game/core/LeaveSessionEventHelper.h"
#include "game/core/LevelStatistics.h"
#include "game/core/MiniGame.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/data/Couples.h"
#include "game/level/Arrow.h"
#include "game/level/Bow.h"
#include "game/level/Character.h"
#include "game/level/CharacterLookAtBase.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelClickHandler.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Result = LevelMaster::ResultType;

// Plain numbers, because they are written straight into the scene JSON as _type and _sex.
struct Who {
    int type;  // data::CharacterType
    int sex;   // data::SexType
};
// DogFemale is the one with another type, so pairing it with EurMale gives a couple of two kinds.
constexpr Who EurMale{0, 0}, EurFemale{0, 1}, EurHerm{0, 2}, DogFemale{3, 1};

// One level scene written to the test's own content and played in a world of its own with a fresh profile.
struct Play {
    // Declared before the world, so it is destroyed after it: the world still has its data folder
    // while it shuts down.
    testing::TempFolder data;
    std::unique_ptr<engine::World> world;
    // Not owned: it points into the loaded scene and must not be used once the world is gone.
    LevelMaster* master = nullptr;

    // The lookups here take no world argument, so they do not go through this Play's own world
    // member. The tests keep one Play alive at a time, which leaves no doubt about whose objects
    // are found.
    std::vector<Character*> Characters() const { return engine::FindObjectsOfType<Character>(); }
    Cupidon* Archer() const { return engine::FindObjectOfType<Cupidon>(); }
    Profile& GetProfile() const { return GameMaster::Instance()->GetProfile(); }
    // Reads the whole file again on each call, one event per line, so a test can compare the lines
    // before and after an action.
    std::vector<std::string> Analytics() const {
        std::vector<std::string> lines;
        std::istringstream in(testing::ReadText(data.Path() + "/analytics/events.jsonl"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

// Content that shares every shipped file except the scenes and the catalogue: stage 0 holds the tutorial
// T0 and the usual levels A and B, three arrows each. The kid template is the test's own.
class LevelMasterTest : public ::testing::Test {
protected:
    // Real folders with a link per file, not links to folders: a test can then replace one file
    // without reaching into the shipped tree. The iterator meets a folder before its contents, so
    // the folder exists when its files are linked. The Scenes folder is made too, but left empty
    // for the tests to fill.
    LevelMasterTest() {
        const fs::path shipped = HEARTBOW_CONTENT_DIR;
        for (const auto& e : fs::recursive_directory_iterator(shipped)) {
            fs::path own = fs::path(content.Path()) / fs::relative(e.path(), shipped);
            if (e.is_directory())
                fs::create_directories(own);
            else if (e.path().parent_path().filename() != "Scenes")
                fs::create_symlink(e.path(), own);
        }
        // T0 differs from A and B by Group 0 and Type 0. The couple test relies on this when it
        // expects no stage record and no pause before the next level.
        Write("Resources/Data/Levels.json", R"({"_stages": [{"Number": 0, "Levels": [
            {"Id": "T0", "Number": 0, "Stage": 0, "Group": 0, "Arrows": 3, "Type": 0},
            {"Id": "A", "Number": 1, "Stage": 0, "Group": 1, "Arrows": 3, "Type": 1},
            {"Id": "B", "Number": 2, "Stage": 0, "Group": 1, "Arrows": 3, "Type": 1}]}]})");
        // One sprite is enough, since the tests only ask whether a kid object was created and not
        // how it looks.
        Write("Resources/Game/Prefabs/Kid/3D/BabyEur.json",
              R"({"name": "BabyEur", "components": [{"type": "SpriteRenderer", "_shape": "Circle"}]})");
    }

    // Writes a file of this content only, never through a link to a shipped one.
    void Write(const std::string& path, const std::string& text) {
        // The path may be a link, and writing through it would overwrite the shipped file.
        // Removing it first drops only the link, and a path that does not exist yet is no error.
        fs::remove(content.Path() + "/" + path);
        testing::WriteText(content.Path() + "/" + path, text);
    }

    // A level scene: the controller, the characters in a row, and an archer with its bow unless noArcher.
    std::unique_ptr<Play> Start(const std::string& level, int required, const std::vector<Who>& who,
                                const std::string& masterFields = "", bool archer = true,
                                const std::string& extraObjects = "") {
        // The scene is pasted together as text, so masterFields and extraObjects must each begin
        // with a comma when they are not empty, as in , "_autoNext": true.
        std::string objects =
            R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
            {"name": "LevelMaster", "components": [{"type": "LevelMaster", "requireCouples": )" +
            std::to_string(required) + masterFields + "}]}";
        // Characters are named C0, C1 and so on, two units apart: the third one, C2, stands at x =
        // 4.
        for (size_t i = 0; i < who.size(); ++i)
            objects += R"(, {"name": "C)" + std::to_string(i) + R"(", "position": [)" +
                       std::to_string(2 * int(i)) +
                       R"(, 0, 0], "components": [{"type": "Character", "_type": )" +
                       std::to_string(who[i].type) + R"(, "_sex": )" + std::to_string(who[i].sex) + "}]}";
        // The archer stands left of the row, which begins at x = 0. Its limit of three arrows
        // matches the catalogue entries, and _bow finds the child by its path from the root.
        if (archer)
            objects += R"(, {"name": "Cupidon", "position": [-6, 0, 0],
                "components": [{"type": "Cupidon", "_bow": "Cupidon/Bow", "_arrowLimit": 3}],
                "children": [{"name": "Bow", "components": [{"type": "Bow"}]}]})";
        objects += extraObjects;
        Write("Scenes/" + level + ".json", R"({"objects": [)" + objects + "]}");
        // Each Play has a data folder of its own, so nothing saved by an earlier case in the same
        // loop carries over.
        auto play = std::make_unique<Play>();
        play->world = std::make_unique<engine::World>(testing::Options(play->data.Path(), content.Path()));
        // An EXPECT and not an ASSERT, because ASSERT returns without a value and cannot be used
        // in a function that returns one. No frame is run here, so the caller can still change the
        // level before it starts.
        EXPECT_TRUE(play->world->LoadSceneNow(level));
        play->master = LevelMaster::Instance();
        return play;
    }

    // Shared by each Play of one test, but new for each test, since gtest builds a fresh fixture
    // every time. A scene written twice under one name is simply replaced.
    testing::TempFolder content;
};

// Frames until play has started (the start routine needs two frames before its start event).
void RunToStart(Play& play) {
    // Four frames leave two to spare after the routine's own two. A delay set with SetDelayStart
    // would outlast them.
    play.world->RunFrames(4);
}

// Each row prepares the level before its first frame, lets it start and reads the verdict. An
// empty atStart means play goes on, and an empty afterArrowStops means that the second check is
// skipped.
TEST_F(LevelMasterTest, CheckDecidesWinAndLossByCouplesCharactersAndArrows) {
    constexpr auto none = std::nullopt;
    // The counts are applied in a fixed order: characters are created, then some fail, then some
    // fall in love, then the shots are fired.
    struct Case {
        const char* name;
        int required;
        int characters;
        int failed;
        int boxed;    // characters waiting inside a lucky box
        int waiting;  // in love and not yet together
        int shots;
        bool arrowFlying;
        std::optional<Result> atStart;
        std::optional<Result> afterArrowStops;
    };
    // A couple needs two living characters: two couples need four, so three alive lose. A hopeless
    // level is still not lost before the first shot, as the two rows with one alive show. At the
    // third and last arrow, two lovers can still meet and keep the level open, while a single one
    // has nobody left to come.
    const Case cases[] = {
        {"nothing required wins at once", 0, 0, 0, 0, 0, 0, false, Result::Win, none},
        {"two alive for one missing couple", 1, 2, 0, 0, 0, 0, false, none, none},
        {"one alive for one missing couple, before the first shot", 1, 2, 1, 0, 0, 0, false, none, none},
        {"one alive for one missing couple", 1, 2, 1, 0, 0, 1, false, Result::Loose, none},
        {"a boxed character counts alive", 1, 1, 0, 1, 0, 0, false, none, none},
        {"half a couple short", 2, 3, 0, 0, 0, 1, false, Result::Loose, none},
        {"last arrow still flying", 1, 2, 0, 0, 0, 3, true, none, Result::Loose},
        {"two lovers on their way at the last arrow", 1, 2, 0, 0, 2, 3, false, none, none},
        {"one lover waiting at the last arrow", 1, 2, 0, 0, 1, 3, false, Result::Loose, none},
        {"arrows left", 1, 2, 0, 0, 0, 2, false, none, none},
    };
    // The template that the lucky box hides. The box row places one character in the open, so the
    // couple is possible only if the hidden one counts too.
    Write("Resources/Test/Boxed.json", R"({"name": "Boxed", "components": [{"type": "Character"}]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string box;
        if (c.boxed > 0)
            box = R"(, {"name": "Box", "position": [4, 3, 0], "components": [{"type": "LuckyBox",
                "_hiddenObjectPrefabs": [)"
                  R"("Test/Boxed"]}]})";
        auto play = Start("A", c.required, std::vector<Who>(size_t(c.characters), EurMale), "", true, box);
        auto people = play->Characters();
        // The failed ones are taken from the front of the list and the lovers from just behind
        // them, so no character can be both dead and in love.
        for (int i = 0; i < c.failed; ++i)
            people[size_t(i)]->Death(true);
        for (int i = 0; i < c.waiting; ++i)
            people[size_t(c.failed + i)]->SetInLove(true);
        // The arrow exists in each row, but only a pushed one puts off the verdict: the row with
        // one waiting lover expects a loss at once although an idle arrow is in the scene.
        Arrow* arrow = engine::GameObject::Create("Arrow")->AddComponent<Arrow>();
        if (c.arrowFlying) arrow->Push({});  // in play for its whole life, far longer than the test
        Bow* bow = play->Archer()->GetBow();
        // Raising the bow's event stands in for a real shot. The archer must still be enabled
        // before each one, so with a limit of three it may stop only after the third.
        for (int i = 0; i < c.shots; ++i) {
            EXPECT_FALSE(play->Archer()->IsDisabled()) << "shot " << i;
            bow->OnFireEvent.Invoke();
        }
        EXPECT_EQ(play->Archer()->IsDisabled(), c.shots >= 3) << "the archer stops at the last arrow";
        RunToStart(*play);
        EXPECT_EQ(play->master->IsEnd, c.atStart.has_value());
        if (c.atStart) {
            EXPECT_EQ(play->master->Result, *c.atStart);
        }
        if (!c.afterArrowStops) continue;
        // The flag has to drop before the event is raised, because the event makes the level check
        // again and the check must find no arrow in flight. No frame runs in between, so the
        // verdict has to come within the call.
        arrow->IsActive = false;
        bow->OnDeactivateEvent.Invoke();
        EXPECT_TRUE(play->master->IsEnd);
        EXPECT_EQ(play->master->Result, *c.afterArrowStops);
    }
}

// Two characters can still make the one couple required, so play must simply go on. The start must
// also get by with no archer to be found.
TEST_F(LevelMasterTest, ALevelWithoutAnArcherHasNoArrowRule) {
    auto play = Start("A", 1, {EurMale, EurMale}, "", false);
    ASSERT_NE(play->master, nullptr);
    EXPECT_EQ(play->master->GetCupidon(), nullptr);
    RunToStart(*play);
    EXPECT_FALSE(play->master->IsEnd);
}

// A subject that is not a character, as a dummy target is.
class Dummy : public engine::Component, public ILoveSubject {
public:
    // The interface hands out a reference, so a real event must stand behind it, although the
    // dummy never raises it.
    engine::Event<Character*>& OnDeadEvent() override { return _dead; }
    engine::GameObject* Object() const override { return &gameObject(); }
    float Size() const override { return 0.5f; }
    engine::Vector3 Center() const override { return {}; }
    engine::Vector3 LowePosition() const override { return {}; }
    // Active, free and lovable by its own answers: nothing the dummy says gives a reason to refuse
    // it.
    bool IsActive() const override { return true; }
    void SetIsActive(bool) override {}
    bool IsCoupled() const override { return false; }
    void SetIsCoupled(bool) override {}
    bool InLove() const override { return false; }
    void SetInLove(bool) override {}
    bool NotLoveAble() const override { return false; }
    void SetNotLoveAble(bool) override {}
    void Death(bool) override {}
    void MakeCouple(float) override {}
    void Love(ILoveSubject*) override {}
    // Agrees to love anyone without calling the callback, so the refusal that
    // ADummyNeverMakesACouple expects cannot come from here.
    bool IsCanLove(ILoveSubject*, std::function<void()>) override { return true; }
    void PushOutBounds(engine::Vector3, float) override {}
    void Push(engine::Vector3, float) override {}
    void BreakLove() override {}
    void SetLoveHearts(engine::Transform*) override {}

private:
    engine::Event<Character*> _dead;
};

// A couple of two different kinds draws every free onlooker's eyes, except the everyday pair of Eur and Afr.
TEST_F(LevelMasterTest, OnlookersWatchAMixedCoupleButNotEurAndAfr) {
    struct Case {
        const char* a;
        const char* b;
        bool watched;
    };
    // One mixed pair that draws looks, the mixed pair that is the exception, and one pair of a
    // single kind that draws none.
    const Case cases[] = {{"CharacterCatMale", "CharacterDogFemale", true},
                          {"CharacterEurMale", "CharacterAfroFemale", false},
                          {"CharacterCatMale", "CharacterCatFemale", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " + " + c.b);
        // Places a shipped character template under a name of the test's choosing, so that the
        // characters can be fetched by name later.
        auto placed = [](const char* name, const std::string& templ, int x) {
            return R"({"template": "Game/Prefabs/Characters/)" + templ + R"(", "name": ")" + name +
                   R"(", "position": [)" + std::to_string(x) + R"(, 0, 0]})";
        };
        // Two couples are required, so the single couple made below does not complete the level.
        Write("Scenes/A.json", R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
            "components": [{"type": "Camera"}]},
            {"name": "LevelMaster", "components": [{"type": "LevelMaster", "requireCouples": 2}]}, )" +
                                   placed("A", c.a, -2) + ", " + placed("B", c.b, 0) + ", " +
                                   placed("Onlooker", "CharacterOrkMale", 5) + "]}");
        testing::TempFolder data;
        engine::World world(testing::Options(data.Path(), content.Path()));
        ASSERT_TRUE(world.LoadSceneNow("A"));
        world.RunFrames(2);
        auto get = [&](const char* name) { return world.Find(name)->GetComponent<Character>(); };
        ASSERT_TRUE(LevelMaster::Instance()->MakeCouple(get("A"), get("B")));
        // Read right after the couple is made, with no frame in between. A stands at x = -2 and
        // not at the origin, so looking at the couple cannot be mistaken for the zero vector that
        // means no target.
        engine::Vector3 target = get("Onlooker")->Look()->Target();
        if (c.watched)
            EXPECT_EQ(target, get("A")->transform().Position()) << "the onlooker watches the couple";
        else
            EXPECT_EQ(target, engine::Vector3{}) << "nobody turns to look";
    }
}

// Tried once beside a real character and once with the dummy on both sides. A refusal must leave
// no trace, neither in the couple count nor on the character.
TEST_F(LevelMasterTest, ADummyNeverMakesACouple) {
    auto play = Start("A", 1, {EurMale});
    RunToStart(*play);
    auto* dummy = engine::GameObject::Create("Dummy")->AddComponent<Dummy>();
    Character* c = play->Characters()[0];
    EXPECT_FALSE(play->master->MakeCouple(c, dummy));
    EXPECT_FALSE(play->master->MakeCouple(dummy, dummy));
    EXPECT_EQ(play->master->CurrentCouple, 0);
    EXPECT_FALSE(c->IsCoupled());
}

// Each row makes one couple in a level that needs one, then follows it from the immediate records
// through the celebration to the load of the next level.
TEST_F(LevelMasterTest, CouplesMakeKidsByRecordAndSexAndRecordThemOnce) {
    struct Case {
        const char* name;
        const char* level;
        Who a, b;
        bool owned;         // the kid is in the collection already
        bool noKids;        // IsLastNoKids
        bool kidShown;      // OnCreateKidEvent fired
        bool inStage;       // saved for the stage
        size_t newKids;     // couples handed to the win
        const char* lover;  // recorded in love for the mini game, or empty
        float nextAfter;    // seconds from the win event to the next level
    };
    // A kid already owned is still shown, but is neither saved for the stage nor handed to the
    // win. A tutorial kid joins the collection and also stays out of both, and the next level
    // follows at once instead of after two seconds. A couple without a record leaves neither kid
    // nor lover.
    const Case cases[] = {
        {"a man and a woman", "A", EurMale, EurFemale, false, false, true, true, 1, "CharacterEurMale", 2.f},
        {"two men", "A", EurMale, EurMale, false, true, false, false, 0, "CharacterEurMale", 2.f},
        {"no couple record", "A", EurMale, DogFemale, false, true, false, false, 0, "", 2.f},
        {"two hermaphrodites", "A", EurHerm, EurHerm, false, false, true, true, 1, "", 2.f},
        {"a kid already owned", "A", EurMale, EurFemale, true, false, true, false, 0, "CharacterEurMale",
         2.f},
        {"a tutorial", "T0", EurMale, EurFemale, false, false, true, false, 0, "CharacterEurMale", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With _autoNext the next level is loaded without a player's press, which is what lets
        // nextAfter be measured.
        auto play = Start(c.level, 1, {c.a, c.b}, R"(, "_autoNext": true)");
        Profile& profile = play->GetProfile();
        if (c.owned) profile.SaveKid("Eur");
        // Optionals keep an event that never came apart from one that came with false, zero or an
        // early time.
        std::optional<bool> kidOwned;
        std::optional<size_t> newKids;
        std::optional<float> completeAt, nextAt;
        // Declared after the values that the callbacks write to, so the handles are destroyed
        // before those values.
        std::vector<engine::Subscription> subs;
        subs.push_back(play->master->OnCreateKidEvent.Subscribe([&](engine::GameObject* kid, bool owned) {
            EXPECT_NE(kid, nullptr);
            kidOwned = owned;
        }));
        subs.push_back(play->master->OnGameCompleteEvent.Subscribe(
            [&](bool success, const std::vector<const data::Couple*>& kids, bool instant) {
                EXPECT_TRUE(success);
                EXPECT_FALSE(instant);
                newKids = kids.size();
                completeAt = engine::Time::GameTime();
            }));
        subs.push_back(
            play->master->OnStartGameLoadEvent.Subscribe([&] { nextAt = engine::Time::GameTime(); }));
        RunToStart(*play);
        auto people = play->Characters();
        ASSERT_TRUE(play->master->MakeCouple(people[0], people[1]));
        EXPECT_FALSE(play->master->MakeCouple(people[0], people[1])) << "a couple is made once";
        EXPECT_EQ(play->master->CurrentCouple, 1);
        EXPECT_EQ(play->master->IsLastNoKids, c.noKids);
        // Holds for the owned row as well, because SaveKid put the kid there beforehand. The
        // records are read before any further frame, so they must be saved by MakeCouple itself
        // and not by the later win.
        EXPECT_EQ(profile.HasKid("Eur"), c.kidShown);
        EXPECT_EQ(profile.HasKidInCurrentStage("Eur"), c.inStage);
        auto lovers = MiniGame::Load(profile).CharactersInLove;
        // An empty name in the table means that nobody may be recorded; the test looks at its
        // first character.
        EXPECT_EQ(lovers.empty(), !*c.lover);
        if (*c.lover) {
            EXPECT_EQ(lovers[0], c.lover);
        }
        EXPECT_FALSE(play->master->IsEnd) << "the win waits for the celebration";
        // Six seconds must cover the celebration, the win event and the longest wait of two
        // seconds before the next load.
        play->world->RunSeconds(6.f);
        EXPECT_EQ(play->master->Result, Result::Win);
        EXPECT_EQ(kidOwned.has_value(), c.kidShown);
        if (kidOwned) {
            EXPECT_EQ(*kidOwned, c.owned);
        }
        // Stops here if an event is missing, since the lines below read the values without asking
        // again.
        ASSERT_TRUE(newKids && completeAt && nextAt);
        EXPECT_EQ(*newKids, c.newKids);
        EXPECT_NEAR(*nextAt - *completeAt, c.nextAfter, 0.05f);
    }
}

// The second listener throws while the level is being announced. The error must end up in the log
// and must not keep the start event from coming.
TEST_F(LevelMasterTest, StartAnnouncesTheLevelThenPlaysAfterTheDelayAndSurvivesABrokenListener) {
    auto play = Start("A", 1, {EurMale, EurMale});
    engine::LogCapture log;
    std::optional<float> awakeAt, startAt;
    auto s1 = play->master->OnAwakeGameEvent.Subscribe([&] { awakeAt = engine::Time::GameTime(); });
    auto s2 = play->master->OnAwakeGameEvent.Subscribe([] { throw std::runtime_error("broken listener"); });
    auto s3 = play->master->OnStartGameEvent.Subscribe([&] { startAt = engine::Time::GameTime(); });
    // Two calls add up: 0.25 and 0.25 make the half second checked below, where a delay that
    // merely replaced the earlier one would give 0.25.
    play->master->SetDelayStart(0.25f);
    play->master->SetDelayStart(0.25f);
    // Enough frames for the announcement, while the delay still holds back the start.
    play->world->RunFrames(3);
    ASSERT_TRUE(awakeAt);
    EXPECT_FALSE(startAt);
    EXPECT_TRUE(log.Contains("broken listener"));
    EXPECT_EQ(log.Errors().size(), 1u);
    play->world->RunSeconds(1.f);
    ASSERT_TRUE(startAt);
    EXPECT_GE(*startAt - *awakeAt, 0.5f);
    // The tenth of a second above the delay leaves room for the start routine's own frames.
    EXPECT_LT(*startAt - *awakeAt, 0.6f);
}

// The start is reported when play begins and the finish when the level is left. A loss alone
// writes no line: after the shot in the one-character row the file still holds only the start.
TEST_F(LevelMasterTest, AnalyticsReportTheStartAndHowTheLevelEnded) {
    struct Case {
        const char* name;
        int characters;  // one for a level lost at start
        std::function<void(LevelMaster&)> end;
        const char* result;
        int countAdded;  // by the end itself (a loss was counted when it happened)
    };
    // The second row calls the same Restart as the first, but the level is lost by then, so the
    // report says lose and the count stays as it was.
    const Case cases[] = {
        {"restart during play", 2, [](LevelMaster& m) { m.Restart(); }, "restart", 1},
        {"restart after a loss", 1, [](LevelMaster& m) { m.Restart(); }, "lose", 0},
        {"leave", 2, [](LevelMaster& m) { m.Complete(Result::Leave, true); }, "leave", 1},
        {"win", 2, [](LevelMaster& m) { m.Complete(Result::Win, true); }, "win", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto play = Start("B", 1, std::vector<Who>(size_t(c.characters), EurMale));
        RunToStart(*play);
        // A level is lost at the earliest on the player's first shot.
        play->Archer()->GetBow()->OnFireEvent.Invoke();
        auto lines = play->Analytics();
        ASSERT_EQ(lines.size(), 1u);
        // The whole line is compared, so the order of the keys counts too. The level_number is 1
        // although the catalogue gives B the Number 2, so the two must not be mixed up.
        EXPECT_EQ(lines[0],
                  R"({"event":"level_start","params":{"level_loop":1,"level_count":1,"level_number":1,)"
                  R"("level_name":"B"}})");
        EXPECT_EQ(play->GetProfile().Get<ProfileVariableType::StartLevel>(), "B");
        // Taken after the shot, so a loss is already in it and countAdded covers only what the
        // ending itself adds.
        int count = LevelStatistics::LevelCount();
        c.end(*play->master);
        lines = play->Analytics();
        ASSERT_EQ(lines.size(), 2u);
        // The line is matched in two pieces around the measured time, which is different on each
        // run.
        EXPECT_NE(lines[1].find(R"({"event":"level_finish","params":{"level_loop":1,"time":)"),
                  std::string::npos);
        EXPECT_NE(lines[1].find(std::string(R"("level_name":"B","result":")") + c.result + "\"}}"),
                  std::string::npos)
            << lines[1];
        EXPECT_EQ(LevelStatistics::LevelCount(), count + c.countAdded);
    }
}

// The record exists only while a running level is paused: a pause writes it, the return removes
// it, and a pause after the level has ended must not write one.
TEST_F(LevelMasterTest, PausingDuringPlayLeavesARecordThatResumingRemoves) {
    using Prefs = PlayerPrefsHelper::PlayerPrefsType;
    auto play = Start("B", 1, {EurMale, EurMale});
    RunToStart(*play);
    play->world->SendApplicationPause(true);
    ASSERT_TRUE(PlayerPrefsHelper::IsExist(Prefs::LeaveSessionEvent));
    auto record =
        PlayerPrefsHelper::Load<LeaveSessionEventHelper::LeaveSessionEvent>(Prefs::LeaveSessionEvent);
    EXPECT_EQ(record.LevelName, "B");
    EXPECT_EQ(record.LevelNumber, LevelStatistics::LevelNumber());
    play->world->SendApplicationPause(false);
    EXPECT_FALSE(PlayerPrefsHelper::IsExist(Prefs::LeaveSessionEvent));
    // Ending the level first makes the second pause differ from the first only in that play is
    // over.
    play->master->Complete(Result::Leave, true);
    play->world->SendApplicationPause(true);
    EXPECT_FALSE(PlayerPrefsHelper::IsExist(Prefs::LeaveSessionEvent)) << "an ended level leaves nothing";
}

// The HUD is created after the scene but before play starts, so arming has to wait for the start
// and not happen on creation.
TEST_F(LevelMasterTest, TheHudArmsTheArcherFromPlayStartAndItsRestartButtonRestarts) {
    auto play = Start("B", 1, {EurMale, EurMale});
    engine::GameObject* ui = engine::Instantiate(engine::Resources::Load("Game/Prefabs/Level/LevelUi"));
    auto* touch = ui->GetComponentInChildren<LevelClickHandler>();
    ASSERT_NE(touch, nullptr);
    int presses = 0;
    // This listener is itself one of those counted: 1 means that only the test listens, and 2
    // means that the archer has joined.
    auto counted = touch->OnClickDownEvent.Subscribe([&] { ++presses; });
    play->world->RunFrames(1);
    EXPECT_EQ(touch->OnClickDownEvent.Count(), 1u) << "the archer is not armed before play starts";
    RunToStart(*play);
    EXPECT_EQ(touch->OnClickDownEvent.Count(), 2u);
    testing::TapUi(*play->world, touch->gameObject());
    EXPECT_EQ(presses, 1);
    // The press count must stay at 1, otherwise a tap on the button would also draw the bow.
    testing::TapUi(*play->world, *play->world->Find("ButtonLevelRestart"));
    EXPECT_EQ(presses, 1) << "the button sits above the touch area";
    play->world->RunFrames(30);  // the button's press motion, then its action
    EXPECT_EQ(play->master->Result, Result::Restart);
    EXPECT_NE(play->Analytics().back().find(R"("result":"restart")"), std::string::npos);
}

}  // namespace
}  // namespace game
