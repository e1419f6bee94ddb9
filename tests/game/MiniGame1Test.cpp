/*
 * Plays the first game of the MiniGame scene in a running engine world, from stored save files to
 * the next scene. A test writes its story through Start, which loads the scene, then presses
 * objects by name and lets game time run so that motions and windows can follow. Results are read
 * back from the profile, from the object tree and, for the skip key, from the event journal. Time
 * and order matter throughout: a press finds its target only after the phase that shows it has
 * come up.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameMaster.h"
#include "game/core/MiniGame.h"
#include "game/core/SceneManager.h"
#include "game/level/CharacterModelBase.h"
#include "game/minigames/LevelMasterMiniGame.h"
#include "tests/game/AdsTestSupport.h"

namespace game {
namespace {

using testing::AdsServiceTest;

// The mini-game scene played as a player plays it: stored story in, presses by name, story and phase out.
class MiniGameSceneTest : public AdsServiceTest {
protected:
    // The save files have to be in place before the scene loads, because the scene takes its story
    // from them. The level state is the exception and goes through the running profile. The ASSERT
    // inside leaves only this helper, so a failed load does not stop the calling test by itself.
    void Start(const std::string& state, int lastOpenStage = 0) {
        StandardCatalogue();
        testing::WriteText(SavePath("GamePhase"), R"({"Current":2,"Prev":1,"Done":false})");
        testing::WriteText(SavePath("LastOpenStage"), std::to_string(lastOpenStage));
        testing::WriteText(SavePath("MiniGame"), state);
        RunToFirstLoad();
        // The last level of the stage, won (set once the scene manager runs, which clears the mark).
        GameMaster::Instance()->GetProfile().Set(ProfileVariableType::CurrentLevel, DtoLevelState{3, true});
        ASSERT_TRUE(world.LoadSceneNow("MiniGame"));
        world.RunFrames(2);
    }
    // Loads the story afresh from the profile on each call, so checks see what was stored and not
    // what a scene object holds in memory.
    MiniGame State() { return MiniGame::Load(GameMaster::Instance()->GetProfile()); }
    // False for a missing object as well as for one that is inactive itself or under an inactive
    // parent. Where the difference matters, use Object and test its pointer.
    bool Shown(const std::string& path) {
        engine::GameObject* go = Object(path);
        return go && go->ActiveInHierarchy();
    }
    // Splits the path at its first slash: for "MiniGame1/World/LovePeople" the world finds the
    // root "MiniGame1" and its transform finds "World/LovePeople". A path without a slash is the
    // root alone. The result is null when either half is not found.
    engine::GameObject* Object(const std::string& path) {
        auto slash = path.find('/');
        engine::GameObject* root = world.Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* t = root->transform().Find(path.substr(slash + 1));
        return t ? &t->gameObject() : nullptr;
    }
    // A button acts once its click motion has played.
    void PressOk(const std::string& name) {
        // The half second that follows counts towards the timings in the tests: a wait of 1.2 s
        // after this helper is 1.7 s after the press.
        ASSERT_TRUE(testing::Press(world, name)) << name;
        world.RunSeconds(0.5f);
    }
    // Adds up the children of each spot, not the spots, so a spot left empty counts as nobody. The
    // crowd must exist, as its object is used without a null check.
    int Models(const std::string& crowd) {
        int n = 0;
        for (auto* spot : Object("MiniGame1/World/" + crowd)->transform().Children())
            n += int(spot->Children().size());
        return n;
    }
};

// The male cat is listed twice on purpose: the crowd must show three models and the choice must
// offer three items, which fails if equal ids are merged.
constexpr const char* kCrowd =
    R"({"CharactersNoLove":["CharacterCatMale","CharacterDogMale","CharacterCatMale"],)"
    R"("CharactersInLove":["CharacterEurMale","CharacterEurFemale"]})";

// Free takes the cap at no cost, AdsWatched gets the top hat for a video, and AdsRefused closes
// the video and then falls back to the cap so that the visit can go on.
enum class Outfit { Free, AdsWatched, AdsRefused };

struct PlayCase {
    // Becomes the suffix of the generated test name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    Outfit outfit;
    bool later;  // the phase 3 "Later" button instead of taking the ride
};

class Game1Play : public MiniGameSceneTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(Game1Play, ChooseDressRideAndGoOn) {
    const PlayCase& c = GetParam();
    Start(kCrowd);
    EXPECT_TRUE(Shown("MiniGame1/World"));
    EXPECT_EQ(Models("NoLovePeople"), 3);
    EXPECT_EQ(Models("LovePeople"), 2);
    EXPECT_FALSE(Shown("MiniGame1/WorldCanvas/ButtonStart")) << "the start button waits for the camera";
    // Waits out the opening camera move. The start button shows only after it, and the size
    // checked below is the one the camera comes to rest at.
    world.RunSeconds(3.7f);
    auto* cam = world.Find("Main Camera")->GetComponent<engine::Camera>();
    EXPECT_NEAR(cam->OrthographicSize(), 9.4f, 1e-3f);
    PressOk("ButtonStart");
    ASSERT_TRUE(Shown("MiniGame1/UiCanvas/Phase1"));
    EXPECT_EQ(Object("MiniGame1/UiCanvas/Phase1/Characters")->transform().Children().size(), 3u)
        << "a repeated id is offered twice";

    // Pressed before anything is chosen. The press itself must land, so the phase staying on
    // screen is what shows that it had no effect.
    PressOk("ButtonConfirm");
    EXPECT_TRUE(Shown("MiniGame1/UiCanvas/Phase1")) << "no choice, no confirm";
    PressOk("ItemCharacterDogMale");
    PressOk("ButtonConfirm");
    ASSERT_TRUE(Shown("MiniGame1/UiCanvas/Phase2"));
    EXPECT_EQ(State().Character, "CharacterDogMale");
    EXPECT_EQ(Object("MiniGame1/UiCanvas/Phase2/Skins")->transform().Children().size(), 4u)
        << "the wedding outfit is not offered";

    // The outfit the story should end up with. It stays the cap unless a video is watched to its
    // end.
    std::string skin = "CharacterDogMaleSkinCap";
    if (c.outfit != Outfit::Free) {
        PressOk("ItemCharacterDogMaleSkinTopHat");
        PressOk("ItemCharacterDogMaleSkinTopHat/Root/ButtonAds");
        if (c.outfit == Outfit::AdsWatched) {
            WatchAd();
            skin = "CharacterDogMaleSkinTopHat";
        } else {
            world.RunFrames(2);
            // Closes the video without a reward. The phase must stay and the stored outfit must
            // stay empty, so that nothing is granted for an unfinished video.
            sdk->CloseAd();
            world.RunFrames(3);
            EXPECT_TRUE(Shown("MiniGame1/UiCanvas/Phase2")) << "a refused video leaves the outfit locked";
            EXPECT_EQ(State().Skin, "");
        }
    }
    // Reached by the free and the refused case alike. After a watched video the name ends in
    // "TopHat", the test is false and the cap is not pressed.
    if (skin.ends_with("Cap")) {
        PressOk("Item" + skin);
        PressOk("Item" + skin + "/Root/ButtonFree");
    }
    world.RunSeconds(1.2f);
    ASSERT_TRUE(Shown("MiniGame1/UiCanvas/Phase3"));
    EXPECT_EQ(State().Skin, skin);
    auto* model =
        Object("MiniGame1/UiCanvas/Phase3/CharacterContainer")->GetComponentInChildren<CharacterModelBase>();
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->GetPart(3)->Children().size(), 0u) << "the phase 3 model wears the outfit";

    // Only selects the vehicle. In the "Later" case it is selected and still must not be stored,
    // which the empty Vehicle below checks.
    PressOk("ItemCharacterVehicle2");
    if (c.later)
        PressOk("ButtonLater");
    else
        PressOk("ItemCharacterVehicle2/Root/ButtonFree");
    // Taking the ride needs a second more than putting it off before the crowd is counted. Three
    // models minus the chosen one leaves two in both cases.
    world.RunSeconds(c.later ? 2.2f : 3.2f);
    EXPECT_EQ(Models("NoLovePeople"), 2) << "the chosen character left the crowd";
    world.RunSeconds(3.f);
    // One snapshot for both checks: the ride moves the story from stage 0 to 1, while "Later"
    // leaves it at 0 with no vehicle.
    MiniGame state = State();
    EXPECT_EQ(state.Vehicle, c.later ? "" : "CharacterVehicle2");
    EXPECT_EQ(state.Stage, c.later ? 0 : 1);
    ASSERT_TRUE(Shown("ResultCanvas/Root"));
    EXPECT_EQ(GameMaster::Instance()->GetProfile().Get<ProfileVariableType::GamePhase>().Current,
              GamePhase::PhaseType::Level)
        << "completing the visit left the mini-game phase";
    EXPECT_EQ(world.Find("ResultCanvas")
                  ->transform()
                  .Find("Root/Panel/Title/Text")
                  ->gameObject()
                  .GetComponent<engine::Text>()
                  ->GetText(),
              "To be continued...")
        << "the story goes on";

    PressOk("ButtonNext");
    world.RunSeconds(2.5f);
    EXPECT_EQ(world.Find("WindowManager")
                  ->transform()
                  .Find("WindowLevelCompletedGreen/Card/Ribbon/Title")
                  ->gameObject()
                  .GetComponent<engine::Text>()
                  ->GetText(),
              "Sweet story!")
        << "not a date yet";
    PressOk("ButtonNoThanks");
    world.RunSeconds(2.5f);
    // The chest that follows a visit's gold, when one is due.
    if (testing::Press(world, "ButtonFree")) {
        world.RunSeconds(3.f);
        PressOk("ButtonCollect");
    }
    world.RunSeconds(4.f);
    EXPECT_EQ(world.ActiveSceneName(), "Home");
    EXPECT_EQ(State().Stage, c.later ? 0 : 1) << "the story waits for the next visit";
}

// Four chosen paths, not every combination: the outfit cases all take the ride, and "Later" is
// tried with the free outfit only.
INSTANTIATE_TEST_SUITE_P(MiniGame1, Game1Play,
                         ::testing::Values(PlayCase{"FreeOutfit", Outfit::Free, false},
                                           PlayCase{"AdsOutfitWatched", Outfit::AdsWatched, false},
                                           PlayCase{"AdsOutfitRefused", Outfit::AdsRefused, false},
                                           PlayCase{"LaterStoresNoRide", Outfit::Free, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The horse's seat in the car is its own drawing layer (8, where most riders sit at 9).
TEST_F(MiniGameSceneTest, TheRideLeavesWithConfettiAndTheRiderInItsSeat) {
    // The horse is the only one to choose from, so the item names below are certain to be offered.
    Start(R"({"CharactersNoLove":["CharacterHorseMale"],"CharactersInLove":["CharacterEurMale"]})");
    world.RunSeconds(3.7f);
    // The presses follow the order of the phases, and each name exists only once the one before it
    // has acted. PressOk gives every step its half second.
    for (const char* name :
         {"ButtonStart", "ItemCharacterHorseMale", "ButtonConfirm", "ItemCharacterHorseMaleSkinCap",
          "ItemCharacterHorseMaleSkinCap/Root/ButtonFree"})
        PressOk(name);
    world.RunSeconds(1.2f);
    // Fetched before the ride is taken, so the same object can be measured in flight and again
    // after it has emptied.
    engine::GameObject* confetti = Object("MiniGame1/UiCanvas/Phase3/Confetti");
    ASSERT_NE(confetti, nullptr);
    PressOk("ItemCharacterVehicle2");
    PressOk("ItemCharacterVehicle2/Root/ButtonFree");
    // The bits fly out over the screen (in canvas units), then fall and fade out.
    testing::ParticleSpread spread = testing::SpreadOfParticles(*confetti);
    EXPECT_GT(spread.count, 20);
    EXPECT_GT(spread.extent, 400.f) << "the confetti flies over the screen";
    world.RunSeconds(3.f);
    EXPECT_EQ(testing::SpreadOfParticles(*confetti).count, 0) << "the confetti is over";

    // On the road: the car has its front back, and the rider's group sits at the seat's layer.
    engine::GameObject* vehicle = Object("MiniGame1/World/ToBeContinueVehicle/CharacterVehicle2");
    ASSERT_NE(vehicle, nullptr);
    // Guards the GetChild(1) below, which needs a second child.
    ASSERT_GE(vehicle->transform().ChildCount(), 2);
    EXPECT_EQ(vehicle->transform().GetChild(1)->gameObject().Name, "Front");
    auto* seat = Object("MiniGame1/World/ToBeContinueCharacter")->GetComponent<engine::SortingGroup>();
    ASSERT_NE(seat, nullptr);
    // The offsets are kept per character and indexed by vehicle from zero, so CharacterVehicle2 is
    // entry 1.
    const auto* offsets = MiniGame::GetCharacterVehicleOffset("CharacterHorseMale");
    ASSERT_NE(offsets, nullptr);
    EXPECT_EQ(seat->SortingOrder(), offsets->Vehicles[1].Layer);
    // The check above ties the seat to the table. This one pins the number itself, so a changed
    // table entry is noticed too.
    EXPECT_EQ(seat->SortingOrder(), 8);
    ASSERT_NE(Object("MiniGame1/World/ToBeContinueCharacter")->GetComponentInChildren<CharacterModelBase>(),
              nullptr)
        << "the rider is in its holder";
    // Every figure of the crowd draws as a whole below the ride and its rider.
    auto* spot = Object("MiniGame1/World/LovePeople/Spot0");
    ASSERT_NE(spot->GetComponent<engine::SortingGroup>(), nullptr);
    EXPECT_LT(spot->GetComponent<engine::SortingGroup>()->SortingOrder(), seat->SortingOrder());
    // Strictly greater, since an equal order would not settle which of the two is drawn on top.
    // Each part of the vehicle is compared, not only its front.
    for (auto* r : vehicle->GetComponentsInChildren<engine::Renderer>())
        EXPECT_GT(r->SortingOrder(), spot->GetComponent<engine::SortingGroup>()->SortingOrder());
}

TEST_F(MiniGameSceneTest, NobodyKnownToDateClearsTheStoryAndShowsTheResult) {
    Start(R"({"CharactersNoLove":["CharacterNobody"],"Stage":0})");
    world.RunFrames(3);
    // Looks at the file itself: the story was written with stage 0, so a stage of 0 read back
    // would not show that it had been cleared.
    EXPECT_FALSE(testing::Exists(SavePath("MiniGame")));
    EXPECT_FALSE(Shown("MiniGame1"));
    EXPECT_TRUE(Shown("ResultCanvas/Root"));
    // The panel's title is a canvas of its own: drawn over the panel, not under it.
    auto* result = world.Find("ResultCanvas")->GetComponent<engine::Canvas>();
    auto* title = Object("ResultCanvas/Root/Panel/Title")->GetComponent<engine::Canvas>();
    ASSERT_TRUE(result && title);
    auto& canvases = world.GetSystem<engine::UiSystem>().SortedCanvases();
    // Compares positions in the sorted list, where a later canvas is drawn over an earlier one.
    EXPECT_GT(std::find(canvases.begin(), canvases.end(), title) - canvases.begin(),
              std::find(canvases.begin(), canvases.end(), result) - canvases.begin());
}

// Stage 7 is read back as 0 and the first game opens. State goes through MiniGame::Load, so this
// checks the value as read, not whether the file was rewritten.
TEST_F(MiniGameSceneTest, AStoredStageOutsideTheStoryIsItsStart) {
    Start(R"({"CharactersNoLove":["CharacterCatMale"],"Stage":7})");
    world.RunFrames(3);
    EXPECT_TRUE(Shown("MiniGame1"));
    EXPECT_EQ(State().Stage, 0);
}

class SkipKey : public MiniGameSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SkipKey, WorksOnlyInADeveloperBuild) {
    const bool debug = GetParam();
    // The build's settings with the developer flag as the case wants.
    std::string settings = content.Path() + "/Resources/Data/Settings.json";
    std::string text = testing::ReadText(settings);
    std::filesystem::remove(settings);
    auto at = text.find("\"_isDebug\": false");
    // Without this stop, a settings file written differently would make replace throw on npos
    // instead of failing with a clear check.
    ASSERT_NE(at, std::string::npos);
    // 17 is the length of the text searched for, quotes included. The blank after true keeps that
    // length and means nothing in JSON.
    text.replace(at, 17, debug ? "\"_isDebug\": true " : "\"_isDebug\": false");
    testing::WriteText(settings, text);
    Start(kCrowd);
    auto& input = world.GetSystem<engine::InputSystem>();
    // Key down and key up go into separate frames, so the press is seen as held for one frame
    // before it ends.
    input.Push({0.0, engine::InputAction::Kind::KeyDown, false, {}, "Q"});
    world.RunFrames(1);
    input.Push({0.0, engine::InputAction::Kind::KeyUp, false, {}, "Q"});
    world.RunSeconds(1.5f);
    // Both builds get the same key and the same time, so the players' build staying in the scene
    // is a real comparison and not a matter of a shorter wait.
    EXPECT_EQ(world.ActiveSceneName(), debug ? "Home" : "MiniGame");
    EXPECT_EQ(journal.Count("skip_miniGame"), debug ? 1 : 0);
    EXPECT_EQ(State().Stage, 0) << "skipping keeps the story";
}

INSTANTIATE_TEST_SUITE_P(MiniGame, SkipKey, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DeveloperBuild" : "PlayersBuild"; });

}  // namespace
}  // namespace game
