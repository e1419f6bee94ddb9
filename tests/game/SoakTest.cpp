#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelReplay.h"
#include "game/level/TeachingCard.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using Kind = engine::InputAction::Kind;

// Every level of the shipped catalogue, in play order.
std::vector<std::string> CatalogueLevels() {
    std::ifstream in(std::string(HEARTBOW_CONTENT_DIR) + "/Resources/Data/Levels.json");
    auto doc = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> ids;
    if (!doc.is_object()) return {"Unreadable catalogue"};
    for (const auto& stage : doc.value("_stages", nlohmann::json::array()))
        for (const auto& level : stage.value("Levels", nlohmann::json::array()))
            ids.push_back(level.value("Id", ""));
    return ids;
}

bool LongRun() {
    const char* longRun = std::getenv("HEARTBOW_LONG");
    return longRun && *longRun;
}

// One attempt at a level with seeded random play: drags of any direction and strength from where the
// stored solution presses, each once the last arrow has had time to land, with pauses of the app between
// them; after the end a press on what the windows offer (next, restart, skip), as a player taps on.
struct Attempt {
    std::vector<engine::InputAction> script;
    double lastShot = 0.0;
};

// The gap the game has after the last drag to end the level or let the player act again: lovers still
// apart 20 s after their pairing lose, and walks and windows take their time.
constexpr double Bound = 60.0;

Attempt RandomPlay(engine::Vector2 anchor, int arrows, std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Attempt a;
    double at = 0.6 + 2.0 * unit(random);            // past a stage card when one is shown
    for (int shot = 0; shot < arrows + 2; ++shot) {  // two more than allowed: extra drags must be harmless
        double angle = unit(random) * 2.0 * M_PI, length = 0.3 + 4.0 * unit(random);
        engine::Vector2 to =
            anchor + engine::Vector2(float(std::cos(angle) * length), float(std::sin(angle) * length));
        a.script.push_back({at, Kind::PointerDown, true, anchor, ""});
        a.script.push_back({at + 0.05 + 0.3 * unit(random), Kind::PointerMove, true, to, ""});
        double release = at + 0.4 + 0.4 * unit(random);
        a.script.push_back({release, Kind::PointerUp, true, to, ""});
        a.lastShot = release;
        at = release + 1.5 + 2.5 * unit(random);
        if (unit(random) < 0.3) {  // the phone goes to the background for a moment
            a.script.push_back({at, Kind::AppPause, false, {}, ""});
            at += 0.2 + 1.5 * unit(random);
            a.script.push_back({at, Kind::AppResume, false, {}, ""});
            at += 0.2;
        }
    }
    return a;
}

engine::Vector2 SolutionAnchor(const std::string& level) {
    std::vector<engine::InputAction> solution;
    std::string error;
    engine::ReadInputScript(std::string(HEARTBOW_CONTENT_DIR) + "/solutions/" + level + ".json", solution,
                            error);
    for (const auto& a : solution)
        if (a.kind == Kind::PointerDown && a.worldSpace) return a.position;
    return {0.f, 0.f};
}

int Shots(engine::World& world) {
    int shots = 0;
    for (const auto& played : world.GetSystem<engine::AudioSystem>().Played())
        shots += played.name.ends_with("/BowShot");
    return shots;
}

class Soak : public ::testing::TestWithParam<std::string> {};

// Seeded random play of a level under the sanitizers: it ends, or lets the player act, within the bound
// after every drag; a failure names the seed that plays it again.
TEST_P(Soak, RandomPlayEndsEveryLevel) {
    const std::string level = GetParam();
    const engine::Vector2 anchor = SolutionAnchor(level);
    const int rounds = LongRun() ? 120 : 1;
    const char* presses[] = {"ButtonNext", "ButtonRestart", "ButtonSkip", "ButtonNoThanks"};
    const bool teaches = testing::ReadText(std::string(HEARTBOW_CONTENT_DIR) + "/Scenes/" + level + ".json")
                             .find("Level/Teaching/") != std::string::npos;
    int shots = 0;
    testing::TempFolder data;
    for (int round = 0; round < rounds; ++round) {
        unsigned seed = unsigned(std::hash<std::string>()(level)) + unsigned(round) * 7919u;
        SCOPED_TRACE(level + " seed " + std::to_string(seed));
        std::mt19937 random(seed);
        Attempt attempt = RandomPlay(anchor, 3, random);
        // Every few rounds the player starts from a fresh game instead of the one before.
        if (round % 5 == 4) std::filesystem::remove_all(data.Path() + "/Saves");
        // The first level of an object opens with its teaching card, which the player taps away first.
        if (teaches) {
            engine::InputAction tap{LevelReplay::CardCloseAt, Kind::Press};
            tap.target = TeachingCard::CloseButton;
            attempt.script.insert(attempt.script.begin(), tap);
        }
        LevelReplay replay(level, data.Path(), attempt.script);
        ASSERT_TRUE(replay.Loaded());
        replay.RunUntilEnd(attempt.lastShot + Bound);
        LevelMaster* master = replay.Master();
        ASSERT_NE(master, nullptr);
        int shot = Shots(replay.World());
        shots += shot;
        // Not ended is fine while the archer can still shoot (a tutorial waits for its drag).
        auto* archer = replay.World().FindObjectOfType<Cupidon>();
        bool canAct = archer && !archer->IsDisabled() && shot < archer->ArrowLimit();
        EXPECT_TRUE(master->IsEnd || canAct)
            << "neither ended nor let the player act " << Bound << " s after the last drag (seed " << seed
            << ", " << shot << " shots)";
        // A tap on what the end offers, then the game goes on for a moment.
        replay.RunUntil(replay.Time() + 2.0);
        replay.World().GetSystem<engine::InputSystem>().Push(
            {0.0, Kind::Press, false, {}, presses[random() % std::size(presses)]});
        replay.RunUntil(replay.Time() + 2.0);
        if (::testing::Test::HasFailure()) break;
    }
    RecordProperty("shots", shots);
    std::printf("soak %s: %d rounds, %d shots\n", level.c_str(), rounds, shots);
    EXPECT_GT(shots, 0) << "the random drags shoot";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Soak, ::testing::ValuesIn(CatalogueLevels()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace game
