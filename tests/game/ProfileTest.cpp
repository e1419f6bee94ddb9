/*
 * Pins down how Profile keeps the player's values, one JSON file per key in the Saves folder, from
 * a first read of the defaults to damaged files, failed writes and deletion. Many tests write
 * through one Profile and then read through another or compare the file's text, so a value left
 * only in the first object fails them. The exact texts also fix the save format: renaming or
 * reordering a member shows up here. The last test does the same for preferences, which share a
 * single prefs.json.
 */
#include "game/core/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/SceneManager.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using Key = ProfileVariableType;
using testing::GameTest;
using testing::ReadText;
using testing::WriteText;

class ProfileTest : public GameTest {
protected:
    // The key is a template argument because the type of the value depends on it. Turning each
    // value into JSON lets all those types stand in one table of strings.
    template <Key K>
    std::string DefaultJson() {
        Profile fresh;
        return Utils::ToJson(fresh.Get<K>());
    }

    // Set through one instance, read through a fresh one on the same folder; returns the file text.
    template <Key K>
    std::string RoundTrip(const typename ProfileKey<K>::Type& value) {
        // This Profile is a temporary, gone at the end of the statement, so the read below cannot
        // be answered from its members.
        Profile{}.Set(K, value);
        // Compared as JSON text, so the value types need no equality operator.
        EXPECT_EQ(Utils::ToJson(Profile{}.Get<K>()), Utils::ToJson(value));
        return ReadText(SavePath(Profile{}.GetIndexName(int(K))));
    }

    // is_empty throws when the folder is missing, so Saves has to exist before this is called.
    bool SavesEmpty() const { return std::filesystem::is_empty(data.Path() + "/Saves"); }
};

TEST_F(ProfileTest, AFreshInstallReadsEveryDefaultAndWritesNothing) {
    // Building this list performs all the reads, so they are over before the folder is checked at
    // the end.
    std::vector<std::pair<std::string, std::string>> cases = {
        {DefaultJson<Key::Kinds>(), "[]"},
        {DefaultJson<Key::KidsInStage>(), "[]"},
        {DefaultJson<Key::CurrentLevel>(), R"({"LevelNumber":0,"IsComplete":false})"},
        {DefaultJson<Key::StartLevel>(), R"("")"},
        {DefaultJson<Key::CurrentStage>(), "0"},
        {DefaultJson<Key::LevelLoop>(), "1"},
        {DefaultJson<Key::LevelCountV2>(), "1"},
        {DefaultJson<Key::LevelNumber>(), "1"},
        {DefaultJson<Key::ControlReverse>(), "true"},
        {DefaultJson<Key::Buildings>(), "[]"},
        {DefaultJson<Key::LastOpenStage>(), "0"},
        {DefaultJson<Key::LastSavedStage>(), "-999"},
        {DefaultJson<Key::StageShowed>(), "-1"},
        {DefaultJson<Key::EnteredCity>(), "false"},
        {DefaultJson<Key::MiniGame>(),
         R"({"Character":"","Skin":"","Vehicle":"","PartnerCard":"","Present":"","Background":"",)"
         R"("CharactersNoLove":[],"CharactersInLove":[],"Stage":0,"IsNotificated":false})"},
        {DefaultJson<Key::RateUsShowed>(), "false"},
        {DefaultJson<Key::Gold>(), "0"},
        {DefaultJson<Key::BowSkin>(), R"("")"},
        {DefaultJson<Key::BowSkins>(), "[]"},
        {DefaultJson<Key::ArrowSkin>(), R"("")"},
        {DefaultJson<Key::ArrowSkins>(), "[]"},
        {DefaultJson<Key::CupidonSkins>(), "[]"},
        {DefaultJson<Key::CupidonSkin>(), R"("")"},
        {DefaultJson<Key::BowSkinAdsCount>(), "{}"},
        {DefaultJson<Key::ArrowSkinAdsCount>(), "{}"},
        {DefaultJson<Key::SkinAdsCount>(), "{}"},
        {DefaultJson<Key::NewOpenGroup>(), "-1"},
        {DefaultJson<Key::GamePhase>(), R"({"Current":1,"Prev":0,"Done":false})"},
        {DefaultJson<Key::NewOpenGroupShowed>(), "false"},
        {DefaultJson<Key::SoundOn>(), "true"},
        {DefaultJson<Key::VibroOn>(), "true"},
    };
    // Several rows expect the same text, such as "[]", so the index is what tells a failing key
    // apart; case 0 is Kinds.
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
    // Reading a default must leave no file behind, even after every key in the table has been
    // asked for.
    EXPECT_TRUE(SavesEmpty());
}

