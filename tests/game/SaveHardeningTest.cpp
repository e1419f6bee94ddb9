// Saves and content that are damaged, tampered with or planted: numbers out of the game's range, a list
// with one bad entry, files that are not files, text after a NUL byte, absurd scene numbers, a second
// root component, planted links at a screenshot's path, and the journal that finishes a transaction.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveWriter.h"
#include "game/core/GameMaster.h"
#include "game/core/Profile.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using Key = ProfileVariableType;
using testing::ReadText;
using testing::WriteText;
namespace fs = std::filesystem;

class SaveHardening : public testing::GameTest {
protected:
    SaveHardening() : testing::GameTest(true) {}
};

// Stored numbers are brought into the game's ranges when read, and gold added saturates.
TEST_F(SaveHardening, StoredNumbersAreClampedAndGoldSaturates) {
    struct Case {
        Key key;
        const char* file;
        const char* stored;
        int read;
    };
    const Case cases[] = {
        {Key::Gold, "Gold", "2147483600", Profile::kMaxGold},
        {Key::Gold, "Gold", "-40", 0},
        {Key::LastOpenStage, "LastOpenStage", "-2147483648", 0},
        {Key::CurrentStage, "CurrentStage", "2147483647", 9999},
        {Key::StageShowed, "StageShowed", "-2147483648", -1},
        {Key::LevelNumber, "LevelNumber", "2147483647", 1000000},
        {Key::NewOpenGroup, "NewOpenGroup", "-77", -1},
        {Key::BonusTickets, "BonusTickets", "2000000000", 3},
    };
    for (const Case& c : cases) {
        WriteText(SavePath(c.file), c.stored);
        Profile profile;
        EXPECT_EQ(profile.Load<int>(c.key), c.read) << c.file << " = " << c.stored;
    }
    WriteText(SavePath("CurrentLevel"), R"({"LevelNumber":-2147483648,"IsComplete":false})");
    EXPECT_EQ(Profile().Get<Key::CurrentLevel>().LevelNumber, 0);

    Profile profile;
    profile.Set(Key::Gold, Profile::kMaxGold - 10);
    profile.AddGold(12205);  // a bonus round's pay on a full purse
    EXPECT_EQ(profile.GetGold(), Profile::kMaxGold);
    profile.AddGold(INT_MIN);
    EXPECT_EQ(profile.GetGold(), 0);
    EXPECT_EQ(ReadText(SavePath("Gold")), "0");
}

// A kid list with one mistyped entry keeps the others; the file as it was is kept aside before the next
// save writes the readable entries back.
TEST_F(SaveHardening, OneBadKidKeepsTheOthers) {
    const std::string damaged = R"([{"Place":-1,"Id":"CoupleA","Seen":true},{"Place":"two","Id":"CoupleB"},)"
                                R"({"Place":3,"Id":"CoupleC","Seen":false}])";
    WriteText(SavePath("Kinds"), damaged);
    engine::LogCapture log;
    Profile profile;
    const auto& kids = profile.GetKids();
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_EQ(kids[0].Id, "CoupleA");
    EXPECT_EQ(kids[1].Id, "CoupleC");
    EXPECT_EQ(kids[1].Place, 3);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("kept as Kinds.bad"), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(ReadText(SavePath("Kinds.bad")), damaged);
    profile.SaveKid("CoupleD");
    EXPECT_EQ(Profile().GetKids().size(), 3u) << "the kids read are kept with the new one";
}

// Files that are not save files: a pipe (opened without waiting), a device-sized file (refused unread).
TEST_F(SaveHardening, APipeOrAHugeFileIsRefusedInOneLine) {
    fs::create_directories(SavePath(""));
    ASSERT_EQ(::mkfifo(SavePath("Gold").c_str(), 0644), 0);
    {
        int fd = ::open(SavePath("Kinds").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t(1) << 30), 0);  // a sparse gigabyte
        ::close(fd);
    }
    engine::LogCapture log;
    Profile profile;
    EXPECT_EQ(profile.GetGold(), 0);
    EXPECT_TRUE(profile.GetKids().empty());
    ASSERT_EQ(log.Errors().size(), 2u);
    for (const auto& line : log.Errors())
        EXPECT_NE(line.find("not a save file the game wrote"), std::string::npos) << line;
    profile.Set(Key::Gold, 5);
    EXPECT_EQ(ReadText(SavePath("Gold")), "5") << "the pipe was moved aside, so the save is a file again";
}

// The general parser stops at a NUL byte as if the text ended; such text is refused, with its place.
TEST_F(SaveHardening, TextAfterANulByteIsRefused) {
    for (std::string text : {std::string("123\0", 4), std::string("{\"objects\":[]}\0{{{", 18)}) {
        engine::Json j;
        std::string reason;
        EXPECT_FALSE(engine::json::Parse(text, j, reason));
        EXPECT_NE(reason.find("a NUL byte"), std::string::npos) << reason;
    }
    WriteText(content.Path() + "/Scenes/Nul.json", std::string("{\"objects\":[]}\0{{{", 18));
    engine::LogCapture log;
    EXPECT_FALSE(world.LoadSceneNow("Nul"));
    EXPECT_TRUE(log.Contains("Nul.json")) << "the line names the file";
}

