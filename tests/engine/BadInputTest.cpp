#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/ads/AdsSettings.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

namespace badinput {

using namespace engine;
namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(HEARTBOW_FIXTURES_DIR) / "bad";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A content folder and a data folder of their own, removed afterwards.
class Folders {
public:
    explicit Folders(const std::string& name)
        : root(fs::path(testing::TempDir()) / ("heartbow-bad-" + name)) {
        fs::remove_all(root);
        fs::create_directories(root / "content");
        fs::create_directories(root / "data");
    }
    ~Folders() { fs::remove_all(root); }
    fs::path Content() const { return root / "content"; }
    fs::path Data() const { return root / "data"; }
    WorldOptions Options() const {
        WorldOptions o;
        o.contentDir = Content().string();
        o.dataDir = Data().string();
        return o;
    }
    fs::path root;
};

// Every reader of outside input, as the game reaches it: each puts the text where that reader looks,
// reads it, and returns the error lines the player would see (logged or returned).
enum class Reader { Scene, Template, Record, Script, Prefs, Ads, LayerMatrix };

std::vector<std::string> ReadWith(Reader reader, const std::string& text, const Folders& f) {
    World world(f.Options());
    LogCapture log;
    std::string error;
    switch (reader) {
        case Reader::Scene:
            WriteText(f.Content() / "Scenes/S.json", text);
            EXPECT_FALSE(world.LoadSceneNow("S"));
            break;
        case Reader::Template:
            WriteText(f.Content() / "Resources/Game/T.json", text);
            EXPECT_EQ(Resources::Load("Game/T"), nullptr);
            break;
        case Reader::Record:
            WriteText(f.Content() / "Resources/Data/R.json", text);
            EXPECT_EQ(Resources::LoadJson("Data/R"), nullptr);
            break;
        case Reader::Script: {
            WriteText(f.root / "script.json", text);
            std::vector<InputAction> actions;
            EXPECT_FALSE(ReadInputScript((f.root / "script.json").string(), actions, error));
            EXPECT_TRUE(actions.empty());
            break;
        }
        case Reader::Prefs:
            WriteText(f.Data() / "prefs.json", text);
            EXPECT_FALSE(world.GetSystem<Prefs>().HasKey("sound"));
            break;
        case Reader::Ads: {
            WriteText(f.Data() / "ads.json", text);
            AdsSettings settings;
            EXPECT_FALSE(ReadAdsSettings((f.Data() / "ads.json").string(), settings, error));
            break;
        }
        case Reader::LayerMatrix:
            WriteText(f.root / "matrix.json", text);
            EXPECT_FALSE(Physics2D::LoadLayerCollisionMatrix((f.root / "matrix.json").string()));
            break;
    }
    std::vector<std::string> lines = log.Errors();
    if (!error.empty()) lines.push_back(error);
    return lines;
}

// Text nested `depth` levels deep: objects inside objects' children for the object trees, plain arrays
// for the rest.
std::string Nested(Reader reader, int depth) {
    bool tree = reader == Reader::Scene || reader == Reader::Template;
    std::string open = tree ? R"({"children":[)" : "[";
    std::string close = tree ? "]}" : "]";
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    for (int i = 0; i < depth; ++i)
        text += close;
    return reader == Reader::Scene ? R"({"objects":[)" + text + "]}" : text;
}

struct BadFile {
    const char* name;
    Reader reader;
    const char* fixture;  // a file of tests/fixtures/bad, or null for text nested 20,000 deep
    const char* line;     // what the one error line says
};

void PrintTo(const BadFile& b, std::ostream* os) {
    *os << b.name;
}

const BadFile kBadFiles[] = {
    // Numbers out of range: beyond a double, beyond a float, beyond an integer.
    {"SceneNumberOverflow", Reader::Scene, "scene-overflow.json",
     "Scenes/S.json: malformed JSON: number overflow parsing '1e400'"},
    {"SceneBeyondFloat", Reader::Scene, "scene-beyond-float.json",
     "Scenes/S.json: /objects/0/position: number out of range"},
    {"SceneHugeInteger", Reader::Scene, "scene-huge-integer.json",
     "Scenes/S.json: /objects/0/layer: integer out of range"},
    {"TemplateNumberOverflow", Reader::Template, "template-overflow.json",
     "Resources/Game/T.json: malformed JSON: number overflow parsing '1e400'"},
    {"TemplateBeyondFloat", Reader::Template, "template-beyond-float.json",
     "Resources/Game/T.json: /rotation: number out of range"},
    {"CatalogueNumberOverflow", Reader::Record, "levels-overflow.json",
     "Resources/Data/R.json: malformed JSON: number overflow parsing '1e400'"},
    {"CouplesNumberOverflow", Reader::Record, "couples-overflow.json",
     "Resources/Data/R.json: malformed JSON: number overflow parsing '1e400'"},
    {"ScriptNumberOverflow", Reader::Script, "script-overflow.json", "script.json: not valid JSON"},
    {"ScriptBeyondFloat", Reader::Script, "script-beyond-float.json",
     "script.json: [0]: \"screen\" must be [x, y]"},
    {"PrefsNumberOverflow", Reader::Prefs, "prefs-overflow.json", "prefs.json: damaged preferences"},
    {"AdsBeyondFloat", Reader::Ads, "ads-beyond-float.json", "ads.json: loadLatency: expected [min, max]"},
    // Nesting far deeper than any format needs.
    {"DeepScene", Reader::Scene, nullptr, "Scenes/S.json: malformed JSON: nested deeper than 100 levels"},
    {"DeepTemplate", Reader::Template, nullptr,
     "Resources/Game/T.json: malformed JSON: nested deeper than 100 levels"},
    {"DeepRecord", Reader::Record, nullptr,
     "Resources/Data/R.json: malformed JSON: nested deeper than 100 levels"},
    {"DeepScript", Reader::Script, nullptr, "script.json: not valid JSON (malformed JSON: nested deeper"},
    {"DeepPrefs", Reader::Prefs, nullptr, "prefs.json: damaged preferences"},
    {"DeepAds", Reader::Ads, nullptr, "ads.json: not a JSON object"},
    {"DeepLayerMatrix", Reader::LayerMatrix, nullptr,
     "matrix.json: /: not valid JSON (malformed JSON: nested"},
};

class BadFiles : public testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, AreRefusedInOneLine) {
    const BadFile& bad = GetParam();
    Folders folders(bad.name);
    std::string text = bad.fixture ? ReadText(kFixtures / bad.fixture) : Nested(bad.reader, 20000);
    ASSERT_FALSE(text.empty());
    auto lines = ReadWith(bad.reader, text, folders);
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "no line" : lines[0] + " / " + lines.back());
    EXPECT_NE(lines[0].find(bad.line), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Engine, BadFiles, testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The nesting the shipped content uses (about 25 levels) still loads.
TEST(BadFiles, NestingWithinTheLimitLoads) {
    Folders folders("ShallowScene");
    World world(folders.Options());
    WriteText(folders.Content() / "Scenes/S.json", Nested(Reader::Scene, 45));
    EXPECT_TRUE(world.LoadSceneNow("S"));
}

// Names that would leave the content folder are refused, with a line, before any file is opened; a
// file placed where they point is never read.
TEST(BadNames, ThatLeaveTheContentFolderAreRefused) {
    Folders folders("Names");
    World world(folders.Options());
    WriteText(folders.root / "Outside.json", R"({ "objects": [ { "name": "Outside" } ] })");
    WriteText(folders.root / "Resources/Outside.json", R"({ "name": "Outside" })");
    WriteText(folders.Content() / "Scenes/Sub/Inside.json", R"({ "objects": [ { "name": "Inside" } ] })");
    std::string absolute = (folders.root / "Outside").string();
    const std::string names[] = {
        "../Outside",   "../../Outside", "Sub/../../../Outside", "/etc/passwd", absolute,
        "./Sub/Inside", "Sub//Inside",   "Sub\\Inside",          "Sub/",        ""};
    for (const std::string& name : names) {
        LogCapture log;
        EXPECT_FALSE(world.LoadSceneNow(name)) << name;
        ASSERT_EQ(log.Errors().size(), 1u) << name;
        EXPECT_NE(log.Errors()[0].find("is not a scene name inside the content folder"), std::string::npos)
            << log.Errors()[0];
        std::string resource = name.starts_with("/") ? name : "../" + name;
        EXPECT_FALSE(Resources::Exists(resource)) << resource;
        EXPECT_EQ(Resources::Load(resource), nullptr) << resource;
        EXPECT_EQ(Resources::LoadJson(resource), nullptr) << resource;
        EXPECT_EQ(log.Errors().size(), 3u) << "one line for each refused resource";
    }
    EXPECT_TRUE(world.LoadSceneNow("Sub/Inside")) << "a scene in a subfolder is a name";
}

// A data folder is checked at the start of a run: one that cannot be made or written in is reported.
TEST(BadDataFolder, ThatCannotBeCreatedOrWrittenIsReported) {
    Folders folders("DataFolder");
    WriteText(folders.root / "a-file", "x");
    struct Case {
        std::string dir;
        const char* says;
    };
    const Case cases[] = {
        {(folders.root / "a-file").string(), "cannot create the data folder"},
        {(folders.root / "a-file/below").string(), "cannot create the data folder"},
        {"/proc/self", "cannot write in the data folder"},  // refused even to root
    };
    for (const auto& c : cases) {
        WorldOptions o;
        o.dataDir = c.dir;
        World world(o);
        std::string error;
        EXPECT_FALSE(PrepareDataFolder(error)) << c.dir;
        EXPECT_EQ(error.find(c.dir + ": "), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    World world(folders.Options());
    std::string error;
    EXPECT_TRUE(PrepareDataFolder(error)) << error;
}

// The pid of a process that has ended.
long DeadPid() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return long(child);
}

// A save cut short between its write and its rename leaves "<file>.tmp<pid>-<n>"; the next start removes
// such files of processes that are gone and nothing else.
TEST(BadDataFolder, LeftoverTemporaryFilesAreRemovedAtStart) {
    Folders folders("Leftovers");
    std::string dead = std::to_string(DeadPid());
    std::string mine = std::to_string(::getpid());
    const fs::path gone[] = {folders.Data() / ("prefs.json.tmp" + dead + "-0"),
                             folders.Data() / ("Saves/CurrentLevel.tmp" + dead + "-17")};
    const fs::path kept[] = {folders.Data() / ("prefs.json.tmp" + mine + "-3"),  // a write under way
                             folders.Data() / "Saves/notes.tmp", folders.Data() / "Saves/Gold",
                             folders.Data() / ("Saves/Gold.tmp" + dead)};
    for (const auto& p : gone)
        WriteText(p, "{\"half");
    for (const auto& p : kept)
        WriteText(p, "1");
    World world(folders.Options());
    std::string error;
    ASSERT_TRUE(PrepareDataFolder(error)) << error;
    for (const auto& p : gone)
        EXPECT_FALSE(fs::exists(p)) << p;
    for (const auto& p : kept)
        EXPECT_TRUE(fs::exists(p)) << p;
}

#ifndef NDEBUG
// Reaching through a Ref whose object is gone is a bug the debug build stops at; testing the Ref first is
// the way, and an empty Ref still reads as null.
TEST(DeadRefDeathTest, DereferenceAssertsInDebugBuilds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    World world;
    GameObject* go = GameObject::Create("Gone");
    Ref<GameObject> ref = go;
    Ref<GameObject> empty;
    EXPECT_EQ(empty.operator->(), nullptr);
    EXPECT_EQ(ref->Name, "Gone");
    DestroyImmediate(go);
    EXPECT_FALSE(ref);
    EXPECT_DEATH((void)ref->Name, "a Ref to a destroyed object dereferenced");
}
#endif

}  // namespace badinput