TEST_F(ProfileTest, ValuesSurviveAFreshInstanceInTheirExactFiles) {
    EXPECT_EQ(RoundTrip<Key::Gold>(420), "420");
    EXPECT_EQ(RoundTrip<Key::CurrentLevel>({7, true}), R"({"LevelNumber":7,"IsComplete":true})");
    EXPECT_EQ(RoundTrip<Key::Kinds>({{3, "Eur", false, -1}, {-1, "Cat", true, 5}}),
              R"([{"Place":3,"Id":"Eur","Seen":false,"KindergartenPlace":-1},)"
              R"({"Place":-1,"Id":"Cat","Seen":true,"KindergartenPlace":5}])");
    // Phases are stored as numbers: Building becomes 3 and MiniGame 2. Renumbering the enumeration
    // would give existing saves another meaning.
    EXPECT_EQ(
        RoundTrip<Key::GamePhase>({GamePhase::PhaseType::Building, GamePhase::PhaseType::MiniGame, true}),
        R"({"Current":3,"Prev":2,"Done":true})");
    EXPECT_EQ(RoundTrip<Key::SkinAdsCount>({{"CupidonSkin2", 3}, {"CupidonSkin4", 1}}),
              R"({"CupidonSkin2":3,"CupidonSkin4":1})");
    EXPECT_EQ(RoundTrip<Key::BowSkins>({"CupidonBowSkin0", "CupidonBowSkin3"}),
              R"(["CupidonBowSkin0","CupidonBowSkin3"])");
    EXPECT_EQ(RoundTrip<Key::SoundOn>(false), "false");
    EXPECT_EQ(RoundTrip<Key::StartLevel>("Level12"), R"("Level12")");
    // Three members are set here, yet the file carries them all: the rest are written as empty
    // text, an empty list or false.
    MiniGame state;
    state.Character = "CharacterCatMale";
    state.CharactersNoLove = {"CharacterEurMale"};
    state.Stage = 2;
    EXPECT_EQ(RoundTrip<Key::MiniGame>(state),
              R"({"Character":"CharacterCatMale","Skin":"","Vehicle":"","PartnerCard":"","Present":"",)"
              R"("Background":"","CharactersNoLove":["CharacterEurMale"],"CharactersInLove":[],"Stage":2,)"
              R"("IsNotificated":false})");
    // The file name is the key name even where the enumeration skips a value.
    RoundTrip<Key::VibroOn>(false);
    EXPECT_TRUE(testing::Exists(SavePath("VibroOn")));
}

// (A record with a member this build does not know is not damaged: it keeps its known members, see
// MendedFaultsTest.)
TEST_F(ProfileTest, ADamagedOrForeignFileReadsAsTheDefaultAndIsKeptAside) {
    // The check is a function because each key has its own type and its own member to look at.
    struct Case {
        std::string key;
        std::string text;
        std::function<bool(Profile&)> readsDefault;
    };
    auto gold = [](Profile& p) { return p.Get<Key::Gold>() == 0; };
    std::vector<Case> cases = {
        {"Gold", "42x", gold},                        // not JSON
        {"Gold", R"("lots")", gold},                  // another type
        {"CurrentLevel", R"({"LevelNumber":"one"})",  // a member of another type
         [](Profile& p) { return p.Get<Key::CurrentLevel>().LevelNumber == 0; }},
        {"Kinds", R"([{"Place":-1,"Id":"Eur")", [](Profile& p) { return p.GetKids().empty(); }},  // cut short
    };
    // The cases share one folder, and Gold comes up twice. The second Gold row expects its own
    // text in the .bad file, so a newer damaged file replaces the one kept before.
    for (const auto& c : cases) {
        WriteText(SavePath(c.key), c.text);
        // Made before the Profile and anew for each case, so the count below is the errors of this
        // one file.
        engine::LogCapture log;
        Profile profile;
        EXPECT_TRUE(c.readsDefault(profile)) << c.text;
        // Asserted because the next line reads the first error.
        ASSERT_EQ(log.Errors().size(), 1u) << c.text;
        EXPECT_NE(log.Errors()[0].find(SavePath(c.key)), std::string::npos) << log.Errors()[0];
        EXPECT_EQ(ReadText(SavePath(c.key) + ".bad"), c.text) << "kept aside before a save writes over it";
        EXPECT_FALSE(testing::Exists(SavePath(c.key)));
    }
    // With the damaged file moved away the key counts as unset: it reads 0, and the next save
    // takes the usual name again.
    Profile profile;
    EXPECT_EQ(profile.Load<int>(Key::Gold), 0);
    profile.Set(Key::Gold, 5);
    EXPECT_EQ(ReadText(SavePath("Gold")), "5");
}