// Numbers a float holds but no scene means are refused where they stand, before the physics sees them.
TEST_F(SaveHardening, AbsurdSceneNumbersAreRefusedWithTheirPlace) {
    const char* scenes[][2] = {
        {"Huge", R"({"objects":[{"name":"Box","scale":1e20,"components":[{"type":"BoxCollider2D"}]}]})"},
        {"Far",
         R"({"objects":[{"name":"Box","position":[4e9,0,0],"components":[{"type":"BoxCollider2D"}]}]})"},
    };
    for (const auto& [name, text] : scenes) {
        WriteText(content.Path() + "/Scenes/" + name + ".json", text);
        engine::LogCapture log;
        EXPECT_FALSE(world.LoadSceneNow(name)) << name;
        ASSERT_EQ(log.Errors().size(), 1u) << name;
        EXPECT_NE(log.Errors()[0].find(std::string(name) + ".json"), std::string::npos) << log.Errors()[0];
    }
}

// A root object resource with its component twice: the game starts on the first, with one line.
TEST(SaveHardeningStart, ASecondRootComponentIsIgnoredWithOneLine) {
    testing::TempFolder data, content;
    WriteText(content.Path() + "/Resources/GameMaster.json",
              R"({"name":"GameMaster","components":[{"type":"GameMaster"},{"type":"GameMaster"}]})");
    engine::World world(testing::Options(data.Path(), content.Path()));
    engine::LogCapture log;
    GameMaster* master = GameMaster::Instance();
    ASSERT_NE(master, nullptr);
    master->GetProfile().Set(Key::Gold, 3);
    world.RunFrames(3);
    EXPECT_EQ(GameMaster::Instance(), master);
    EXPECT_TRUE(log.Contains("Resources/GameMaster.json: more than one GameMaster"));
}

// Writing a picture or a recording over a planted link replaces the link, never what it points at; a
// device at the path is left alone and the write refused.
TEST_F(SaveHardening, PlantedLinksAndDevicesAreNotWrittenThrough) {
    const std::string victim = data.Path() + "/victim.txt";
    WriteText(victim, "precious");
    const std::string link = data.Path() + "/shot.png";
    ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
    ASSERT_TRUE(engine::AtomicFile::Write(link, "picture"));
    EXPECT_EQ(ReadText(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(link));
    const std::string recordLink = data.Path() + "/rec.json";
    ASSERT_EQ(::symlink(victim.c_str(), recordLink.c_str()), 0);
    std::string error;
    ASSERT_TRUE(engine::WriteInputScript(recordLink, {}, error)) << error;
    EXPECT_EQ(ReadText(victim), "precious");

    engine::LogCapture log;
    EXPECT_FALSE(engine::AtomicFile::Write("/dev/null", "x"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(log.Contains("not a regular file"));
}

// What the start tidies: the write probe of a start that was killed, and the journal of a change a kill
// cut, which is finished; a damaged journal, or one naming files outside the folder, is set aside.
TEST(SaveHardeningStart, TheStartFinishesOrSetsAsideTheJournal) {
    testing::TempFolder data;
    WriteText(data.Path() + "/.write-probe999999", "1");
    WriteText(data.Path() + "/Saves/Gold", "100");
    WriteText(
        data.Path() + "/.journal",
        R"({"files":[{"file":"Saves/Gold","write":"40"},{"file":"Saves/CupidonSkins","write":"[\"S1\"]"}]})");
    {
        engine::World world(testing::Options(data.Path()));
        std::string error;
        ASSERT_TRUE(engine::PrepareDataFolder(error)) << error;
        EXPECT_FALSE(fs::exists(data.Path() + "/.write-probe999999"));
        EXPECT_FALSE(fs::exists(data.Path() + "/.journal"));
        Profile profile;
        EXPECT_EQ(profile.GetGold(), 40);
        EXPECT_EQ(profile.Get<Key::CupidonSkins>(), StringList{"S1"}) << "all of the change";
    }
    for (const char* bad :
         {R"({"files":[{"file":"../outside","write":"x"}]})", R"({"files":[{"file":"Saves/Gold")"}) {
        WriteText(data.Path() + "/.journal", bad);
        engine::World world(testing::Options(data.Path()));
        engine::LogCapture log;
        std::string error;
        EXPECT_TRUE(engine::PrepareDataFolder(error)) << error;
        EXPECT_TRUE(log.Contains("damaged save journal")) << bad;
        EXPECT_TRUE(fs::exists(data.Path() + "/.journal.bad"));
        EXPECT_FALSE(fs::exists(data.Path() + "/../outside"));
        EXPECT_EQ(Profile().GetGold(), 40) << "none of it";
    }
}

}  // namespace
}  // namespace game
