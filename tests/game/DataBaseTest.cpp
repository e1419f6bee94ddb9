/*
 * Loads the game's data records through DataBase and checks both what they hold and what loading
 * does to the player's profile. Two fixtures share the pattern of a Profile with a DataBase built
 * over it: one reads the shipped records, the other writes small records of its own to reach
 * missing and broken files. LoadData reads a record and applies its start-up step to the profile,
 * while GetData just hands back what is loaded already. Whether a test sets a profile value before
 * or after the load therefore decides what it proves.
 */
#include "game/core/data/DataBase.h"

#include <gtest/gtest.h>

#include <set>

#include "game/core/Profile.h"
#include "game/core/data/Buildings.h"
#include "game/core/data/Couples.h"
#include "game/core/data/Cupidon.h"
#include "game/core/data/Localization.h"
#include "game/core/data/MiniGame.h"
#include "game/core/data/Settings.h"
#include "tests/game/GameTestSupport.h"

namespace game::data {
namespace {

using Key = ProfileVariableType;
using game::testing::GameTest;

// The shipped records under content/Resources/Data.
class DataBaseTest : public GameTest {
protected:
    // Declared before db, which is built from it: members are constructed in declaration order and
    // destroyed in reverse.
    Profile profile;
    DataBase db{profile};
};

TEST_F(DataBaseTest, EveryShippedRecordLoadsCleanly) {
    engine::LogCapture log;
    EXPECT_NE(db.LoadData<Settings>(), nullptr);
    EXPECT_NE(db.LoadData<Characters>(), nullptr);
    EXPECT_NE(db.LoadData<Couples>(), nullptr);
    EXPECT_NE(db.LoadData<Cupidon>(), nullptr);
    EXPECT_NE(db.LoadData<Buildings>(), nullptr);
    EXPECT_NE(db.LoadData<MiniGame>(), nullptr);
    EXPECT_NE(db.LoadData<Localization>(), nullptr);
    // The streamed text is evaluated only when the check fails, so Errors()[0] is not reached on
    // an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
    EXPECT_EQ(db.GetData<Settings>()->Id(), "Settings");
}

// Kinds are gathered in a set because one kind can have several entries: the male and the female
// cat count once towards CharacterTypeCount.
TEST_F(DataBaseTest, TheCatalogueHoldsEveryKindUnderUniqueIds) {
    const auto& list = db.LoadData<Characters>()->CharactersList();
    std::set<int> kinds;
    std::set<std::string> ids;
    for (const auto& c : list) {
        kinds.insert(int(c.Type()));
        // insert().second is false when the id is already in the set, which is how a repeated id
        // shows up.
        EXPECT_TRUE(ids.insert(c.Id()).second) << "duplicate " << c.Id();
        // rfind with position 0 is a prefix test: "CharacterCatFemale" gives 0, an id without the
        // prefix gives npos.
        EXPECT_EQ(c.Id().rfind("Character", 0), 0u) << c.Id();
        for (const auto& skin : c.Skins())
            EXPECT_EQ(skin.Type(), c.Type()) << skin.Id();
    }
    EXPECT_EQ(int(kinds.size()), CharacterTypeCount);
    // GetData is enough here because the first line of the test has loaded the record.
    const Characters& all = *db.GetData<Characters>();
    ASSERT_NE(all.GetCharacter(CharacterType::Cat, SexType::Female), nullptr);
    EXPECT_EQ(all.GetCharacter(CharacterType::Cat, SexType::Female)->Id(), "CharacterCatFemale");
    EXPECT_EQ(all.GetCharacter("CharacterEurMale")->Type(), CharacterType::Eur);
    EXPECT_EQ(all.GetCharacter("CharacterNobody"), nullptr);
    // Every seat of the vehicle table names a real character.
    for (const auto& o : game::MiniGame::Offsets)
        EXPECT_NE(all.GetCharacter(o.Id), nullptr) << o.Id;
}

// The lookup ignores the order of the two kinds, but the record keeps its own: asking for Dog and
// Cat returns the couple whose Type1 is Cat.
TEST_F(DataBaseTest, CouplesAreFoundInEitherOrderAndPointAtRealKinds) {
    const Couples& couples = *db.LoadData<Couples>();
    const Couple* catDog = couples.GetCouple(CharacterType::Dog, CharacterType::Cat);
    ASSERT_NE(catDog, nullptr);
    EXPECT_EQ(catDog->Type1(), CharacterType::Cat);
    // Compares pointers, so both orders must lead to the very same record and not to an equal one.
    EXPECT_EQ(couples.GetCouple(CharacterType::Cat, CharacterType::Dog), catDog);
    EXPECT_EQ(couples.GetCouple(CharacterType::Zombie, CharacterType::Devil), nullptr);
    EXPECT_EQ(couples.GetCoupleById("Eur")->Type2(), CharacterType::Eur);
    const Characters& all = *db.LoadData<Characters>();
    for (const auto& c : couples.CoupleList()) {
        // A couple is playable when some character of its first kind and some character of its
        // second differ in sex. Cat with Cat thus needs two entries, since one entry compared with
        // itself has the same sex. A hermaphrodite passes even against itself; testing a alone is
        // enough, because a hermaphrodite b beside any other a already differs in sex.
        bool pairable = false;
        for (const auto& a : all.CharactersList())
            for (const auto& b : all.CharactersList())
                pairable |= a.Type() == c.Type1() && b.Type() == c.Type2() &&
                            (a.Sex() != b.Sex() || a.Sex() == SexType::Hermaphrodite);
        EXPECT_TRUE(pairable) << c.Id() << " can never make a kid";
    }
}

// The same pointer from the second LoadData shows the record is kept, and GetData is null both
// before the load and after UnLoadData.
TEST_F(DataBaseTest, RecordsLoadOnceAndAreNotLoadedByGetData) {
    EXPECT_EQ(db.GetData<Cupidon>(), nullptr);
    Cupidon* first = db.LoadData<Cupidon>();
    // Emptied after the first load on purpose: loading gives an owner of nothing the first skin,
    // so a second Init would fill this list again.
    profile.Set(Key::CupidonSkins, std::vector<std::string>{});
    EXPECT_EQ(db.LoadData<Cupidon>(), first);
    EXPECT_TRUE(profile.Get<Key::CupidonSkins>().empty()) << "Init ran a second time";
    db.UnLoadData<Cupidon>();
    EXPECT_EQ(db.GetData<Cupidon>(), nullptr);
}

TEST_F(DataBaseTest, AFirstStartOwnsAndWearsTheFirstSkins) {
    // Must be set before LoadData, because the first skins are handed out during the load. Only
    // the bow has an owner here, so body and arrow take the first-start path and the bow does not.
    profile.Set(Key::BowSkins, std::vector<std::string>{"CupidonBowSkin0", "CupidonBowSkin2"});
    profile.Set(Key::BowSkin, std::string("CupidonBowSkin2"));
    db.LoadData<Cupidon>();
    EXPECT_EQ(profile.Get<Key::CupidonSkins>(), std::vector<std::string>{"CupidonSkin0"});
    EXPECT_EQ(profile.Get<Key::CupidonSkin>(), "CupidonSkin0");
    EXPECT_EQ(profile.Get<Key::ArrowSkin>(), "CupidonArrowSkin0");
    EXPECT_EQ(profile.Get<Key::BowSkin>(), "CupidonBowSkin2") << "an owner keeps the worn skin";
    // Still the two bows set above: the load neither adds to nor replaces a list that has entries.
    EXPECT_EQ(profile.Get<Key::BowSkins>().size(), 2u);
}

TEST_F(DataBaseTest, DeveloperGrantsAddWhatIsMissingInRecordOrder) {
    const Cupidon& cupidon = *db.LoadData<Cupidon>();
    // Set after the load so that it replaces whatever the load granted; the owned list is then
    // exactly one skin, and not the first of the record.
    profile.Set(Key::ArrowSkins, std::vector<std::string>{"CupidonArrowSkin3"});
    profile.OpenAllArrowSkins(cupidon);
    const auto& owned = profile.Get<Key::ArrowSkins>();
    // The sizes match only if skin 3 is not added a second time. Missing skins go behind the owned
    // one in record order, so the list starts 3, 0.
    ASSERT_EQ(owned.size(), cupidon.ArrowSkins().size());
    EXPECT_EQ(owned[0], "CupidonArrowSkin3");
    EXPECT_EQ(owned[1], "CupidonArrowSkin0");
    profile.GetAllChildren(*db.LoadData<Couples>());
    // One kid for each couple in the record.
    EXPECT_EQ(profile.GetKids().size(), db.GetData<Couples>()->CoupleList().size());
}

// The second argument of SetControlType permits overwriting a stored direction. With false the
// call changes nothing and returns false; with true it stores the new direction and returns true.
TEST_F(DataBaseTest, TheStoredAimingDirectionIsKeptUnlessRewritten) {
    Settings& settings = *db.LoadData<Settings>();
    EXPECT_TRUE(settings.IsReverseControl());
    profile.Set(Key::ControlReverse, true);
    EXPECT_FALSE(settings.SetControlType(false, false));
    EXPECT_TRUE(settings.IsReverseControl());
    EXPECT_TRUE(settings.SetControlType(false, true));
    EXPECT_FALSE(settings.IsReverseControl());
    // A bare profile reads false for this key, although the settings loaded over a fresh profile
    // began by reporting true.
    EXPECT_FALSE(Profile{}.Get<Key::ControlReverse>());
}

// The test itself loads nothing but the mini game record, yet its characters already come with
// skins.
TEST_F(DataBaseTest, TheMiniGameRecordTakesItsCharactersFromTheCatalogue) {
    const MiniGame& mini = *db.LoadData<MiniGame>();
    EXPECT_TRUE(mini.HasCharacter("CharacterCatMale"));
    EXPECT_FALSE(mini.HasCharacter("CharacterCatFemale"));
    // Stops the test before element 0 of an empty list is read.
    ASSERT_FALSE(mini.Characters().empty());
    EXPECT_FALSE(mini.Characters()[0].Skins().empty());
    EXPECT_TRUE(mini.HasVehicle("CharacterVehicle3"));
    for (const auto& card : mini.Cards())
        EXPECT_FALSE(card.Questions().Questions().empty()) << card.Id();
}

// Records in a content folder of the test's own.
class DataBaseFilesTest : public GameTest {
protected:
    DataBaseFilesTest() : GameTest(true) {}
    // Takes a resource path without folder or extension: "Data/Couples" ends up as
    // Resources/Data/Couples.json in the test's content. Writing the same path again replaces the
    // record.
    void Write(const std::string& path, const std::string& text) {
        game::testing::WriteText(content.Path() + "/Resources/" + path + ".json", text);
    }

