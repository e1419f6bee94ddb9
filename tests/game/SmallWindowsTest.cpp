/*
 * Drives whole game worlds through the settings, rating and consent windows and judges them by
 * what they leave behind: files under Saves, the analytics event log, captured log lines, recorded
 * sounds and the time scale. A test loads a scene, runs the world for a moment so a window can
 * open, presses objects by name, and usually runs it again before looking. The data folder belongs
 * to the fixture and not to a world, so a second world can start from what the first one saved.
 * The rating cases build on the same fixture and add a parameter.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/GameMaster.h"
#include "game/core/data/Settings.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelMaster.h"
#include "game/services/AudioManager.h"
#include "game/services/Vibration.h"
#include "game/ui/CustomToggleUi.h"
#include "game/ui/RateUsMascot.h"
#include "game/ui/WindowAgreement.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowRateUs.h"
#include "game/ui/WindowSettings.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using testing::ReadText;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The search goes on one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Gives the first toggle with that object name, or null when there is none, so a caller has to
// rule out null before using it.
CustomToggleUi* Toggle(const std::string& name) {
    for (auto* t : engine::FindObjectsOfType<CustomToggleUi>())
        if (t->gameObject().Name == name) return t;
    return nullptr;
}

// The first object with the name decides, even if a later one shares it. False means either that
// there is no such object or that it or a parent is inactive.
bool Shown(engine::World& world, const std::string& name) {
    for (auto* t : world.FindObjectsOfType<engine::Transform>())
        if (t->gameObject().Name == name) return t->gameObject().ActiveInHierarchy();
    return false;
}

// Inside namespace game, plain testing:: means the game's own test helpers, so GoogleTest's names
// need the leading colons. GoogleTest makes a new fixture for each test, so no test sees another's
// saves or events.
class SettingsTest : public ::testing::Test {
protected:
    // Each profile key is a file of its own, read as raw text; a stored boolean is therefore
    // compared with the words "true" and "false".
    std::string Saved(const std::string& key) { return ReadText(data.Path() + "/Saves/" + key); }
    std::string Events() { return ReadText(data.Path() + "/analytics/events.jsonl"); }
    testing::TempFolder data;
};

// The switches flip what they say at once, are written to the profile, and a later run (a new world on
// the same data folder) starts with them: silent, still, aiming the other way.
TEST_F(SettingsTest, SwitchesAreStoredAppliedAndKeptAfterARestart) {
    {
        // The braces destroy this world before the next one is built on the same folder, so the
        // two never overlap.
        engine::World world(testing::Options(data.Path()));
        ASSERT_TRUE(world.LoadSceneNow("Home"));
        world.RunSeconds(0.5f);
        ASSERT_TRUE(testing::Press(world, "ButtonSettings"));
        world.RunSeconds(0.5f);
        auto* window = WindowManager::Instance()->Get<WindowSettings>();
        ASSERT_NE(window, nullptr);
        // Searching backwards from position 0 can only match at the very start, so this tests a
        // prefix and leaves the date itself open.
        EXPECT_EQ(window->VersionLine().rfind("Version: 0.1.0(1) Date: ", 0), 0u) << window->VersionLine();
        EXPECT_FALSE(Shown(world, "ButtonHome")) << "the home screen is home already";
        for (const char* name : {"ToggleSound", "ToggleVibro", "ToggleControl"}) {
            ASSERT_NE(Toggle(name), nullptr) << name;
            EXPECT_TRUE(Toggle(name)->IsOn()) << name;
        }
        EXPECT_FALSE(Contains(Events(), R"("event":"settings")")) << "showing the stored state is no choice";

        ASSERT_TRUE(testing::Press(world, "ToggleSound"));
        // Nothing runs between the press and this read, so the value must be on disk by the time
        // Press returns.
        EXPECT_EQ(Saved("SoundOn"), "false");
        EXPECT_EQ(AudioManager::Instance()->SoundVolume(), 0.f);
        // Clearing the record first makes the last entry the sound asked for here and not an
        // earlier one. A muted sound is still expected in the record, with volume 0.
        engine::Audio::System().ClearPlayed();
        AudioManager::Instance()->PlayOneShot("ButtonClick");
        ASSERT_FALSE(engine::Audio::System().Played().empty());
        EXPECT_EQ(engine::Audio::System().Played().back().volume, 0.f) << "silent at once";

        ASSERT_TRUE(testing::Press(world, "ToggleVibro"));
        EXPECT_EQ(Saved("VibroOn"), "false");
        auto* buzz = engine::GameObject::Create("Buzz")->AddComponent<Vibration>();
        {
            // The capture lives only in this block, so the lines checked are those logged around
            // this one call.
            engine::LogCapture log;
            buzz->Vibrate(30);
            for (const auto& line : log.Lines())
                EXPECT_NE(line.text, "Vibrate 30");
        }

        ASSERT_TRUE(testing::Press(world, "ToggleControl"));
        EXPECT_EQ(Saved("ControlReverse"), "false");
        EXPECT_FALSE(GameMaster::Instance()->Data()->LoadData<data::Settings>()->IsReverseControl());
        // The closing braces are part of the text searched for, so control_type must be the only
        // parameter of that event.
        EXPECT_TRUE(Contains(Events(), R"({"event":"settings","params":{"control_type":false}})"));

        ASSERT_TRUE(testing::Press(world, "ButtonClose"));
        world.RunSeconds(0.5f);
        EXPECT_FALSE(WindowManager::Instance()->IsOpen<WindowSettings>());
    }
    {
        engine::World world(testing::Options(data.Path()));
        ASSERT_TRUE(world.LoadSceneNow("Level1"));
        world.RunSeconds(0.5f);
        EXPECT_EQ(AudioManager::Instance()->SoundVolume(), 0.f) << "still silent";
        Cupidon* archer = LevelMaster::Instance()->GetCupidon();
        ASSERT_NE(archer, nullptr);
        // The target lies 5 units along +x. With the stored value false the bow must point the
        // other way, and a unit vector with x below -0.9 is within about 26 degrees of -x.
        archer->RotateTo(archer->transform().Position() + engine::Vector3{5.f, 0.f, 0.f});
        EXPECT_LT(archer->transform().Right().x, -0.9f) << "reversed: the bow turns away from the finger";

        ASSERT_TRUE(testing::Press(world, "ButtonPause"));
        world.RunSeconds(0.5f);
        ASSERT_TRUE(WindowManager::Instance()->IsOpen<WindowSettings>());
        for (const char* name : {"ToggleSound", "ToggleVibro", "ToggleControl"})
            EXPECT_FALSE(Toggle(name)->IsOn()) << name << " kept";
        EXPECT_EQ(engine::Time::TimeScale(), 0.f) << "the pause menu pauses";
        EXPECT_TRUE(Shown(world, "ButtonHome"));
        // This press has to work while the time scale is 0; anything that waits on scaled time
        // stands still until the scale is back at 1.
        ASSERT_TRUE(testing::Press(world, "ButtonClose"));
        world.RunSeconds(0.5f);
        EXPECT_EQ(engine::Time::TimeScale(), 1.f) << "and play goes on when it closes";
    }
}

// Home from the pause menu reports the level as left, once, and the home screen loads even though the
// menu paused the game.
TEST_F(SettingsTest, HomeFromThePauseMenuLeavesTheLevelOnce) {
    engine::World world(testing::Options(data.Path()));
    ASSERT_TRUE(world.LoadSceneNow("Level1"));
    world.RunSeconds(0.5f);
    ASSERT_TRUE(testing::Press(world, "ButtonPause"));
    world.RunSeconds(0.5f);
    ASSERT_TRUE(testing::Press(world, "ButtonHome"));
    // The result is ignored on purpose, since the button may or may not still take a press; what
    // matters is the single level_finish event counted below.
    testing::Press(world, "ButtonHome");  // a second tap while the first one is under way
    world.RunSeconds(2.5f);
    EXPECT_EQ(world.ActiveSceneName(), "Home");
    EXPECT_EQ(Count(Events(), R"("event":"level_finish")"), 1);
    EXPECT_TRUE(Contains(Events(), R"("result":"leave")"));
}

// Rating: stars light up to the one pressed, the pig reacts to four and five, the rate button waits for a
// star; either answer is final and the prompt is not offered again.
struct RateCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits or underscores.
    const char* name;
    int stars;  // 0: closed without rating
    // The pig's expected state once the star is pressed; it is not compared when stars is 0.
    const char* mascot;
    bool store;
};

// SettingsTest already derives from GoogleTest's Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RateUsTest : public SettingsTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateUsTest, StarsRateOnceAndThePromptStaysAnswered) {
    const RateCase& c = GetParam();
    engine::World world(testing::Options(data.Path()));
    ASSERT_TRUE(world.LoadSceneNow("Level11"));  // the first level from the prompt's level number on
    world.RunSeconds(0.5f);
    auto* window = WindowManager::Instance()->Get<WindowRateUs>();
    ASSERT_NE(window, nullptr) << "offered at the start of the level";
    EXPECT_FALSE(testing::Press(world, "ButtonRate")) << "no rating without a star";
    // Capturing starts before any answer is given and lasts to the end of the test, so a store
    // address opened by either branch is caught.
    engine::LogCapture log;
    if (c.stars > 0) {
        ASSERT_TRUE(testing::Press(world, "Star" + std::to_string(c.stars)));
        world.RunSeconds(0.4f);
        EXPECT_EQ(window->Stars(), c.stars);
        // All stars up to the pressed one are filled and the rest are not: for 4, stars 1 to 4 are
        // active and star 5 is inactive.
        for (int j = 1; j <= 5; ++j) {
            std::string star = std::to_string(j);
            engine::Transform* filled =
                window->transform().Find("Root/Card/Face/Ask/Stars/Slot" + star + "/Star" + star + "/Filled");
            ASSERT_NE(filled, nullptr);
            EXPECT_EQ(filled->gameObject().ActiveSelf(), j <= c.stars) << "star " << j;
        }
        auto* pig = world.FindObjectOfType<RateUsMascot>();
        ASSERT_NE(pig, nullptr);
        EXPECT_EQ(pig->CurrentState(), c.mascot);
        ASSERT_TRUE(testing::Press(world, "ButtonRate"));
        testing::Press(world, "ButtonRate");  // a second tap rates nothing more
        world.RunSeconds(0.3f);
        EXPECT_TRUE(Shown(world, "Thanks"));
        EXPECT_EQ(Count(Events(), R"("event":"rate_us")"), 1);
        // The closing brace pins the whole number and makes rate_result the last parameter: a 4
        // would not match 45.
        EXPECT_TRUE(Contains(Events(), R"("rate_result":)" + std::to_string(c.stars) + "}"));
        EXPECT_FALSE(ReadText(data.Path() + "/Saves/RateUsShowedSetNo") == "true");
    } else {
        ASSERT_TRUE(testing::Press(world, "ButtonClose"));
        world.RunSeconds(0.3f);
        // Closing without a star is stored as a refusal, while the rating branch only demands that
        // this file does not say "true".
        EXPECT_EQ(ReadText(data.Path() + "/Saves/RateUsShowedSetNo"), "true");
        EXPECT_FALSE(Contains(Events(), R"("event":"rate_us")"));
    }
    bool opened = false;
    for (const auto& line : log.Lines())
        opened |= line.text == "Open address https://heartbow.example/store";
    EXPECT_EQ(opened, c.store) << "only five stars lead to the store";
    // Together with the 0.3 s already run, this gives the window 1.5 s after the answer to be
    // gone.
    world.RunSeconds(1.2f);
    EXPECT_FALSE(WindowManager::Instance()->IsOpen<WindowRateUs>()) << "closed a second after the thanks";
    // Checked for both branches: a rating and a refusal alike mark the prompt as shown.
    EXPECT_EQ(ReadText(data.Path() + "/Saves/RateUsShowed"), "true");

    ASSERT_TRUE(world.LoadSceneNow("Level10"));
    world.RunSeconds(0.5f);
    EXPECT_FALSE(WindowManager::Instance()->IsOpen<WindowRateUs>())
        << "answered prompts are not offered again";
}

// The last argument turns each case into a readable suffix, so the four-star case ends in "/Four"
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Ratings, RateUsTest,
                         ::testing::Values(RateCase{"One", 1, RateUsMascot::Idle, false},
                                           RateCase{"Four", 4, RateUsMascot::Reaction4, false},
                                           RateCase{"Five", 5, RateUsMascot::Reaction5, true},
                                           RateCase{"Closed", 0, RateUsMascot::Idle, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Below the prompt's level number the prompt does not come.
TEST_F(SettingsTest, TheRatePromptWaitsForItsLevel) {
    // The folder is new here, so no earlier answer can be what keeps the prompt away.
    engine::World world(testing::Options(data.Path()));
    ASSERT_TRUE(world.LoadSceneNow("Level8"));
    world.RunSeconds(0.5f);
    EXPECT_FALSE(WindowManager::Instance()->IsOpen<WindowRateUs>());
}

// The consent window nothing opens: OK runs its action once and closes, the links open the policy page.
TEST_F(SettingsTest, TheConsentWindowRunsItsActionAndCloses) {
    engine::World world(testing::Options(data.Path()));
    ASSERT_TRUE(world.LoadSceneNow("Home"));
    auto* window = WindowManager::Instance()->Show<WindowAgreement>();
    ASSERT_NE(window, nullptr);
    int runs = 0;
    // A counter and not a flag, so an action run twice would show as 2.
    window->Init([&] { ++runs; });
    world.RunSeconds(0.3f);
    engine::LogCapture log;
    ASSERT_TRUE(testing::Press(world, "ButtonPrivacy"));
    world.RunSeconds(0.4f);
    // OK is pressed after the link, so following the link must leave the window open.
    ASSERT_TRUE(testing::Press(world, "ButtonOk"));
    world.RunSeconds(0.4f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(WindowManager::Instance()->IsOpen<WindowAgreement>());
    bool privacy = false;
    for (const auto& line : log.Lines())
        privacy |= line.text == "Open address https://heartbow.example/privacy";
    EXPECT_TRUE(privacy);
}

}  // namespace
}  // namespace game
