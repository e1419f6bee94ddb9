#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "game/core/Levels.h"
#include "game/core/Profile.h"
#include "game/core/data/Couples.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;
using Key = ProfileVariableType;

const std::string kBad = std::string(HEARTBOW_FIXTURES_DIR) + "/bad/";

std::string Deep(int depth) {
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

// A record or a saved value that is broken in range or depth: the catalogue and the couples table are
// refused in one line (the data base then keeps no half-read copy, as with a missing file); a damaged saved
// value reads as its default with one line, and its file stays for the next save to replace.
struct BadRecord {
    const char* name;
    const char* file;  // under the content folder, or under the data folder for Saves/
    std::string text;
    std::function<bool()> read;  // true when the reader fell back
    const char* line;
};

void PrintTo(const BadRecord& b, std::ostream* os) {
    *os << b.name;
}

bool LevelsRefused() {
    Levels levels;
    return !engine::Resources::LoadRecord("Data/Levels", levels);
}

bool CouplesRefused() {
    data::Couples couples;
    return !engine::Resources::LoadRecord("Data/Couples", couples);
}

const BadRecord kBadRecords[] = {
    {"CatalogueNumberOverflow", "Resources/Data/Levels.json", ReadText(kBad + "levels-overflow.json"),
     LevelsRefused, "Resources/Data/Levels.json: malformed JSON: number overflow parsing '1e400'"},
    {"CatalogueTooDeep", "Resources/Data/Levels.json", Deep(20000), LevelsRefused,
     "Resources/Data/Levels.json: malformed JSON: nested deeper than 100 levels"},
    {"CatalogueHugeArrowLimit", "Resources/Data/Levels.json",
     R"({"_stages":[{"Number":0,"Levels":[{"Id":"Level1","Arrows":1e12}]}]})", LevelsRefused,
     "Resources/Data/Levels.json: /_stages/0/Levels/0/Arrows: expected an integer, got number"},
    {"CouplesNumberOverflow", "Resources/Data/Couples.json", ReadText(kBad + "couples-overflow.json"),
     CouplesRefused, "Resources/Data/Couples.json: malformed JSON: number overflow parsing '1e400'"},
    {"GoldNumberOverflow", "Saves/Gold", "1e400",
     [] { return Profile().Get<Key::Gold>() == ProfileKey<Key::Gold>::Default(); },
     "(the saved value is damaged"},
    {"GoldBeyondInteger", "Saves/Gold", "99999999999999999999",
     [] { return Profile().Get<Key::Gold>() == ProfileKey<Key::Gold>::Default(); },
     "(the saved value is damaged"},
    {"KidsTooDeep", "Saves/Kinds", Deep(20000), [] { return Profile().GetKids().empty(); },
     "nested deeper than 100 levels"},
    {"CurrentLevelTooDeep", "Saves/CurrentLevel", R"({"LevelNumber":)" + Deep(5000) + "}",
     [] { return Profile().Get<Key::CurrentLevel>().LevelNumber == 0; }, "nested deeper than 100 levels"},
};

class BadRecords : public ::testing::TestWithParam<BadRecord> {};

TEST_P(BadRecords, AreRefusedInOneLine) {
    const BadRecord& bad = GetParam();
    TempFolder data, content;
    std::string file = bad.file;
    bool saved = file.starts_with("Saves/");
    WriteText((saved ? data.Path() : content.Path()) + "/" + file, bad.text);
    engine::World world(testing::Options(data.Path(), saved ? "" : content.Path()));
    engine::LogCapture log;
    EXPECT_TRUE(bad.read());
    auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(bad.line), std::string::npos) << errors[0];
    if (saved) {
        EXPECT_EQ(ReadText(data.Path() + "/" + file + ".bad"), bad.text) << "a damaged file is kept aside";
        EXPECT_FALSE(testing::Exists(data.Path() + "/" + file));
    }
}

INSTANTIATE_TEST_SUITE_P(Game, BadRecords, ::testing::ValuesIn(kBadRecords),
                         [](const auto& info) { return std::string(info.param.name); });

// An archer template without its bow is refused where it loads, with a line naming the file and the field;
// an instance that overrides other fields of a complete archer need not name the bow again.
TEST(RequiredFields, AnArcherWithoutItsBowIsRefused) {
    TempFolder data, content;
    WriteText(content.Path() + "/Resources/Game/NoBow.json", ReadText(kBad + "archer-without-bow.json"));
    WriteText(content.Path() + "/Resources/Game/EmptyBow.json",
              ReadText(kBad + "archer-with-empty-bow.json"));
    std::string complete = ReadText(kBad + "archer-with-empty-bow.json");
    complete.replace(complete.find(R"("_bow": "")"), 10, R"("_bow": "Bow")");
    WriteText(content.Path() + "/Resources/Game/Archer.json", complete);
    WriteText(content.Path() + "/Resources/Game/Skin.json",
              R"({ "template": "Game/Archer", "components": [ { "type": "Cupidon", "_arrowLimit": 5 } ] })");
    engine::World world(testing::Options(data.Path(), content.Path()));
    for (const char* path : {"Game/NoBow", "Game/EmptyBow"}) {
        engine::LogCapture log;
        EXPECT_EQ(engine::Resources::Load(path), nullptr) << path;
        auto errors = log.Errors();
        ASSERT_EQ(errors.size(), 1u) << path;
        EXPECT_EQ(errors[0], "Resources/" + std::string(path) +
                                 ".json: /components/0: missing required field '_bow' of Cupidon");
    }
    engine::LogCapture log;
    EXPECT_NE(engine::Resources::Load("Game/Archer"), nullptr);
    EXPECT_NE(engine::Resources::Load("Game/Skin"), nullptr);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
}

}  // namespace
}  // namespace game