    Profile profile;
    DataBase db{profile};
};

// A failed load returns null and is not remembered: the same db tries again in each round below
// and reports its own single error.
TEST_F(DataBaseFilesTest, AMissingOrBrokenRecordIsOneErrorLineAndNone) {
    {
        engine::LogCapture log;
        EXPECT_EQ(db.LoadData<Settings>(), nullptr);
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Cant find data Settings"});
    }
    // Three ways to break a record: an unknown enumerator name, JSON cut off in the middle, and a
    // well-formed object with the wrong field name.
    for (std::string text : {R"({"_coupleList": [{"_id": "Eur", "_type1": "Elf"}]})", R"({"_coupleList": [)",
                             R"({"_couples": []})"}) {
        Write("Data/Couples", text);
        engine::World fresh(game::testing::Options(data.Path(), content.Path()));  // a new resource cache
        // Opened after the new world is built, so the count covers the load alone.
        engine::LogCapture log;
        EXPECT_EQ(db.LoadData<Couples>(), nullptr) << text;
        ASSERT_EQ(log.Errors().size(), 1u) << text;
        EXPECT_NE(log.Errors()[0].find("Resources/Data/Couples.json"), std::string::npos) << log.Errors()[0];
    }
}

// Just one of the two skins and one of the two kids get a prefab file, so each getter is seen both
// finding its art and falling back.
TEST_F(DataBaseFilesTest, MissingArtFallsBackToTheNamedDefaults) {
    Write("Data/Cupidon", R"({"_skins": [{"_id": "CupidonSkin0"}, {"_id": "CupidonSkin7"}]})");
    Write("Data/Couples", R"({"_coupleList": [{"_id": "Cat"}, {"_id": "Dog"}]})");
    Write("Game/Prefabs/Cupidon/Skins/CupidonSkin0", R"({"name": "CupidonSkin0"})");
    Write("Game/Prefabs/Kid/3D/BabyCat", R"({"name": "BabyCat"})");
    const Cupidon& cupidon = *db.LoadData<Cupidon>();
    const Couples& couples = *db.LoadData<Couples>();
    {
        // Starts after both loads, which shows that the missing skin is reported when GetSkin is
        // called. The empty check between the two calls ties the error to CupidonSkin7.
        engine::LogCapture log;
        EXPECT_EQ(cupidon.Skins()[0].GetSkin(), "Game/Prefabs/Cupidon/Skins/CupidonSkin0");
        EXPECT_TRUE(log.Errors().empty());
        EXPECT_EQ(cupidon.Skins()[1].GetSkin(), "Game/Prefabs/Cupidon/Skins/CupidonSkin0");
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Skin not exits CupidonSkin7"});
    }
    EXPECT_EQ(couples.GetCoupleById("Cat")->GetChild3D(), "Game/Prefabs/Kid/3D/BabyCat");
    // The default path comes back although this test writes no BabyEur file, so the fallback is a
    // name and no proof that the art exists.
    EXPECT_EQ(couples.GetCoupleById("Dog")->GetChild3D(), "Game/Prefabs/Kid/3D/BabyEur");
    EXPECT_EQ(couples.GetCoupleById("Dog")->GetChild2D(), "Game/Prefabs/Kid/2D/BabyEurUi");
}

}  // namespace
}  // namespace game::data
