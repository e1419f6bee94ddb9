/*
 * Plays the second and third games of the stored story in a running engine world: swiping partner
 * cards and choosing a present and a place, then answering questions up to an ending. The stage in
 * the story given to Start decides which game opens, 1 for the swiping and 2 for the questions.
 * Tests that need other card records edit them before Start, since the scene reads them as it
 * loads. After that they drag or press, let time run, and compare the game's own state with the
 * saved story and the result panel.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameMaster.h"
#include "game/core/MiniGame.h"
#include "game/minigames/MiniGame2CharacterCard.h"
#include "game/minigames/MiniGame2Ui.h"
#include "game/minigames/MiniGame3Question.h"
#include "game/minigames/MiniGame3Ui.h"
#include "tests/game/AdsTestSupport.h"

namespace game {
namespace {

using testing::AdsServiceTest;

// Games 2 and 3 played as a player plays them: a stored story in, drags and presses by name, the story out.
class DateSceneTest : public AdsServiceTest {
protected:
    // Everything is written as save files before the first load, the finished level included. The
    // ASSERT leaves only this helper, so a failed load does not end the calling test by itself.
    void Start(const std::string& state) {
        StandardCatalogue();
        testing::WriteText(SavePath("GamePhase"), R"({"Current":2,"Prev":1,"Done":false})");
        testing::WriteText(SavePath("CurrentLevel"), R"({"LevelNumber":3,"IsComplete":true})");
        testing::WriteText(SavePath("MiniGame"), state);
        RunToFirstLoad();
        ASSERT_TRUE(world.LoadSceneNow("MiniGame"));
        world.RunFrames(2);
    }
    // The records of the test content, edited before the scene loads.
    void EditRecords(const std::function<void(nlohmann::json&)>& edit) {
        std::string path = content.Path() + "/Resources/Data/MiniGame.json";
        // The edit works on a mutable json value, whose operator[] adds a member that is not
        // there. A mistyped key in an edit would therefore change nothing the game reads and raise
        // no error.
        nlohmann::json j = nlohmann::json::parse(testing::ReadText(path));
        edit(j);
        std::filesystem::remove(path);
        testing::WriteText(path, j.dump());
    }
    MiniGame State() { return MiniGame::Load(GameMaster::Instance()->GetProfile()); }
    // Paths start below GameCanvas, as in "MiniGame2/Phase1". The result panel and the windows
    // have roots of their own and are looked up through the world instead.
    engine::GameObject* Object(const std::string& path) {
        engine::GameObject* canvas = world.Find("GameCanvas");
        engine::Transform* t = canvas ? canvas->transform().Find(path) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    // A missing object counts as not shown, the same as an inactive one.
    bool Shown(const std::string& path) {
        engine::GameObject* go = Object(path);
        return go && go->ActiveInHierarchy();
    }
    // Runs no time after the press, so each caller has to let the click motion play before it
    // checks the effect.
    void PressOk(const std::string& name) { ASSERT_TRUE(testing::Press(world, name)) << name; }
    // A finger on the top card moving dx screen pixels to the side over a few frames, then lifted.
    void Drag(MiniGame2CharacterCard& card, float dx) {
        // Brings the layout up to date first, because the finger is placed at the centre of the
        // card's bounds on screen.
        world.GetSystem<engine::UiSystem>().UpdateLayout();
        auto* rt = card.gameObject().GetComponent<engine::RectTransform>();
        engine::Rect r = engine::UiSystem::ScreenBounds(card.transform(), rt->GetRect());
        engine::Vector2 at{r.x + r.width / 2.f, r.y + r.height / 2.f};
        auto& input = world.GetSystem<engine::InputSystem>();
        input.Push({0.0, engine::InputAction::Kind::PointerDown, false, at, ""});
        world.RunFrames(1);
        // Six equal steps, one per frame: a drag of 60 moves 10 pixels at a time. The last step
        // already stands at dx, so lifting the finger there adds no movement.
        for (int i = 1; i <= 6; ++i) {
            input.Push({0.0, engine::InputAction::Kind::PointerMove, false,
                        at + engine::Vector2{dx * i / 6.f, 0.f}, ""});
            world.RunFrames(1);
        }
        input.Push({0.0, engine::InputAction::Kind::PointerUp, false, at + engine::Vector2{dx, 0.f}, ""});
        world.RunFrames(1);
    }
    // Dereferences without a check, so the game must be the one on screen. The tests assert Shown
    // or load the matching stage first.
    MiniGame2Ui& Game2() { return *Object("MiniGame2")->GetComponent<MiniGame2Ui>(); }
    MiniGame3Ui& Game3() { return *Object("MiniGame3")->GetComponent<MiniGame3Ui>(); }
};

// A story that has finished the first game: rider, outfit and vehicle are set and the stage is 1.
// No partner, present or place is stored, so those found later come from the play.
constexpr const char* kRider =
    R"({"CharactersNoLove":["CharacterEurMale"],"Character":"CharacterEurMale","Skin":"CharacterEurMaleSkinCap",)"
    R"("Vehicle":"CharacterVehicle1","Stage":1})";

enum class Swipe { Button, Drag };

// The name ends up in the generated test name. The two flags pick the choice that costs a video
// instead of the free one.
struct Game2Case {
    const char* name;
    Swipe swipe;
    bool adsPresent, adsPlace;
};

class Game2Play : public DateSceneTest, public ::testing::WithParamInterface<Game2Case> {};

TEST_P(Game2Play, ThreeLikesAPresentAndAPlace) {
    const Game2Case& c = GetParam();
    Start(kRider);
    ASSERT_TRUE(Shown("MiniGame2/Phase1"));
    // Gives the cards time to come in before the top one is asked for.
    world.RunSeconds(1.2f);
    MiniGame2Ui& ui = Game2();
    ASSERT_NE(ui.TopCard(), nullptr);
    std::string first = ui.TopCard()->gameObject().Name;

    if (c.swipe == Swipe::Drag) {
        // Short of the threshold: the card comes back home, wobbling, and stays on top.
        MiniGame2CharacterCard* card = ui.TopCard();
        // In this scene 60 pixels fall short of a swipe and 220 go past it. The sign gives the
        // side: negative is a pass, positive a like.
        Drag(*card, 60.f);
        EXPECT_TRUE(card->IsSpringingBack());
        world.RunSeconds(0.7f);
        EXPECT_FLOAT_EQ(card->SwipePercent(), 0.f);
        // The same card must be back on top, compared by pointer, so a fresh card in its place
        // would not pass.
        EXPECT_EQ(ui.TopCard(), card);
        // Past it to the left: a pass; the card goes, nothing is liked.
        Drag(*card, -220.f);
        world.RunSeconds(0.5f);
        EXPECT_EQ(ui.SelectedCount(), 0);
        EXPECT_NE(ui.TopCard()->gameObject().Name, first);
    } else {
        // The button case passes one card as well, so both ways of swiping reach the likes with
        // the same number of cards gone by.
        PressOk("ButtonDislike");
        world.RunSeconds(0.5f);
        EXPECT_EQ(ui.SelectedCount(), 0);
    }
    std::vector<std::string> liked;
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(ui.TopCard(), nullptr);
        // The name is taken before the swipe, since the top card is a different one afterwards.
        // The list is needed later to check the partner.
        liked.push_back(ui.TopCard()->gameObject().Name);
        if (c.swipe == Swipe::Drag) {
            Drag(*ui.TopCard(), 220.f);
        } else {
            PressOk("ButtonLike");
        }
        world.RunSeconds(0.6f);
        EXPECT_EQ(ui.SelectedCount(), i + 1);
    }
    EXPECT_EQ(ui.RemainingCards().size(), 4u) << "likes take their cards out of the stack";
    EXPECT_FALSE(Shown("MiniGame2/Phase1/Content/ButtonLike")) << "no fourth like";
    world.RunSeconds(1.5f);
    // Confetti over the whole screen (canvas units) for the match.
    testing::ParticleSpread confetti = testing::SpreadOfParticles(*Object("MiniGame2/Phase1/Confetti"));
    EXPECT_GT(confetti.count, 20);
    EXPECT_GT(confetti.extent, 400.f);
    // Asks for the object's own flag and not its place in the hierarchy, so the heart counts as
    // filled whatever its parents are doing.
    EXPECT_EQ(Object("MiniGame2/Phase1/Content/Hearts/Slots")
                  ->transform()
                  .Find("Heart2/Filled")
                  ->gameObject()
                  .ActiveSelf(),
              true);
    world.RunSeconds(1.2f);
    ASSERT_TRUE(Shown("MiniGame2/Phase2"));
    std::string partner = State().PartnerCard;
    // The partner has to be one of the three liked cards. Which one is left open, so the test does
    // not depend on how it is picked.
    EXPECT_NE(std::find(liked.begin(), liked.end(), partner), liked.end()) << partner;
    // Meeting the partner does not move the story on: the stage becomes 2 only once a place is
    // taken.
    EXPECT_EQ(State().Stage, 1);

    std::string present = c.adsPresent ? "CharacterPresentRing" : "CharacterPresentFlowers";
    PressOk(present);
    // The buttons under an item's Root are looked for after the item is chosen. The full path is
    // used because each item has buttons of the same names.
    world.RunSeconds(0.5f);
    ASSERT_TRUE(Shown("MiniGame2/Phase2/Presents/" + present + "/Root/" +
                      (c.adsPresent ? "ButtonAds" : "ButtonFree")));
    PressOk(present + (c.adsPresent ? "/Root/ButtonAds" : "/Root/ButtonFree"));
    // A button acts only after its click motion, so the video is not there to be watched before
    // this wait.
    world.RunSeconds(0.4f);
    if (c.adsPresent) {
        WatchAd();
    }
    world.RunSeconds(1.1f);
    ASSERT_TRUE(Shown("MiniGame2/Phase3"));
    EXPECT_EQ(State().Present, present);
    // The figure in the last phase carries the id of the character stored in the first game.
    EXPECT_NE(Object("MiniGame2/Phase3/Character")->transform().Find("CharacterEurMale"), nullptr);

    std::string place = c.adsPlace ? "CharacterBackgroundCafe" : "CharacterBackgroundPark";
    PressOk(place);
    world.RunSeconds(0.5f);
    // The place is previewed on selection, before it is paid for or taken.
    EXPECT_TRUE(Shown("MiniGame2/Phase3/Background"));
    PressOk(place + (c.adsPlace ? "/Root/ButtonAds" : "/Root/ButtonFree"));
    world.RunSeconds(0.4f);
    if (c.adsPlace) {
        WatchAd();
        world.RunFrames(2);
    }
    // Read before the continue button is pressed, so leaving the game at this point would lose
    // neither the place nor the stage.
    MiniGame state = State();
    EXPECT_EQ(state.Background, place);
    EXPECT_EQ(state.Stage, 2) << "stored before the continue button shows";
    EXPECT_GT(testing::SpreadOfParticles(*Object("MiniGame2/Phase3/Confetti")).extent, 100.f)
        << "confetti for the place";
    world.RunSeconds(1.8f);
    PressOk("ButtonContinue");
    world.RunSeconds(1.f);
    EXPECT_TRUE(world.Find("ResultCanvas")->transform().Find("Root")->gameObject().ActiveInHierarchy());
    // Going on to the result must not advance the story again. Stage 2 is what opens the questions
    // on the next visit.
    EXPECT_EQ(State().Stage, 2);
}

// Two cases cover both ways of swiping and both kinds of choice. They are paired, not crossed, so
// drags are only tried together with videos.
INSTANTIATE_TEST_SUITE_P(MiniGame2, Game2Play,
                         ::testing::Values(Game2Case{"ButtonsFreeChoices", Swipe::Button, false, false},
                                           Game2Case{"DragsVideoChoices", Swipe::Drag, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With an empty card list nobody can be liked, so waiting for three likes would never end. The
// game has to reach the presents by itself, with the partner left empty.
TEST_F(DateSceneTest, NoPartnerCardsEndTheSwipingAtOnce) {
    EditRecords([](nlohmann::json& j) { j["_cards"] = nlohmann::json::array(); });
    Start(kRider);
    world.RunSeconds(3.f);
    EXPECT_TRUE(Shown("MiniGame2/Phase2"));
    EXPECT_EQ(State().PartnerCard, "");
}

// A story with both earlier games done. The tests below that edit the first card record rely on it
// being the one for CardAnna, the partner named here.
constexpr const char* kDate =
    R"({"CharactersNoLove":["CharacterEurMale"],"Character":"CharacterEurMale","Skin":"CharacterEurMaleSkinCap",)"
    R"("Vehicle":"CharacterVehicle1","PartnerCard":"CardAnna","Present":"CharacterPresentFlowers",)"
    R"("Background":"CharacterBackgroundPark","Stage":2})";

// Marry and Run both answer three questions rightly and differ in the button pressed at the end.
// WrongAnswers gets every question wrong and is never offered that choice.
enum class Ending { Marry, Run, WrongAnswers };

class Game3Play : public DateSceneTest, public ::testing::WithParamInterface<Ending> {
protected:
    // Presses the answer of the asked question that is right (or wrong).
    void Answer(bool right) {
        auto items = Game3().AnswerItems();
        // The index is cast to an unsigned type, so call this only while a question is being
        // asked.
        const auto& q = Game3().Questions()[size_t(Game3().QuestionIndex())];
        for (size_t i = 0; i < q.Variants.size(); ++i)
            if (q.Variants[i].IsRight == right) {
                // The answer objects are numbered in the order of the variants: if the second
                // variant is the right one, "Answer1" is pressed. The first match is enough.
                PressOk("Answer" + std::to_string(i));
                return;
            }
        FAIL() << "no such answer";
    }
};

TEST_P(Game3Play, QuestionsThenTheEnding) {
    const Ending e = GetParam();
    Start(kDate);
    ASSERT_TRUE(Shown("MiniGame3"));
    EXPECT_FALSE(Shown("MiniGame3/Questions/Cloud"));
    world.RunSeconds(7.5f);
    ASSERT_TRUE(Shown("MiniGame3/Questions/Cloud")) << "the first question after the entrance";
    const int questions = int(Game3().Questions().size());
    ASSERT_GE(questions, 3);
    // Checked before the date, so that the kid found after a marriage must come from this date and
    // not from the test's save files.
    const bool kids = GameMaster::Instance()->GetProfile().HasKid("Eur");
    EXPECT_FALSE(kids);
    // Three right answers finish the questions, while wrong ones have to run through all of them.
    // With four questions that makes four rounds instead of three.
    for (int i = 0; i < (e == Ending::WrongAnswers ? questions : 3); ++i) {
        Answer(e != Ending::WrongAnswers);
        // Each round lasts 4 s: 0.3 s to see that the answers are blocked, then 3.7 s for the next
        // question or the end to arrive.
        world.RunSeconds(0.3f);
        auto items = Game3().AnswerItems();
        for (auto* item : items)
            EXPECT_TRUE(item->IsBlocked()) << "one answer per question";
        world.RunSeconds(3.7f);
    }
    if (e == Ending::WrongAnswers) {
        EXPECT_EQ(Game3().RightCount(), 0);
        world.RunSeconds(1.f);
        EXPECT_EQ(Game3().CurrentPhase(), MiniGame3Ui::Phase::ForeverAlone);
    } else {
        EXPECT_EQ(Game3().CurrentPhase(), MiniGame3Ui::Phase::Action);
        PressOk(e == Ending::Marry ? "ButtonMarry" : "ButtonRun");
        // Long enough for the chosen ending to begin, yet early enough to catch the confetti in
        // flight. The kid follows only after the further wait below.
        world.RunSeconds(3.5f);
        EXPECT_EQ(Game3().CurrentPhase(),
                  e == Ending::Marry ? MiniGame3Ui::Phase::Marriage : MiniGame3Ui::Phase::ForeverAlone);
        if (e == Ending::Marry) {
            EXPECT_GT(testing::SpreadOfParticles(*Object("MiniGame3/Marriage/Confetti")).extent, 400.f)
                << "confetti for the wedding";
            world.RunSeconds(2.5f);
            EXPECT_TRUE(Shown("MiniGame3/Marriage/Kid"));
            EXPECT_TRUE(GameMaster::Instance()->GetProfile().HasKid("Eur"))
                << "the couple's kid is the player's";
        }
    }
    // Checked on both sides of the last wait, so the story is neither dropped as soon as the
    // ending starts nor left behind after it.
    EXPECT_TRUE(testing::Exists(SavePath("MiniGame"))) << "the story lasts until the date ends";
    world.RunSeconds(6.f);
    EXPECT_FALSE(testing::Exists(SavePath("MiniGame"))) << "the date ends the story";
    EXPECT_TRUE(world.Find("ResultCanvas")->transform().Find("Root")->gameObject().ActiveInHierarchy());
    // Neither running away nor answering wrongly may give the player a kid.
    if (e != Ending::Marry) {
        EXPECT_FALSE(GameMaster::Instance()->GetProfile().HasKid("Eur"));
    }
    // The panel and the gold window after it say how the date ended.
    auto title = [this](const std::string& root, const std::string& path) {
        engine::Transform* t = world.Find(root) ? world.Find(root)->transform().Find(path) : nullptr;
        return t ? t->gameObject().GetComponent<engine::Text>()->GetText() : "<none>";
    };
    // Running away and answering wrongly share one wording, so the titles tell only a marriage
    // from the rest.
    EXPECT_EQ(title("ResultCanvas", "Root/Panel/Title/Text"),
              e == Ending::Marry ? "Sweet story!" : "Maybe next time");
    PressOk("ButtonNext");
    world.RunSeconds(1.f);
    EXPECT_EQ(title("WindowManager", "WindowLevelCompletedGreen/Card/Ribbon/Title"),
              e == Ending::Marry ? "Lovely date!" : "Better luck next time");
}

INSTANTIATE_TEST_SUITE_P(MiniGame3, Game3Play,
                         ::testing::Values(Ending::Marry, Ending::Run, Ending::WrongAnswers),
                         [](const auto& info) {
                             // The last branch stands for WrongAnswers, so a further ending would
                             // need a name of its own here, as two equal names are not allowed.
                             return info.param == Ending::Marry ? "ThreeRightThenMarry"
                                    : info.param == Ending::Run ? "ThreeRightThenRun"
                                                                : "WrongAnswersToForever";
                         });

TEST_F(DateSceneTest, ACardWithoutQuestionsOrPartnerEndsTheDate) {
    // The key is spelled "_qustions" in the records and has to stay so here, or the edit would add
    // a new member and leave the questions in place.
    EditRecords(
        [](nlohmann::json& j) { j["_cards"][0]["_qustions"]["_questions"] = nlohmann::json::array(); });
    Start(kDate);
    world.RunSeconds(7.f);
    // The entrance still plays in full, so at 7 s the game is in its questions phase with nothing
    // asked. The partner leaves within the next 4 s.
    EXPECT_TRUE(Game3().CurrentPhase() == MiniGame3Ui::Phase::Questions);
    world.RunSeconds(4.f);
    EXPECT_EQ(Game3().CurrentPhase(), MiniGame3Ui::Phase::ForeverAlone)
        << "nothing to ask: the partner leaves";
}

// The changed value keeps the first card from serving as the partner. Within a second the story's
// file is gone and the result shows, so the date does not wait for somebody who cannot appear.
TEST_F(DateSceneTest, AMissingPartnerRecordEndsTheDate) {
    EditRecords([](nlohmann::json& j) { j["_cards"][0]["_sex"] = 2; });
    Start(kDate);
    world.RunSeconds(1.f);
    EXPECT_FALSE(testing::Exists(SavePath("MiniGame")));
    EXPECT_TRUE(world.Find("ResultCanvas")->transform().Find("Root")->gameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace game
