#include <gtest/gtest.h>

#include <string>

#include "engine/content/ObjectTree.h"
#include "engine/content/Template.h"
#include "engine/core/World.h"
#include "game/city/WayPoint.h"
#include "game/core/data/Buildings.h"
#include "game/core/data/Couples.h"
#include "game/level/Character.h"
#include "tests/game/GameTestSupport.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using engine::Json;

// The game's enumerations in content: a record field and a component field read by the enumerator's own
// name or, as older files have them, by number; a wrong name or a number out of range is refused in one
// line naming the file, the field and the choices.
struct EnumCase {
    const char* name;
    const char* json;
    bool ok;
    const char* expected;  // the value read (as a name) or the start of the error after the file name
};

std::string CoupleKinds(const Json& j, engine::ReadContext& ctx, bool& ok) {
    data::Couple couple;
    ok = engine::ReadValue(j, couple, ctx);
    return std::string(engine::EnumNames<data::CharacterType>::Names[int(couple.Type1())]) + "+" +
           engine::EnumNames<data::CharacterType>::Names[int(couple.Type2())];
}

const EnumCase kCases[] = {
    {"ByName", R"({"_id": "A", "_type1": "Afr", "_type2": "Cat"})", true, "Afr+Cat"},
    {"ByNumber", R"({"_id": "A", "_type1": 1, "_type2": 4})", true, "Afr+Cat"},
    {"MixedInOneRecord", R"({"_id": "A", "_type1": "Zombie", "_type2": 58})", true, "Zombie+Cerberus"},
    {"WrongName", R"({"_id": "A", "_type1": "Elf"})", false,
     "/_type1: unknown value 'Elf' (one of Eur, Afr, "},
    {"WrongCase", R"({"_id": "A", "_type2": "cat"})", false, "/_type2: unknown value 'cat'"},
    {"NumberOutOfRange", R"({"_id": "A", "_type1": 59})", false, "/_type1: value 59 is not in 0-58"},
};

class GameEnumNames : public ::testing::TestWithParam<EnumCase> {};

TEST_P(GameEnumNames, ReadByNameOrNumber) {
    const EnumCase& c = GetParam();
    engine::ReadContext ctx("Resources/Data/Couples.json");
    bool ok = false;
    std::string read = CoupleKinds(Json::parse(c.json), ctx, ok);
    EXPECT_EQ(ok, c.ok) << ctx.ErrorLine();
    if (c.ok) {
        EXPECT_EQ(read, c.expected);
    } else {
        EXPECT_EQ(ctx.ErrorLine().rfind(std::string("Resources/Data/Couples.json: ") + c.expected, 0), 0u)
            << ctx.ErrorLine();
    }
}

INSTANTIATE_TEST_SUITE_P(Content, GameEnumNames, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EnumCase>& info) { return info.param.name; });

// The shipped templates write them by name: a character and a city way point read back as the values.
TEST(GameEnumContent, ShippedContentWritesNames) {
    engine::World world;
    ASSERT_TRUE(world.LoadSceneNow("City"));
    bool jump = false;
    for (WayPoint* point : world.FindObjectsOfType<WayPoint>())
        for (const auto& action : point->Actions)
            jump |= action.Type == WayPoint::ActionType::Jump;
    EXPECT_TRUE(jump);
    std::string text = testing::ReadText(std::string(HEARTBOW_CONTENT_DIR) +
                                         "/Resources/Game/Prefabs/Characters/CharacterCatFemale.json");
    EXPECT_NE(text.find(R"("type":"Character","_type":"Cat","_sex":"Female","_moveType":"Ground")"),
              std::string::npos);
    engine::GameObject* cat =
        engine::Instantiate(engine::Resources::Load("Game/Prefabs/Characters/CharacterCatFemale"));
    ASSERT_TRUE(cat);
    auto* character = cat->GetComponent<Character>();
    ASSERT_TRUE(character);
    EXPECT_EQ(character->Type(), data::CharacterType::Cat);
    EXPECT_EQ(character->Sex(), data::SexType::Female);
}

}  // namespace
}  // namespace game
