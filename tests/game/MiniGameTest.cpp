/*
 * Checks the mini game's saved state, the trimming of its two character lists and the lookup of
 * vehicle seats. The first test saves through one Profile and reads through another, so the value
 * has to outlive the object that set it. The other two need no profile: one fills the lists past
 * their limits, the other reads fixed rows of the seat table.
 */
#include "game/core/MiniGame.h"

#include <gtest/gtest.h>

#include "game/core/Profile.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using game::testing::GameTest;
using MiniGameTest = GameTest;

TEST_F(MiniGameTest, TheStateIsStoredUnderItsKeyAndCleared) {
    Profile profile;
    EXPECT_FALSE(MiniGame::IsCanStart(profile));
    MiniGame state = MiniGame::Load(profile);
    EXPECT_EQ(state.Stage, 0);
    state.AddCharacterNoLove("CharacterEurMale");
    state.Stage = 1;
    state.Save(profile);
    Profile fresh;
    EXPECT_TRUE(MiniGame::IsCanStart(fresh));
    EXPECT_EQ(MiniGame::Load(fresh).Stage, 1);
    // Clear takes away the file and the value together: the same instance then refuses a start and
    // loads stage 0 again.
    MiniGame::Clear(fresh);
    EXPECT_FALSE(testing::Exists(SavePath("MiniGame")));
    EXPECT_FALSE(MiniGame::IsCanStart(fresh));
    EXPECT_EQ(MiniGame::Load(fresh).Stage, 0);
}

TEST_F(MiniGameTest, TheCharacterListsKeepTheirLimitsAndTheNewestId) {
    engine::Random::Seed(11);
    MiniGame state;
    for (int i = 0; i < 10; ++i) {
        state.AddCharacterNoLove("Alone" + std::to_string(i));
        state.AddCharacterInLove("Paired" + std::to_string(i));
        // After five adds (i = 4) the first list holds 3 ids and the second 5; from the sixth on
        // they stay at 3 and 6.
        EXPECT_EQ(int(state.CharactersNoLove.size()), std::min(i + 1, 3));
        EXPECT_EQ(int(state.CharactersInLove.size()), std::min(i + 1, 6));
        EXPECT_EQ(state.CharactersNoLove.back(), "Alone" + std::to_string(i));
    }
    state.AddCharacterNoLove("Alone9");
    EXPECT_EQ(state.CharactersNoLove.back(), "Alone9") << "the same id may stand twice";
    // A longer list from an older or edited save is brought back within the limit.
    state.CharactersNoLove = {"a", "b", "c", "d", "e"};
    // Five ids plus one make six, so this add has to drop three. Dropping a single id per add
    // would leave five.
    state.AddCharacterNoLove("f");
    EXPECT_EQ(state.CharactersNoLove.size(), 3u);
}

TEST_F(MiniGameTest, VehicleSeatsComeFromTheOffsetsTable) {
    const auto* cat = MiniGame::GetCharacterVehicleOffset("CharacterCatMale");
    ASSERT_NE(cat, nullptr);
    // Asserted because the lines below index up to 2.
    ASSERT_EQ(cat->Vehicles.size(), 3u);
    EXPECT_EQ(cat->Vehicles[2].Id, "CharacterVehicle3");
    EXPECT_FLOAT_EQ(cat->Vehicles[0].Offset.y, 1.3f);
    EXPECT_FLOAT_EQ(cat->Vehicles[2].Offset.y, 2.4f);
    EXPECT_EQ(cat->Vehicles[2].Layer, 9);
    EXPECT_EQ(MiniGame::GetCharacterVehicleOffset("CharacterHorseMale")->Vehicles[1].Layer, 8);
    // An id without a row gives null, so a caller has to check before reading the seats.
    EXPECT_EQ(MiniGame::GetCharacterVehicleOffset("CharacterCatFemale"), nullptr);
}

}  // namespace
}  // namespace game