TEST_F(ProfileTest, AFailedWriteKeepsTheOldFileAndIsRetried) {
    Profile profile;
    profile.Set(Key::Gold, 100);
    auto& saves = world.Saves();
    // Puts 100 on disk before the fault is armed. Otherwise the failure could strike this write,
    // and there would be no old file to keep.
    ASSERT_TRUE(saves.Flush());
    // The fault is good for one write, so the later Flush succeeds without anything being
    // disarmed.
    engine::AtomicFile::FailNextWrite(engine::AtomicFile::Fault::Rename);
    {
        engine::LogCapture log;
        profile.Set(Key::Gold, 250);
        // Set returns nothing about the failure; it shows as the false result of Flush and one
        // logged error.
        EXPECT_FALSE(saves.Flush());
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    std::string onDisk;
    ASSERT_TRUE(engine::ReadFile(SavePath("Gold"), onDisk));
    EXPECT_EQ(onDisk, "100");
    EXPECT_EQ(profile.Get<Key::Gold>(), 250) << "the game reads what it wrote";
    // Taking the notice also clears it, which is why the same call gives false on the next line.
    EXPECT_TRUE(saves.TakeNotice()) << "the player is told";
    EXPECT_FALSE(saves.TakeNotice()) << "once";
    EXPECT_TRUE(saves.Flush()) << "the next try writes it";
    EXPECT_EQ(ReadText(SavePath("Gold")), "250");
    // A successful write ends the failed state.
    EXPECT_FALSE(saves.Failed());
}

TEST_F(ProfileTest, SavingOffKeepsChangesInMemoryUntilSaveIsOnAgain) {
    Profile profile;
    profile.SetSave(false);
    profile.Set(Key::Gold, 9);
    profile.Set(Key::EnteredCity, true);
    EXPECT_EQ(profile.Get<Key::Gold>(), 9);
    EXPECT_TRUE(SavesEmpty());
    profile.SetSave(true);
    // Save writes both changed keys without their being set again, so the profile remembers what
    // it held back.
    profile.Save();
    EXPECT_EQ(ReadText(SavePath("Gold")), "9");
    EXPECT_EQ(ReadText(SavePath("EnteredCity")), "true");
}

// A profile in a world with a content folder of its own, so it can load scenes.
class ProfileSceneTest : public GameTest {
protected:
    ProfileSceneTest() : GameTest(true) {}
};

TEST_F(ProfileSceneTest, ValuesSetWithoutSavingAreWrittenAfterTheNextSceneLoad) {
    // The scene file has to be there before the load is asked for; an empty object list is enough.
    WriteText(content.Path() + "/Scenes/Home.json", R"({"objects": []})");
    engine::LogCapture quiet;  // this content has no root object resource
    Profile profile;
    profile.Init();
    // The last argument keeps the new value off the disk for now.
    profile.Set(Key::Gold, 12, false);
    SceneManager::Instance()->LoadScene("Home");
    // The two waits stand on either side of the fade's end: at 0.6 s the new scene is active but
    // the fade still runs, at 1.6 s it is over. If the fade's length changes, these times have to
    // follow.
    world.RunSeconds(0.6f);
    EXPECT_EQ(world.ActiveSceneName(), "Home");
    EXPECT_FALSE(testing::Exists(SavePath("Gold"))) << "written only when the fade has ended";
    world.RunSeconds(1.f);
    EXPECT_EQ(ReadText(SavePath("Gold")), "12");
}

TEST_F(ProfileTest, DestroyForgetsTheValueAndTheFile) {
    Profile profile;
    profile.Set(Key::Gold, 77);
    EXPECT_TRUE(profile.IsExist(Key::Gold));
    profile.Destroy(Key::Gold);
    EXPECT_FALSE(testing::Exists(SavePath("Gold")));
    EXPECT_FALSE(profile.IsExist(Key::Gold));
    // Both the instance that destroyed the key and a new one read the default, so 77 survives in
    // neither place.
    EXPECT_EQ(profile.Get<Key::Gold>(), 0);
    EXPECT_EQ(Profile{}.Get<Key::Gold>(), 0);
}

TEST_F(ProfileTest, KidsAreCollectedOncePerCouple) {
    Profile profile;
    profile.SaveKid("Eur");
    profile.SaveKid("Cat");
    // Deleted behind the profile's back, so that its return proves the next SaveKid wrote. Cat
    // comes back with it although only Eur is passed, because the whole list is written from
    // memory.
    std::filesystem::remove(SavePath("Kinds"));
    profile.SaveKid("Eur");  // already owned: no duplicate, but the file is written again
    EXPECT_EQ(ReadText(SavePath("Kinds")), R"([{"Place":-1,"Id":"Eur","Seen":false,"KindergartenPlace":-1},)"
                                           R"({"Place":-1,"Id":"Cat","Seen":false,"KindergartenPlace":-1}])");
    EXPECT_TRUE(profile.HasKid("Cat"));
    EXPECT_FALSE(profile.HasKid("Dog"));
    // Asserted because reading through an empty optional is undefined.
    ASSERT_TRUE(profile.GetKid("Cat").has_value());
    EXPECT_EQ(profile.GetKid("Cat")->Place, -1);
    EXPECT_FALSE(profile.GetKid("Dog").has_value());
}

TEST_F(ProfileTest, EnteringAnotherStageStartsAnEmptyStageList) {
    Profile profile;
    profile.SaveKid("Eur");
    profile.SaveKidInCurrentStage("Eur", 0);
    profile.SaveKidInCurrentStage("Eur", 0);
    // The second save of the same id in the same stage added nothing.
    EXPECT_EQ(profile.GetKidsInStage(0).size(), 1u);
    EXPECT_TRUE(profile.HasKidInCurrentStage("Eur", 0));

    // This read has side effects. Asking for stage 1 while 0 is current empties the list, removes
    // its file and stores 1 as the current stage, so another stage cannot be looked at without
    // losing the list.
    EXPECT_TRUE(profile.GetKidsInStage(1).empty());
    EXPECT_FALSE(testing::Exists(SavePath("KidsInStage")));
    EXPECT_EQ(ReadText(SavePath("CurrentStage")), "1");
    // The collection of all kids is kept apart from the stage's list and still holds Eur.
    EXPECT_EQ(profile.GetKids().size(), 1u);

    profile.SaveKidInCurrentStage("Cat", 1);
    // Stage 1 is already the stored stage, so the fresh instances here read the list without
    // resetting it.
    EXPECT_EQ(Profile{}.GetKidsInStage(1).size(), 1u);
    EXPECT_FALSE(Profile{}.HasKidInCurrentStage("Eur", 1));
}

TEST_F(ProfileTest, PreferenceValuesAreCompactJsonUnderTheirNames) {
    using Type = PlayerPrefsHelper::PlayerPrefsType;
    EXPECT_FALSE(PlayerPrefsHelper::LoadDefault(Type::Agreement, false));
    PlayerPrefsHelper::Save(Type::Agreement, true);
    PlayerPrefsHelper::Save(Type::LeaveSessionEvent, DtoLevelState{4, false});
    // Each value is JSON text held in a JSON string: true becomes "true", and the quotes inside
    // the record are escaped.
    EXPECT_EQ(ReadText(data.Path() + "/prefs.json"),
              R"({"Agreement":"true","LeaveSessionEvent":"{\"LevelNumber\":4,\"IsComplete\":false}"})");
    EXPECT_TRUE(PlayerPrefsHelper::LoadDefault(Type::Agreement, false));
    EXPECT_EQ(PlayerPrefsHelper::Load<DtoLevelState>(Type::LeaveSessionEvent).LevelNumber, 4);

    // Goes past the helper to store text that is not JSON.
    engine::Prefs::Get().SetString("Agreement", "yes please");
    EXPECT_TRUE(PlayerPrefsHelper::LoadDefault(Type::Agreement, true)) << "unparsable reads as the default";
    PlayerPrefsHelper::Remove(Type::LeaveSessionEvent);
    EXPECT_FALSE(PlayerPrefsHelper::IsExist(Type::LeaveSessionEvent));
    // Remove takes out its own entry alone. The unparsable text stays as it was: unlike a damaged
    // profile file, it is not moved aside when read.
    EXPECT_EQ(ReadText(data.Path() + "/prefs.json"), R"({"Agreement":"yes please"})");
}

}  // namespace
}  // namespace game
