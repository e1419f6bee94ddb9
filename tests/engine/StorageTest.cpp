/*
 * Checks how values reach the disk and come back, at three levels: whole-file atomic writes, the
 * key-value preferences loaded by a World, and the writer that queues saves. Each test works in
 * its own folder, and the checks look at the real files as well as at the API's answers. Where
 * persistence is the point, one World is destroyed before the next is built, so the second can
 * only know what was stored. Injected faults and damaged files cover the failing paths, with the
 * captured log showing that each one is reported once.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveWriter.h"

namespace storagetest {

using namespace engine;
namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class Storage : public testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so different tests do not share a folder.
        _dir = fs::path(testing::TempDir()) / (std::string("heartbow-storage-") +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run may have left, since TearDown would not have run
        // then.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    WorldOptions Options() const {
        WorldOptions options;
        options.dataDir = (_dir / "data").string();
        return options;
    }
    // Returns the names sorted, because directory iteration has no defined order. Temporary files
    // would be listed too, which is how the tests notice one left behind.
    std::vector<std::string> FilesIn(const fs::path& dir) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string Read(const fs::path& file) {
        // A World's saves may still be queued, so they are flushed before the disk is read.
        // Without a current World the file is read as it stands.
        if (World* world = World::Current()) world->Saves().Flush();
        std::string text;
        EXPECT_TRUE(ReadFile(file.string(), text));
        return text;
    }

    fs::path _dir;
};

TEST_F(Storage, AtomicWriteReplacesWholeFile) {
    std::string file = (_dir / "Gold").string();
    ASSERT_TRUE(AtomicFile::Write(file, "420"));
    // The second value is shorter on purpose: overwriting in place without truncating would leave
    // "720".
    ASSERT_TRUE(AtomicFile::Write(file, "7"));
    EXPECT_EQ(Read(file), "7");
    EXPECT_EQ(FilesIn(_dir), std::vector<std::string>{"Gold"});
    std::string missing;
    EXPECT_FALSE(ReadFile((_dir / "Nope").string(), missing));
}

TEST_F(Storage, WritingWhatIsThereLeavesTheFileUntouched) {
    std::string file = (_dir / "Gold").string();
    ASSERT_TRUE(AtomicFile::Write(file, "420"));
    // A replaced file gets a new inode while an untouched one keeps its own, so comparing the
    // numbers shows whether a write took place even when the content is equal.
    auto inode = [&] {
        struct stat st {};
        ::stat(file.c_str(), &st);
        return st.st_ino;
    };
    auto before = inode();
    ASSERT_TRUE(AtomicFile::Write(file, "420"));
    EXPECT_EQ(inode(), before) << "the same bytes are not written again";
    ASSERT_TRUE(AtomicFile::Write(file, "421"));
    EXPECT_NE(inode(), before) << "new bytes replace the file";
    EXPECT_EQ(Read(file), "421");
    // A longer file that starts with the same bytes is no match.
    ASSERT_TRUE(AtomicFile::Write(file, "4210"));
    EXPECT_EQ(Read(file), "4210");
}

TEST_F(Storage, FailedWriteKeepsOldContentAndLeavesNoTemporary) {
    std::string file = (_dir / "Gold").string();
    ASSERT_TRUE(AtomicFile::Write(file, "420"));
    for (auto fault : {AtomicFile::Fault::Write, AtomicFile::Fault::Sync, AtomicFile::Fault::Rename}) {
        // A new capture in each pass makes the error count start from zero for every fault.
        LogCapture log;
        // Arms a single failure at the given stage. It has to be set again before each write that
        // should fail.
        AtomicFile::FailNextWrite(fault);
        EXPECT_FALSE(AtomicFile::Write(file, "a much longer new value"));
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(Read(file), "420");
        EXPECT_EQ(FilesIn(_dir), std::vector<std::string>{"Gold"});
    }
    // A write into a folder that does not exist fails the same way.
    LogCapture log;
    EXPECT_FALSE(AtomicFile::Write((_dir / "no/such/file").string(), "x"));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(Storage, DataFolderFollowsOptionsThenXdg) {
    {
        // The inner scope ends this World before the environment changes and the next one is
        // built.
        World world(Options());
        EXPECT_EQ(DataFolder(), (_dir / "data").string());
        EXPECT_TRUE(fs::is_directory(_dir / "data"));
    }
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer getenv returned. Afterwards the old pointer
    // serves only to tell whether the variable was set.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", (_dir / "xdg").c_str(), 1);
    World world;
    EXPECT_EQ(DataFolder(), (_dir / "xdg/heartbow").string());
    EXPECT_TRUE(fs::is_directory(_dir / "xdg/heartbow"));
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST_F(Storage, PrefsSurviveAReload) {
    {
        World world(Options());
        Prefs& prefs = Prefs::Get();
        prefs.SetString("Agreement", "true");
        prefs.SetInt("Count", -12);
        prefs.SetFloat("Volume", 0.1f);
        prefs.SetBool("Sound", false);
        prefs.SetString("Gone", "x");
        prefs.DeleteKey("Gone");
        ASSERT_TRUE(prefs.Save());
    }
    World world(Options());
    Prefs& prefs = Prefs::Get();
    EXPECT_EQ(prefs.GetString("Agreement"), "true");
    EXPECT_EQ(prefs.GetInt("Count"), -12);
    // Compared exactly, so the stored text must carry enough digits to give back the same float.
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.1f);
    // The default is the opposite of the stored value; otherwise a lost key would pass unnoticed.
    EXPECT_FALSE(prefs.GetBool("Sound", true));
    EXPECT_FALSE(prefs.HasKey("Gone"));
    EXPECT_EQ(prefs.GetInt("Agreement", 5), 5);  // not a number
    EXPECT_EQ(prefs.GetString("Missing", "fallback"), "fallback");
}

TEST_F(Storage, DamagedPrefsReadEmptyAndAreKeptAside) {
    fs::create_directories(_dir / "data");
    fs::path file = _dir / "data/prefs.json";
    // Three kinds of damage: JSON cut off midway, an object whose value is a number where a string
    // is expected, and an array in place of the object.
    for (const std::string damaged : {"{\"Agreement\": tru", "{\"Count\": 3}", "[\"a\"]"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the World opens the file.
        std::ofstream(file) << damaged;
        LogCapture log;
        World world(Options());
        Prefs& prefs = Prefs::Get();
        EXPECT_FALSE(prefs.HasKey("Agreement"));
        EXPECT_FALSE(prefs.HasKey("Count"));
        EXPECT_EQ(log.Errors().size(), 1u) << damaged;
        // The same .bad file serves every pass, so a later damaged file must replace the one kept
        // before.
        EXPECT_EQ(Read(fs::path(file.string() + ".bad")), damaged);
        EXPECT_FALSE(fs::exists(file));
    }
    World world(Options());
    Prefs::Get().SetBool("Agreement", true);
    ASSERT_TRUE(Prefs::Get().Save());
    // Values are stored as strings whatever their type, so the bool appears as "true" in quotes.
    EXPECT_EQ(Read(file), R"({"Agreement":"true"})");
}

}  // namespace storagetest

namespace storagetest {

// The writer with its own thread and without one (a web page's): what is queued reads back at once, a
// later save of a key waiting its turn replaces it, removals win over earlier writes, and a flush puts it
// all on the disk; a transaction of several files goes through the journal, which is gone afterwards.
TEST_F(Storage, TheSaveWriterQueuesMergesAndFlushes) {
    for (bool threaded : {true, false}) {
        fs::path folder = _dir / (threaded ? "threaded" : "inline");
        fs::create_directories(folder);
        SaveWriter writer(folder.string(), threaded);
        const std::string gold = (folder / "Gold").string(), kids = (folder / "Kinds").string();
        writer.Write(gold, "1");
        // Whether or not the first write has already reached the disk, the read below must give
        // the later value.
        writer.Write(gold, "2");
        std::string text;
        ASSERT_TRUE(writer.Read(gold, text));
        EXPECT_EQ(text, "2");
        writer.BeginTransaction();
        writer.Write(kids, "[]");
        writer.Write(gold, "3");
        EXPECT_TRUE(writer.Read(kids, text)) << "an open transaction reads back too";
        writer.CommitTransaction();
        ASSERT_TRUE(writer.Flush());
        // This writer belongs to no World, so the helper does not flush it; the explicit Flush
        // above has to come first.
        EXPECT_EQ(Read(gold), "3");
        EXPECT_EQ(Read(kids), "[]");
        EXPECT_FALSE(fs::exists(folder / SaveWriter::JournalName()));
        writer.Write(kids, "[1]");
        writer.Remove(kids);
        // The earlier flush put "[]" on disk, yet the answer must already be no, even while the
        // removal is still queued.
        EXPECT_FALSE(writer.Exists(kids));
        ASSERT_TRUE(writer.Flush());
        EXPECT_FALSE(fs::exists(kids));
        EXPECT_FALSE(writer.Failed());
    }
}

}  // namespace storagetest
