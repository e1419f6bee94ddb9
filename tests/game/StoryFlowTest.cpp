// The meta loop around the dating story, played as a player plays it: a lonely character left at the end
// of the first stage gets its three visits (dressed with a ride, a partner with a present and a place, the
// date), each visit followed by the city (a new building and new residents), each stage played level by
// level with its stored shots, until the wedding's kid is in the player's collection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/core/GameMaster.h"
#include "game/core/MiniGame.h"
#include "game/core/Profile.h"
#include "game/level/LevelMaster.h"
#include "game/minigames/MiniGame3Ui.h"
#include "tests/game/GameFlowTestSupport.h"

namespace game::testing {
namespace {

class StoryFlow : public ::testing::Test {
protected:
    // A player who has played the first stage up to its last level, leaving one character alone.
    void SetUp() override {
        {
            GamePlayer first(data.Path());
            ASSERT_TRUE(first.Start());
            ASSERT_TRUE(first.Press("Card/Ok"));
            ASSERT_TRUE(first.WaitForScene("Tutorial1"));
        }
        WriteText(data.Path() + "/Saves/CurrentLevel", R"({"LevelNumber":7,"IsComplete":false})");
        WriteText(data.Path() + "/Saves/MiniGame", R"({"CharactersNoLove":["CharacterEurMale"]})");
        player = std::make_unique<GamePlayer>(data.Path());
        ASSERT_TRUE(player->Start());
    }

    // Plays the level by its stored shots; a rating request at its start is answered with "no" first.
    bool WinLevel() {
        if (!player->PlaySolution()) return false;
        return player->StepUntil(
            [&] {
                if (player->Visible("Card/ButtonClose")) Press(player->world, "Card/ButtonClose");
                return LevelMaster::Instance() && LevelMaster::Instance()->IsEnd;
            },
            40.f);
    }
    // Plays the levels in order, each by its stored shots, with the windows between them.
    void PlayLevels(const std::vector<std::string>& levels) {
        for (const std::string& level : levels) {
            ASSERT_TRUE(player->GoOnTo(level));
            ASSERT_TRUE(WinLevel()) << level << " is not won";
        }
    }
    // The city after a stage: the player raises the stage's free building on its slot, moves up to three
    // homeless kids into it, and goes on.
    void VisitCity(int stage) {
        ASSERT_TRUE(player->GoOnTo("City"));
        ASSERT_EQ(Phase(), GamePhase::PhaseType::Building);
        const std::string building = "Building" + std::to_string(stage) + "_1";
        PressOk(building + "/Root/ButtonSelect", 1.f);
        PressOk(building + "/Root/ButtonFree", 1.5f);
        std::vector<std::string> moving;
        for (const Profile::Kid& kid : GameMaster::Instance()->GetProfile().GetKids())
            if (kid.Place == -1 && moving.size() < 3) moving.push_back(kid.Id);
        ASSERT_FALSE(moving.empty()) << "the stages' couples had kids";
        for (const std::string& kid : moving)
            PressOk("CityUi/Settler/SettleWindow/Kids/Viewport/List/" + kid, 0.3f);
        PressOk("ButtonSettle", 1.f);
        for (const std::string& kid : moving)
            EXPECT_EQ(GameMaster::Instance()->GetProfile().GetKid(kid)->Place, stage) << kid << " moved in";
        EXPECT_NE(ReadText(data.Path() + "/Saves/Buildings").find(building), std::string::npos);
        ASSERT_TRUE(player->Press("ButtonContinue")) << "the way on from the city";
    }
    GamePhase::PhaseType Phase() {
        return GameMaster::Instance()->GetProfile().Get<ProfileVariableType::GamePhase>().Current;
    }
    MiniGame Story() { return MiniGame::Load(GameMaster::Instance()->GetProfile()); }
    void PressOk(const std::string& name, float after = 0.5f) {
        ASSERT_TRUE(player->Press(name)) << name << " in " << player->Scene();
        player->Wait(after);
    }

    TempFolder data;
    std::unique_ptr<GamePlayer> player;
};

TEST_F(StoryFlow, ThreeStageEndsTellTheLonelyOnesStoryUpToTheWeddingsKid) {
    ASSERT_TRUE(player->Press("ButtonContinue")) << "home, then the stage's last level";
    PlayLevels({"Level6"});

    // First stage end: the lonely one is chosen, dressed and given a ride.
    ASSERT_TRUE(player->GoOnTo("MiniGame"));
    EXPECT_EQ(Phase(), GamePhase::PhaseType::MiniGame);
    PressOk("ButtonStart");
    PressOk("ItemCharacterEurMale");
    PressOk("ButtonConfirm");
    PressOk("ItemCharacterEurMaleSkinCap");
    PressOk("ItemCharacterEurMaleSkinCap/Root/ButtonFree", 1.2f);
    PressOk("ItemCharacterVehicle2");
    PressOk("ItemCharacterVehicle2/Root/ButtonFree", 6.f);
    EXPECT_EQ(Story().Stage, 1);
    EXPECT_EQ(Story().Vehicle, "CharacterVehicle2");
    VisitCity(1);
    PlayLevels({"Level7", "Level8", "Level11", "Level9", "Level10", "Level12"});

    // Second: three partners liked, a present and a place.
    ASSERT_TRUE(player->GoOnTo("MiniGame"));
    player->Wait(1.2f);
    for (int i = 0; i < 3; ++i)
        PressOk("ButtonLike", 0.6f);
    player->Wait(2.7f);
    PressOk("CharacterPresentFlowers");
    PressOk("CharacterPresentFlowers/Root/ButtonFree", 1.5f);
    PressOk("CharacterBackgroundPark");
    PressOk("CharacterBackgroundPark/Root/ButtonFree", 2.f);
    EXPECT_EQ(Story().Stage, 2);
    EXPECT_NE(Story().PartnerCard, "");
    ASSERT_TRUE(player->Press("ButtonContinue")) << "the date is set";
    VisitCity(2);
    PlayLevels({"Level13", "Level16", "Level15", "Level14", "Level18", "Level20", "Level17", "Level19"});

    // Third: the date, every question answered right, and the wedding.
    ASSERT_TRUE(player->GoOnTo("MiniGame"));
    auto* date = player->world.FindObjectOfType<MiniGame3Ui>(true);
    ASSERT_NE(date, nullptr);
    ASSERT_TRUE(
        player->StepUntil([&] { return date->CurrentPhase() == MiniGame3Ui::Phase::Questions; }, 10.f));
    player->Wait(1.f);
    for (int answered = 0; answered < MiniGame3Ui::RightNeeded; ++answered) {
        const auto& q = date->Questions()[size_t(date->QuestionIndex())];
        size_t right = 0;
        while (right < q.Variants.size() && !q.Variants[right].IsRight)
            ++right;
        PressOk("Answer" + std::to_string(right), 4.f);
    }
    PressOk("ButtonMarry", 6.f);
    const std::string kid = "Eur";
    EXPECT_TRUE(GameMaster::Instance()->GetProfile().HasKid(kid)) << "the wedding's kid is the player's";
    EXPECT_NE(ReadText(data.Path() + "/Saves/Kinds").find("\"" + kid + "\""), std::string::npos)
        << "and it is saved";
    VisitCity(3);
    ASSERT_TRUE(player->GoOnTo("Level21")) << "the next stage begins";
    EXPECT_EQ(Phase(), GamePhase::PhaseType::Level);
}

}  // namespace
}  // namespace game::testing
