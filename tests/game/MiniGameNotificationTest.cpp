/*
 * Checks when the notice about a waiting date is due. Each case writes its saves, loads one level
 * by name and asks MiniGameNotificationUi::IsDue once that scene is active.
 */
#include <gtest/gtest.h>

#include "game/core/GameMaster.h"
#include "game/core/SceneManager.h"
#include "game/minigames/MiniGameNotificationUi.h"
#include "tests/game/FlowTestSupport.h"

namespace game {
namespace {

// One row holds the level to load, the two saved values and the expected answer.
struct DueCase {
    const char* name;
    const char* level;
    int lastOpenStage;
    const char* state;
    bool due;
};

constexpr const char* kPending = R"({"Character":"CharacterCatMale","PartnerCard":"CardMisty","Stage":2})";

class NotificationDue : public testing::FlowTest, public ::testing::WithParamInterface<DueCase> {};

TEST_P(NotificationDue, OnlyOnAGroupsFirstLevelForAPendingUnopenedDate) {
    const DueCase& c = GetParam();
    StandardCatalogue();
    testing::WriteText(SavePath("LastOpenStage"), std::to_string(c.lastOpenStage));
    testing::WriteText(SavePath("MiniGame"), c.state);
    // Called for its effect alone: the game master has to exist before the scene is loaded.
    GameMaster::Instance();
    SceneManager::Instance()->LoadScene(c.level);
    world.RunSeconds(1.5f);
    ASSERT_EQ(world.ActiveSceneName(), c.level);
    EXPECT_EQ(MiniGameNotificationUi::IsDue(), c.due);
}

// GoogleTest finds PrintTo by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const DueCase& c, std::ostream* os) {
    *os << c.name;
}

// The first row is due, and most others change one thing in it: LastOpenStage 1 instead of 2,
// level B inside a group, a set IsNotificated, Stage 1, or no PartnerCard.
const DueCase kDueCases[] = {
    {"PendingAfterTwoStages", "D", 2, kPending, true},
    {"NotBeforeTheThirdStage", "D", 1, kPending, false},
    {"NotInsideAGroup", "B", 2, kPending, false},
    {"FirstLevelOfTheFirstStage", "A", 2, kPending, true},
    {"OpenedOnce", "D", 2,
     R"({"Character":"CharacterCatMale","PartnerCard":"CardMisty","Stage":2,"IsNotificated":true})", false},
    {"NotBeforeTheDate", "D", 2, R"({"Character":"CharacterCatMale","PartnerCard":"CardMisty","Stage":1})",
     false},
    {"NoPartnerYet", "D", 2, R"({"Character":"CharacterCatMale","Stage":2})", false},
};

INSTANTIATE_TEST_SUITE_P(MiniGame, NotificationDue, ::testing::ValuesIn(kDueCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
