/*
 * Loads templates, scenes and records from folders on disk and checks the objects, references and
 * error lines that come out. A probe component receives the values, and its Awake notes what was
 * already in place, which separates a value that was read from one that was read in time. Small
 * broken folders go through a scene load and then through the separate content check, and both
 * must point at the same place. Resources, Instantiate and GameObject::Create name no world, so
 * tests that use them build a World first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/content/ObjectTree.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

namespace contenttest {

using namespace engine;

// A plain struct with its own Reflect, read in two ways: as an object nested in a component's
// field and, through LoadRecord, as the whole of a record file.
struct Range {
    float Min = 0.f;
    float Max = 0.f;
    template <class B>
    static void Reflect(B& b) {
        b.Field("Min", &Range::Min).Field("Max", &Range::Max);
    }
};

enum class Mode { Walk, Run, Fly };

// Carries one field of each kind and records what it saw when it woke.
class ContentProbe : public Component {
public:
    ENGINE_COMPONENT(ContentProbe)
    template <class B>
    static void Reflect(B& b) {
        // These strings are the member names a content file uses; any other name, such as "_sped",
        // is reported as an unknown field of ContentProbe. The awake members are left out because
        // they are results, not content.
        b.Field("_speed", &ContentProbe::_speed)
            .Field("_label", &ContentProbe::_label)
            .Field("_target", &ContentProbe::_target)
            .Field("_other", &ContentProbe::_other)
            .Field("_prefab", &ContentProbe::_prefab)
            .Field("_tint", &ContentProbe::_tint)
            .Field("_points", &ContentProbe::_points)
            .Field("_mode", &ContentProbe::_mode)
            .Field("_range", &ContentProbe::_range);
    }

    // Takes a snapshot, so that tests can tell what existed at this moment from what was filled in
    // later. Without a neighbour the speed is noted as -1 and the flag as false.
    void Awake() override {
        awakeSpeed = _speed;
        awakeOtherSpeed = _other ? _other->_speed : -1.f;
        // Follows two references: true when the neighbour is known and its own _other is filled
        // too, as with the archer's root and head probes, which point at each other.
        awakeOtherResolved = _other && _other->_other;
    }

    float _speed = 1.f;
    std::string _label;
    // Content writes an object reference as a path of names such as "A/Kid". A Ref tests false
    // once its object is destroyed.
    Ref<GameObject> _target;
    Ref<ContentProbe> _other;
    // Shares the cached template itself, so tests can compare it by pointer with what
    // Resources::Load returns.
    std::shared_ptr<const Template> _prefab;
    Color _tint;
    std::vector<Vector2> _points;
    Mode _mode = Mode::Walk;
    Range _range;

    // Keeps -1 if Awake does not run, which differs both from the default speed 1 and from the 2.5
    // expected of the archer.
    float awakeSpeed = -1.f;
    float awakeOtherSpeed = -1.f;
    bool awakeOtherResolved = false;
};
// Content picks components by a type string; a name that is not registered is reported as an
// unknown component type.
ENGINE_REGISTER_COMPONENT(ContentProbe);

// Has no fields, so its presence on an object is all that a test can look for.
class ContentMarker : public Component {
public:
    ENGINE_COMPONENT(ContentMarker)
};
ENGINE_REGISTER_COMPONENT(ContentMarker);

const std::string kFixtures = std::string(HEARTBOW_FIXTURES_DIR) + "/content";

// Points a world at the test fixtures; a world built without options reads the game's shipped
// content instead.
WorldOptions FixtureOptions() {
    WorldOptions options;
    options.contentDir = kFixtures;
    return options;
}

// Counts from 0 in the order GetComponents returns. at() throws when there are too few probes, so
// a missing one fails the test instead of being read past the end.
ContentProbe* NthProbe(GameObject* go, size_t n) {
    return go->GetComponents<ContentProbe>().at(n);
}

// The archer has two probes on its root and one on Body/Head. The checks are made on a copy placed
// in the world, since a template is not itself an object there.
TEST(Content, TemplateFieldsAndReferences) {
    World world(FixtureOptions());
    auto archer = Resources::Load("Game/Archer");
    ASSERT_TRUE(archer);
    EXPECT_EQ(archer, Resources::Load("Game/Archer"));  // cached

    GameObject* root = Instantiate(archer, Vector3{1, 2, 0});
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name, "Archer");
    EXPECT_EQ(root->Tag, "Player");
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_FLOAT_EQ(root->transform().Position().y, 2.f);
    // The path goes down by child names, and an inactive object is found as well.
    GameObject* head = &root->transform().Find("Body/Head")->gameObject();
    EXPECT_FALSE(head->ActiveSelf());
    EXPECT_NEAR(head->transform().LocalEulerAngles().z, 90.f, 1e-3f);
    EXPECT_EQ(head->transform().LocalScale(), (Vector3{2, 3, 1}));

    ContentProbe* probe = NthProbe(root, 0);
    ContentProbe* headProbe = head->GetComponent<ContentProbe>();
    EXPECT_EQ(probe->_other.Get(), headProbe);
    EXPECT_EQ(probe->_target.Get(), root);
    EXPECT_EQ(headProbe->_other.Get(), probe);
    EXPECT_EQ(headProbe->_prefab, Resources::Load("Game/Arrow"));
    // The expected alpha is 128/255, about 0.502, and not exactly one half.
    EXPECT_EQ(probe->_tint, (Color{1.f, 0.f, 0.f, 128 / 255.f}));
    ASSERT_EQ(probe->_points.size(), 2u);
    EXPECT_EQ(probe->_points[1], (Vector2{3, 4}));
    // Fly is not the default Walk, so a field that was skipped would show here.
    EXPECT_EQ(probe->_mode, Mode::Fly);
    EXPECT_FLOAT_EQ(probe->_range.Max, 4.f);
    EXPECT_EQ(NthProbe(root, 1)->_label, "second");
    // A field that names its own template is fine because it nests nothing; a child made from its
    // own template is refused, as the TemplateInsideItself case shows.
    auto spawner = Resources::Load("Game/Spawner");  // names itself in a field
    ASSERT_TRUE(spawner);
    EXPECT_EQ(NthProbe(Instantiate(spawner), 0)->_prefab, spawner);

    // Awake ran once the whole copy existed, on a neighbour that comes later in the tree.
    EXPECT_FLOAT_EQ(probe->awakeSpeed, 2.5f);
    // 7 is the head's loaded speed. A result of 1 would mean its fields were not read yet, and -1
    // that the reference was still empty.
    EXPECT_FLOAT_EQ(probe->awakeOtherSpeed, 7.f);
    EXPECT_TRUE(probe->awakeOtherResolved);

    // Every copy is its own.
    GameObject* second = Instantiate(archer, &root->transform());
    // The second archer must refer to its own head; sharing the first one's would tie the two
    // copies together.
    EXPECT_NE(NthProbe(second, 0)->_other.Get(), headProbe);
    EXPECT_EQ(second->transform().Parent(), &root->transform());
}

// Hero is an instance of the archer with changes made by the scene. What the scene leaves alone
// keeps the template's value, such as the first probe's speed of 2.5.
TEST(Content, SceneInstancesOverrideTheirTemplate) {
    World world(FixtureOptions());
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    GameObject* hero = world.Find("Hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Tag, "Player");
    EXPECT_FLOAT_EQ(hero->transform().Position().x, 5.f);

    ContentProbe* first = NthProbe(hero, 0);
    ContentProbe* second = NthProbe(hero, 1);
    EXPECT_FLOAT_EQ(first->_speed, 2.5f);
    EXPECT_EQ(first->_label, "archer");
    // The change reaches one field of one probe: the second's speed becomes 9, while its label and
    // the first probe's speed stay as they were.
    EXPECT_FLOAT_EQ(second->_speed, 9.f);
    EXPECT_EQ(second->_label, "second");
    EXPECT_EQ(second->_target.Get(), &hero->transform().Find("Body")->gameObject());
    EXPECT_TRUE(hero->GetComponent<ContentMarker>());
    // The template's Body comes first and Quiver after it, at index 1.
    ASSERT_EQ(hero->transform().ChildCount(), 2);
    EXPECT_EQ(hero->transform().GetChild(1)->gameObject().Name, "Quiver");

    // References from the scene reach into the instance.
    ContentProbe* judge = world.Find("Judge")->GetComponent<ContentProbe>();
    EXPECT_EQ(judge->_other.Get(),
              hero->transform().Find("Body/Head")->gameObject().GetComponent<ContentProbe>());
    EXPECT_EQ(judge->_target.Get(), &hero->transform().Find("Quiver")->gameObject());
}

TEST(Content, SceneLoadKeepsSurvivors) {
    World world(FixtureOptions());
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    GameObject* keeper = GameObject::Create("Keeper");
    // This flag carries the object through the scene change; Judge does not have it, so it is
    // destroyed and its Ref turns false.
    keeper->SetDontDestroyOnLoad(true);
    Ref<GameObject> judge = world.Find("Judge");
    std::string loaded;
    // Captures the string by reference, so the string is declared first and outlives the
    // subscription.
    auto sub = world.SceneLoaded.Subscribe([&](const std::string& name) { loaded = name; });

    // LoadScene is given a frame to take effect, while LoadSceneNow returns its result at once.
    world.LoadScene("Other");
    world.RunFrames(1);
    EXPECT_EQ(loaded, "Other");
    EXPECT_EQ(world.ActiveSceneName(), "Other");
    EXPECT_FALSE(judge);
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_TRUE(world.Find("Other"));
}

TEST(Content, MissingResources) {
    World world(FixtureOptions());
    LogCapture log;
    EXPECT_TRUE(Resources::Exists("Game/Arrow"));
    EXPECT_FALSE(Resources::Exists("Game/Nope"));
    // Exists is a quiet question: a missing name gives false and no log line, while Load and
    // LoadJson below log one line each.
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_FALSE(Resources::Load("Game/Nope"));
    EXPECT_FALSE(Resources::LoadJson("Data/Nope"));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Resources/Game/Nope.json: missing file",
                                                      "Resources/Data/Nope.json: missing file"}));

    // Starts as 0 and 0, so the 0.5 and 2 below must come from the file.
    Range settings;
    ASSERT_TRUE(Resources::LoadRecord("Data/Settings", settings));
    EXPECT_FLOAT_EQ(settings.Min, 0.5f);
    EXPECT_FLOAT_EQ(settings.Max, 2.f);
}

// Copies a live object and not its template. References inside the copied tree move to the
// matching parts of the copy, while a reference that leads out of the tree keeps its target.
TEST(Content, CloneRedirectsInnerReferences) {
    World world(FixtureOptions());
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = Instantiate(Resources::Load("Game/Archer"));
    NthProbe(root, 1)->_target = outside;
    // Speed and enabled state are changed after loading, so the copy shows whether it took the
    // object's present state or the template's values.
    NthProbe(root, 1)->_speed = 4.f;
    NthProbe(root, 1)->SetEnabled(false);

    GameObject* copy = Instantiate(root, Vector3{3, 0, 0}, Quaternion::Identity());
    ASSERT_TRUE(copy);
    // The copy keeps the plain name, with nothing added to mark it as a copy.
    EXPECT_EQ(copy->Name, "Archer");
    EXPECT_FLOAT_EQ(copy->transform().Position().x, 3.f);
    GameObject* copyHead = &copy->transform().Find("Body/Head")->gameObject();
    EXPECT_FALSE(copyHead->ActiveSelf());
    EXPECT_EQ(NthProbe(copy, 0)->_other.Get(), copyHead->GetComponent<ContentProbe>());
    EXPECT_EQ(NthProbe(copy, 0)->_target.Get(), copy);
    EXPECT_EQ(NthProbe(copy, 1)->_target.Get(), outside);
    EXPECT_FLOAT_EQ(NthProbe(copy, 1)->_speed, 4.f);
    EXPECT_FALSE(NthProbe(copy, 1)->Enabled());
    EXPECT_EQ(copyHead->GetComponent<ContentProbe>()->_prefab, Resources::Load("Game/Arrow"));
    EXPECT_TRUE(NthProbe(copy, 0)->awakeOtherResolved);

    // Given a component, Instantiate copies the whole object that holds it and returns the
    // matching component of the copy: index 1 in, index 1 out.
    ContentProbe* second = Instantiate(NthProbe(root, 1), &outside->transform());
    ASSERT_TRUE(second);
    EXPECT_EQ(second, NthProbe(&second->gameObject(), 1));
    EXPECT_EQ(second->transform().Parent(), &outside->transform());
}

// Bad content: each case is a tiny content folder and the one line loading it must report.
struct BadContent {
    // Serves as the test's name and as part of its folder's name, so it has to be unique and made
    // of letters, digits or underscores, as GoogleTest requires.
    const char* name;
    // SetUp makes just Scenes and Resources/Game, so a file meant for another folder would not get
    // written.
    std::map<std::string, std::string> files;  // relative to the content folder
    std::string line;                          // the error line starts with this
};

// GoogleTest finds this through the argument's namespace and shows a case by its name instead of
// as raw bytes.
void PrintTo(const BadContent& c, std::ostream* os) {
    *os << c.name;
}

// Stops inside the open probe object, so a row adds the field under test and closes with "} ] } ]
// }". It has to stay above the table, which uses it while being initialised.
const std::string kProbeScene = R"({ "objects": [ { "name": "A", "components": [ { "type": "ContentProbe", )";

const BadContent kBadContent[] = {
    {"MissingScene", {}, "Scenes/S.json: missing file"},
    {"MalformedJson",
     {{"Scenes/S.json", "{ \"objects\": [\n  { \"name\": } ] }"}},
     "Scenes/S.json: line 2, column 13: malformed JSON: "},
    {"UnknownMember",
     {{"Scenes/S.json", R"({ "objects": [ { "name": "A", "colour": 1 } ] })"}},
     "Scenes/S.json: /objects/0/colour: unknown member 'colour'"},
    {"UnknownSceneSetting",
     {{"Scenes/S.json", R"({ "objects": [], "gravity": 1 })"}},
     "Scenes/S.json: /gravity: unknown member 'gravity'"},
    // The generator's marker is a string at a file's root only.
    {"GeneratorMarkerNotAString",
     {{"Scenes/S.json", R"({ "generatedBy": 1, "objects": [] })"}},
     "Scenes/S.json: /generatedBy: unknown member 'generatedBy'"},
    {"GeneratorMarkerInsideAnObject",
     {{"Scenes/S.json", R"({ "objects": [ { "name": "A", "generatedBy": "tools/x/generate.py" } ] })"}},
     "Scenes/S.json: /objects/0/generatedBy: unknown member 'generatedBy'"},
    {"GeneratorMarkerInsideATemplate",
     {{"Scenes/S.json", R"({ "objects": [ { "template": "Game/Marked" } ] })"},
      {"Resources/Game/Marked.json",
       R"({ "generatedBy": "tools/x/generate.py", "children": [ { "generatedBy": "tools/x/generate.py" } ] })"}},
     "Resources/Game/Marked.json: /children/0/generatedBy: unknown member 'generatedBy'"},
    {"UnknownComponent",
     {{"Scenes/S.json", R"({ "objects": [ { "components": [ { "type": "Nope" } ] } ] })"}},
     "Scenes/S.json: /objects/0/components/0/type: unknown component type 'Nope'"},
    {"UnknownField",
     {{"Scenes/S.json", kProbeScene + R"("_sped": 1 } ] } ] })"}},
     "Scenes/S.json: /objects/0/components/0/_sped: unknown field '_sped' of ContentProbe"},
    {"WrongValueType",
     {{"Scenes/S.json", kProbeScene + R"("_speed": "fast" } ] } ] })"}},
     "Scenes/S.json: /objects/0/components/0/_speed: expected a number, got string"},
    {"WrongElementType",
     {{"Scenes/S.json", kProbeScene + R"("_points": [[1, 2], [3]] } ] } ] })"}},
     "Scenes/S.json: /objects/0/components/0/_points/1: expected [x, y], got array"},
    {"WrongStructMember",
     {{"Scenes/S.json", kProbeScene + R"("_range": { "Min": 1, "Mid": 2 } } ] } ] })"}},
     "Scenes/S.json: /objects/0/components/0/_range/Mid: unknown field 'Mid'"},
    {"LayerOutOfRange",
     {{"Scenes/S.json", R"({ "objects": [ { "layer": 32 } ] })"}},
     "Scenes/S.json: /objects/0/layer: layer 32 is not in 0-31"},
    {"DanglingObjectReference",
     {{"Scenes/S.json", kProbeScene + R"("_target": "A/Nobody" } ] } ] })"}},
     "Scenes/S.json: /objects/0/components/0/_target: reference 'A/Nobody' names no object"},
    {"DanglingComponentReference",
     {{"Scenes/S.json", kProbeScene + R"("_other": "A/Kid" } ], "children": [ { "name": "Kid" } ] } ] })"}},
     "Scenes/S.json: /objects/0/components/0/_other: 'A/Kid' has no component of the field's type"},
    {"MissingTemplate",
     {{"Scenes/S.json", R"({ "objects": [ { "template": "Game/Nope" } ] })"}},
     "Scenes/S.json: /objects/0/template: no template 'Game/Nope' (Resources/Game/Nope.json)"},
    {"MissingTemplateField",
     {{"Scenes/S.json", kProbeScene + R"("_prefab": "Game/Nope" } ] } ] })"}},
     "Scenes/S.json: /objects/0/components/0/_prefab: no template 'Game/Nope' (Resources/Game/Nope.json)"},
    {"BrokenTemplate",
     {{"Scenes/S.json", R"({ "objects": [ { "children": [ { "template": "Game/Bad" } ] } ] })"},
      {"Resources/Game/Bad.json",
       R"({ "children": [ { "components": [ { "type": "ContentProbe", "_tint": "red" } ] } ] })"}},
     "Resources/Game/Bad.json: /children/0/components/0/_tint: expected a colour"},
    {"TemplateInsideItself",
     {{"Scenes/S.json", R"({ "objects": [ { "template": "Game/Loop" } ] })"},
      {"Resources/Game/Loop.json", R"({ "children": [ { "template": "Game/Loop" } ] })"}},
     "Resources/Game/Loop.json: /children/0/template: template 'Game/Loop' contains itself"},
};

// Gives each case a content folder of its own, written before the test body and removed after it.
class ContentErrors : public testing::TestWithParam<BadContent> {
protected:
    void SetUp() override {
        _dir =
            std::filesystem::path(testing::TempDir()) / ("heartbow-content-" + std::string(GetParam().name));
        // Clears what an interrupted run may have left, so that no old file can hide a fault.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir / "Scenes");
        std::filesystem::create_directories(_dir / "Resources/Game");
        // The unnamed stream closes at the end of its statement, so each file is complete before
        // the world reads it.
        for (const auto& [file, text] : GetParam().files)
            std::ofstream(_dir / file) << text;
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }
    std::filesystem::path _dir;
};

// A failed load has to happen before the running scene is touched: the old object lives on and the
// active scene's name stays empty.
TEST_P(ContentErrors, ReportOneLineAndKeepTheRunningScene) {
    WorldOptions options;
    options.contentDir = _dir.string();
    World world(options);
    // Is not marked to survive a load, so a scene change that went ahead would destroy it.
    GameObject* running = GameObject::Create("Running");
    LogCapture log;
    EXPECT_FALSE(world.LoadSceneNow("S"));
    auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    // Compares the start alone, because a line such as the malformed JSON one goes on with more
    // detail.
    EXPECT_EQ(errors[0].substr(0, GetParam().line.size()), GetParam().line);
    EXPECT_TRUE(running->IsAlive());
    EXPECT_EQ(world.ActiveSceneName(), "");

    // Nothing broken stays cached: a second try fails the same way.
    EXPECT_FALSE(world.LoadSceneNow("S"));
    // The capture still holds the line of the first try, so two equal lines are expected.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{errors[0], errors[0]}));
    for (const auto& [file, text] : GetParam().files) {
        if (!file.starts_with("Resources/")) continue;
        // Cuts the 10 characters of "Resources/" and the 5 of ".json": "Resources/Game/Bad.json"
        // has 23, so 8 are kept from index 10, giving "Game/Bad". The resource files in the table
        // are all faulty themselves, so loading one directly must fail too.
        EXPECT_FALSE(Resources::Load(file.substr(10, file.size() - 15))) << file << " was kept";
    }

    // The content check reports the same place for the scene file named by its path.
    std::string error;
    std::string scene = (_dir / "Scenes/S.json").string();
    EXPECT_FALSE(ValidateContentFile(scene, error));
    // Drops the file name, since the check is given a full path and may write it differently. Just
    // the first ": " counts: "Scenes/S.json: missing file" leaves "missing file".
    std::string where = GetParam().line.substr(GetParam().line.find(": ") + 2);
    EXPECT_NE(error.find(where), std::string::npos) << error;
}

// Makes one test from each row and names it after the row, so a single case can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Content, ContentErrors, testing::ValuesIn(kBadContent),
                         [](const testing::TestParamInfo<BadContent>& info) { return info.param.name; });

// Generated files name their generator in a root member that every content reader skips.
TEST(Content, GeneratedFilesLoadWithTheirMarker) {
    auto dir = std::filesystem::path(testing::TempDir()) / "heartbow-content-marker";
    // A failed ASSERT returns before the removal at the end, so the folder may still be there from
    // an earlier run.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Scenes");
    std::filesystem::create_directories(dir / "Resources/Game");
    // Ends with a comma, so it has to come first in an object and be followed by another member.
    const std::string marker = R"("generatedBy": "tools/x/generate.py", )";
    std::ofstream(dir / "Scenes/S.json") << "{ " << marker << R"("objects": [ { "template": "Game/T" } ] })";
    std::ofstream(dir / "Resources/Game/T.json") << "{ " << marker << R"("name": "Made" })";
    // A mesh of one triangle. It lies in the same folder as the template, so the content check has
    // to accept both kinds of file there.
    std::ofstream(dir / "Resources/Game/M.json")
        << "{ " << marker
        << R"("vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [ { "v": [0, 1, 2] } ] })";
    WorldOptions options;
    options.contentDir = dir.string();
    World world(options);
    LogCapture log;
    EXPECT_TRUE(world.LoadSceneNow("S"));
    EXPECT_TRUE(world.Find("Made"));
    for (const char* file : {"Scenes/S.json", "Resources/Game/T.json", "Resources/Game/M.json"}) {
        std::string error;
        EXPECT_TRUE(ValidateContentFile((dir / file).string(), error)) << error;
    }
    std::string error;
    // Reads the template's file as plain JSON, to show that the marker is skipped on this path as
    // well.
    auto record = Resources::LoadJson("Game/T", error);
    ASSERT_TRUE(record) << error;
    // The marker is taken out of the record, so code that goes through its members does not meet
    // it.
    EXPECT_FALSE(record->contains("generatedBy"));
    EXPECT_TRUE(log.Errors().empty());
    std::filesystem::remove_all(dir);
}

TEST(Content, ShippedContentIsValid) {
    const std::string content = HEARTBOW_CONTENT_DIR;
    for (const std::string folder : {"/Scenes", "/Resources/Game"}) {
        // The directory iterator throws on a folder that does not exist, so an absent one is
        // passed over.
        if (!std::filesystem::exists(content + folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content + folder)) {
            if (entry.path().extension() != ".json") continue;
            std::string error;
            EXPECT_TRUE(ValidateContentFile(entry.path().string(), error)) << error;
        }
    }
    // The loop checks files one by one; loading the first scene also builds its objects in a world
    // with default options.
    World world;
    EXPECT_TRUE(world.LoadSceneNow("Initial"));
}

}  // namespace contenttest

namespace contenttest {

// Names must match in case, so "Capsule" is read and "capsule" is not. A number is taken as the
// enumerator's value, 1 being Circle, and true is refused instead of counting as 1.
TEST(Content, EnumerationsReadByNameOrNumber) {
    const struct {
        const char* json;
        bool ok;
        // Left empty in the refused rows, where it is not compared.
        SpriteShape expected;
    } cases[] = {
        {R"("Capsule")", true, SpriteShape::Capsule},
        {"1", true, SpriteShape::Circle},
        {R"("capsule")", false, {}},
        {"true", false, {}},
    };
    for (const auto& c : cases) {
        // A new context for each row, so that an error from one row cannot affect the next.
        ReadContext ctx("Scenes/Enum.json");
        // No accepted row expects Box, so a read that reports success without storing a value
        // fails.
        SpriteShape shape = SpriteShape::Box;
        EXPECT_EQ(ReadValue(Json::parse(c.json), shape, ctx), c.ok) << c.json;
        if (c.ok) {
            EXPECT_EQ(shape, c.expected) << c.json;
        }
    }
    ReadContext ctx("Scenes/Enum.json");
    SpriteShape shape;
    // The result is ignored because the message is the point here: it names the bad value and
    // lists the accepted ones.
    ReadValue(Json::parse(R"("Star")"), shape, ctx);
    EXPECT_NE(ctx.ErrorLine().find(
                  "unknown value 'Star' (one of Box, Circle, Ellipse, Capsule, RoundedBox, Polygon)"),
              std::string::npos)
        << ctx.ErrorLine();
}

}  // namespace contenttest
