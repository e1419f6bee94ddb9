// The city's build menu, settle window and kid collection played headless with the press action over a
// small city: which buildings the menu offers, paying with gold (enough, exactly, not enough, a place
// built on meanwhile) and with a video, skipping, the settle window's rooms and what settling stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/content/ObjectTree.h"
#include "engine/core/Transform.h"
#include "engine/platform/ads/LocalAdsSdk.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/BuildPlace.h"
#include "game/city/Building.h"
#include "game/city/CityBuildCollectionItem.h"
#include "game/city/CityBuildItemUi.h"
#include "game/city/CityBuildSettlerCloudItem.h"
#include "game/city/CityBuildSettlerItem.h"
#include "game/city/CityBuildSettlerUi.h"
#include "game/city/CityBuildUi.h"
#include "game/city/CityBuilding.h"
#include "game/city/CityCameraController.h"
#include "game/city/CityUi.h"
#include "game/city/LevelMasterCity.h"
#include "game/core/GameMaster.h"
#include "game/core/data/DataBase.h"
#include "game/services/ads/IAdsService.h"
#include "tests/game/FlowTestSupport.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::WriteText;
using Key = ProfileVariableType;
using Phase = data::Building::BuildPhase;

// The buildings of the small city: a new-stage slot on place 1 (free, gold, video) and on place 2, and
// buildings for any time on places 3 to 5.
constexpr const char* kBuildings = R"({"_buildingList": [
  {"_id": "House1", "_place": 1, "_level": 1, "_type": 0, "_cost": 0, "_phase": 0, "_queue": 0, "_capacity": 3},
  {"_id": "House2", "_place": 1, "_level": 2, "_type": 2, "_cost": 500, "_phase": 0, "_queue": 0, "_capacity": 3},
  {"_id": "House3", "_place": 1, "_level": 3, "_type": 1, "_cost": 0, "_phase": 0, "_queue": 0, "_capacity": 3},
  {"_id": "Shop1", "_place": 2, "_level": 1, "_type": 0, "_cost": 0, "_phase": 0, "_queue": 1, "_capacity": 3},
  {"_id": "Park1", "_place": 3, "_level": 1, "_type": 2, "_cost": 1250, "_phase": 1, "_queue": 0, "_capacity": 3},
  {"_id": "Park2", "_place": 3, "_level": 2, "_type": 1, "_cost": 0, "_phase": 1, "_queue": 0, "_capacity": 2},
  {"_id": "Tower1", "_place": 4, "_level": 1, "_type": 0, "_cost": 0, "_phase": 1, "_queue": 0, "_capacity": 3},
  {"_id": "Tower2", "_place": 5, "_level": 1, "_type": 2, "_cost": 300, "_phase": 1, "_queue": 0, "_capacity": 3},
  {"_id": "Shed", "_place": 5, "_level": 1, "_type": 0, "_cost": 0, "_phase": 0, "_queue": 9, "_capacity": 0}
]})";

std::string BuildPlaceJson(int n) {
    std::string name = "BuildPlace" + std::to_string(n), path = "BuildPlaces/" + name;
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(n * 12 - 36) + R"(, 0, 0],
      "components": [{"type": "BuildPlace", "_number": )" +
           std::to_string(n) + R"(, "_container": ")" + path + R"(/Container", "_selectEffect": ")" + path +
           R"(/SelectEffect"}],
      "children": [{"name": "Container"}, {"name": "SelectEffect"}]})";
}

// The world of the small city around the shipped interface tree.
std::string CityScene() {
    std::string places;
    for (int n = 1; n <= 5; ++n)
        places += (n > 1 ? "," : "") + BuildPlaceJson(n);
    // The generated tree goes in as one object, without its file's generator marker.
    engine::Json tree =
        engine::Json::parse(ReadText(std::string(HEARTBOW_FIXTURES_DIR) + "/city/CityUi.json"));
    engine::DropGeneratedByMarker(tree);
    std::string ui = tree.dump();
    return R"({"objects": [
      {"name": "LevelMasterCity", "components": [{"type": "LevelMasterCity", "_camera": "CityCamera",
        "_wayPointController": "WayPoints", "_settleUi": "CityUi/Settler"}]},
      {"name": "CityCamera", "components": [{"type": "CityCamera", "_camera": "CityCamera/Camera"},
        {"type": "CityCameraController", "_camera": "CityCamera"}],
       "children": [{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -60],
         "components": [{"type": "Camera", "_orthographicSize": 30}]}]},
      {"name": "BuildPlaces", "children": [)" +
           places + R"(]},
      {"name": "WayPoints", "components": [{"type": "WayPointController"}]},
      )" + ui +
           "]}";
}

struct Start {
    int lastOpenStage = 0;     // completed stages: one new-stage slot each
    std::string built = "[]";  // the profile list Buildings
    std::string kids = "[]";   // the profile list Kinds
    int gold = 0;
    int phase = 1;                // the stored phase: 1 a level, 3 the Building phase
    const char* ads = "instant";  // the local ad SDK's mode
};

class CityUiTest : public testing::FlowTest {
protected:
    CityUiTest() {
        StandardCatalogue();
        fs::remove(content.Path() + "/Resources/Data/Buildings.json");
        WriteText(content.Path() + "/Resources/Data/Buildings.json", kBuildings);
        // Every record falls back to the first building's model.
        const std::string models = "Resources/Game/Prefabs/Buildings";
        OwnFolder(models);
        // Never through a link into the shipped content.
        EXPECT_EQ(fs::canonical(fs::path(content.Path()) / models), fs::canonical(content.Path()) / models);
        fs::path model = fs::path(content.Path()) / models / "Building1_1.json";
        fs::remove(model);
        WriteText(
            model.string(),
            R"({"name": "Building1_1", "components": [{"type": "Building"}], "children": [{"name": "L1"}]})");
        WriteScene("City", CityScene());
        engine::Audio::System().ClearPlayed();
    }

    bool Enter(const Start& s) {
        auto save = [this](const char* key, const std::string& json) { WriteText(SavePath(key), json); };
        save("LastOpenStage", std::to_string(s.lastOpenStage));
        save("Buildings", s.built);
        save("Kinds", s.kids);
        save("Gold", std::to_string(s.gold));
        save("EnteredCity", "true");
        save("CurrentLevel", R"({"LevelNumber":2,"IsComplete":true})");
        save("GamePhase", "{\"Current\":" + std::to_string(s.phase) + ",\"Prev\":1,\"Done\":false}");
        auto& sdk = world.GetSystem<engine::LocalAdsSdk>();
        engine::AdsSettings settings = sdk.Settings();
        engine::ApplyAdsMode("instant", settings);
        engine::ApplyAdsMode(s.ads, settings);
        sdk.Configure(settings);
        if (!world.LoadSceneNow("City")) return false;
        world.RunSeconds(2.f);  // the camera reaches a new-stage slot; the items have appeared
        return engine::FindObjectOfType<CityBuildUi>() && LevelMasterCity::Instance();
    }

    bool Press(const std::string& name) {
        bool pressed = testing::Press(world, name);
        world.RunSeconds(0.4f);  // the button's motion, then its action
        return pressed;
    }

    CityBuildUi& Menu() { return *engine::FindObjectOfType<CityBuildUi>(); }
    CityBuildSettlerUi& Settler() { return *engine::FindObjectOfType<CityBuildSettlerUi>(); }
    LevelMasterCity& Master() { return *LevelMasterCity::Instance(); }
    Profile& GetProfile() { return GameMaster::Instance()->GetProfile(); }
    int Gold() { return GetProfile().Get<Key::Gold>(); }
    StringList Built() { return GetProfile().Get<Key::Buildings>(); }
    const data::Building& Record(const std::string& id) {
        return *GameMaster::Instance()->Data()->LoadData<data::Buildings>()->GetBuilding(id);
    }

    std::vector<std::string> MenuIds() {
        std::vector<std::string> ids;
        for (const auto& item : Menu().Items())
            if (item && item->Data()) ids.push_back(item->Data()->Id());
        return ids;
    }
    // Whether a part of a menu item is shown ("Root/ButtonGold" of "Park1").
    bool ItemShows(const std::string& id, const std::string& part) {
        for (const auto& item : Menu().Items())
            if (item && item->Data() && item->Data()->Id() == id) {
                engine::Transform* t = item->transform().Find(part);
                return t && t->gameObject().ActiveInHierarchy();
            }
        return false;
    }
    engine::GameObject* Find(const std::string& path) { return testing::FindPath(world, path); }
    bool Shown(const std::string& path) {
        auto* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        auto* o = Find(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    int Events(const std::string& name) {
        int n = 0;
        for (const auto& line : Lines("events.jsonl"))
            n += line.find("\"" + name + "\"") != std::string::npos;
        return n;
    }
    int Played(const std::string& sound) {
        int n = 0;
        for (const auto& s : engine::Audio::System().Played())
            n += s.name == "Game/Audio/" + sound;
        return n;
    }
    // The kid ids in the settle window's rooms, "-" for an empty one.
    std::vector<std::string> Rooms() {
        std::vector<std::string> rooms;
        for (const auto& c : Settler().Clouds())
            rooms.push_back(c && c->Kid() ? c->Kid()->Id : "-");
        return rooms;
    }
    std::vector<int> Places() {
        std::vector<int> places;
        for (const auto& k : GetProfile().GetKids())
            places.push_back(k.Place);
        return places;
    }
    CityBuilding* Overlay(int place) {
        for (auto* overlay : world.FindObjectsOfType<CityBuilding>(true))
            if (overlay->Place() && overlay->Place()->Number() == place) return overlay;
        ADD_FAILURE() << "no overlay on place " << place;
        return nullptr;
    }
    // What the place's overlay shows: its count, or "hidden".
    std::string OverlayCount(int place) {
        CityBuilding* o = Overlay(place);
        engine::Transform* count = o ? o->transform().Find("Cloud/Count") : nullptr;
        if (!count || !count->gameObject().ActiveInHierarchy()) return "hidden";
        return count->gameObject().GetComponent<engine::Text>()->GetText();
    }
    // Presses the settle button of the place's overlay.
    void PressOverlay(int place) {
        CityBuilding* o = Overlay(place);
        engine::Transform* button = o ? o->transform().Find("Cloud/ButtonBuilding") : nullptr;
        ASSERT_TRUE(button);
        testing::TapUi(world, button->gameObject());
        world.RunSeconds(1.f);
    }
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0.f; t < seconds && !done(); t += 1.f / 60.f)
            world.Step(1.f / 60.f);
        return done();
    }
};

// ---------------------------------------------------------------------------------------------------------
// What the menu offers

struct OfferCase {
    const char* name;
    int lastOpenStage;
    const char* built;
    Phase type;
    std::vector<std::string> offered;
};

class CityMenuOffers : public CityUiTest, public ::testing::WithParamInterface<OfferCase> {};

// With no open slot the menu lists every any-time building whose place is still empty; with a slot it
// lists only that slot's buildings, and the slot after a built one is the next place in queue order.
TEST_P(CityMenuOffers, TheBuildingsThatMayGoUpNow) {
    const OfferCase& c = GetParam();
    ASSERT_TRUE(Enter({.lastOpenStage = c.lastOpenStage, .built = c.built}));
    EXPECT_EQ(Menu().Type(), c.type);
    EXPECT_EQ(MenuIds(), c.offered);
    if (c.type == Phase::NewStage) {
        EXPECT_TRUE(Master().CameraController()->IsDisabled) << "the slot holds the camera";
        EXPECT_TRUE(Master().FindPlace(Menu().Place())->IsSelected());
        EXPECT_TRUE(Shown("CityUi/BuildMenu/Root/ButtonSkip"));
        EXPECT_FALSE(Shown("CityUi/BuildMenu/Root/ButtonContinue"));
    } else {
        EXPECT_FALSE(Master().CameraController()->IsDisabled);
        EXPECT_FALSE(Shown("CityUi/BuildMenu/Root/ButtonSkip"));
        EXPECT_TRUE(Shown("CityUi/BuildMenu/Root/ButtonContinue"));
    }
    EXPECT_EQ(Shown("CityUi/BuildMenu/Root/FreeLabel"), !c.offered.empty())
        << "no call to choose from nothing";
    for (const auto& item : Menu().Items())
        EXPECT_FLOAT_EQ(item->Group()->Alpha(), 1.f) << item->Data()->Id() << " has appeared";
    EXPECT_EQ(Shown("CityUi/BuildMenu/Root/Sheet"), !c.offered.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CityMenuOffers,
    ::testing::Values(
        OfferCase{"NoSlotEmptyCity", 0, "[]", Phase::Free, {"Park1", "Park2", "Tower1", "Tower2"}},
        OfferCase{"NoSlotPlace3Built", 0, R"(["Park2"])", Phase::Free, {"Tower1", "Tower2"}},
        OfferCase{"EveryFreePlaceBuilt", 0, R"(["Park1","Tower1","Tower2"])", Phase::Free, {}},
        OfferCase{"FirstSlot", 1, "[]", Phase::NewStage, {"House1", "House2", "House3"}},
        OfferCase{
            "FirstSlotWithFreeBuilt", 1, R"(["Tower1"])", Phase::NewStage, {"House1", "House2", "House3"}},
        OfferCase{"SecondSlot", 2, R"(["House2"])", Phase::NewStage, {"Shop1"}},
        OfferCase{"SlotsUsedUp", 1, R"(["House3"])", Phase::Free, {"Park1", "Park2", "Tower1", "Tower2"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------------
// Paying

struct GoldCase {
    const char* name;
    int gold;
    bool placeTakenMeanwhile;  // another building goes up on the place between choosing and paying
    bool built;
    int goldAfter;
};

class CityGoldPurchase : public CityUiTest, public ::testing::WithParamInterface<GoldCase> {};

// Park1 costs 1250. Gold that pays for it builds it and is taken once; exactly enough leaves 0; too little
// dims the gold button and nothing happens; a place built on meanwhile keeps the player's gold.
TEST_P(CityGoldPurchase, GoldIsTakenOnlyForABuildingThatGoesUp) {
    const GoldCase& c = GetParam();
    ASSERT_TRUE(Enter({.gold = c.gold}));
    ASSERT_TRUE(Press("Park1/Root/ButtonSelect"));
    EXPECT_EQ(Menu().Selected(), &Record("Park1"));
    EXPECT_TRUE(ItemShows("Park1", "Root/ButtonGold"));
    auto* group = Find("CityUi/BuildMenu/Root/Sheet/Viewport/Items/Park1/Root/ButtonGold")
                      ->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->Alpha(), c.gold < 1250 ? 0.4f : 1.f);
    world.RunSeconds(1.5f);
    EXPECT_TRUE(Master().FindPlace(3)->IsFake()) << "the preview stands on the place";
    if (c.placeTakenMeanwhile) Master().Build(Record("Park2"), true);

    Press("Park1/Root/ButtonGold");
    EXPECT_EQ(Gold(), c.goldAfter);
    StringList built = Built();
    EXPECT_EQ(std::count(built.begin(), built.end(), "Park1"), c.built ? 1 : 0);
    auto* standing = Master().FindPlace(3)->GetBuilding();
    if (c.built) {
        ASSERT_TRUE(standing);
        EXPECT_EQ(standing->Data()->Id(), "Park1");
        EXPECT_FALSE(Master().FindPlace(3)->IsFake());
        EXPECT_EQ(MenuIds(), (std::vector<std::string>{"Tower1", "Tower2"})) << "the menu is rebuilt";
        EXPECT_EQ(Played("Build"), 1);
        EXPECT_GE(Played("BuildAppear"), 2) << "preview and building";
    } else if (c.placeTakenMeanwhile) {
        EXPECT_EQ(standing->Data()->Id(), "Park2");
        EXPECT_EQ(MenuIds(), (std::vector<std::string>{"Tower1", "Tower2"}));
    } else {
        EXPECT_EQ(Played("Build"), 0);
        EXPECT_EQ(MenuIds(), (std::vector<std::string>{"Park1", "Park2", "Tower1", "Tower2"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CityGoldPurchase,
                         ::testing::Values(GoldCase{"MoreThanEnough", 2000, false, true, 750},
                                           GoldCase{"Exactly", 1250, false, true, 0},
                                           GoldCase{"OneShort", 1249, false, false, 1249},
                                           GoldCase{"PlaceTakenMeanwhile", 2000, true, false, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

// A video building goes up when the video was watched and not when no video could be shown; the free one
// of a new-stage slot needs only a press, and the slot's menu then turns to the any-time buildings.
TEST_F(CityUiTest, VideoAndFreeBuildings) {
    ASSERT_TRUE(Enter({.lastOpenStage = 1, .ads = "nofill"}));
    ASSERT_TRUE(Press("House3/Root/ButtonSelect"));
    EXPECT_TRUE(ItemShows("House3", "Root/ButtonAds"));
    EXPECT_FALSE(ItemShows("House3", "Root/ButtonGold"));
    Press("House3/Root/ButtonAds");
    EXPECT_TRUE(Built().empty()) << "no video, no building";
    EXPECT_EQ(Events("video_ads_available"), 1);

    world.GetSystem<engine::LocalAdsSdk>().Configure([&] {
        engine::AdsSettings s = world.GetSystem<engine::LocalAdsSdk>().Settings();
        s.FillRate = 1.f;
        return s;
    }());
    ASSERT_TRUE(StepUntil([] { return GameMaster::Instance()->AdsService()->IsCanShowReward(); }, 30.f));
    Press("House3/Root/ButtonAds");
    world.RunSeconds(1.f);
    EXPECT_EQ(Built(), StringList{"House3"});
    EXPECT_EQ(Menu().Type(), Phase::Free);
    EXPECT_EQ(MenuIds(), (std::vector<std::string>{"Park1", "Park2", "Tower1", "Tower2"}));
    EXPECT_FALSE(Master().CameraController()->IsDisabled) << "the slot let the camera go";
}

// ---------------------------------------------------------------------------------------------------------
// Skipping

struct SkipCase {
    const char* name;
    int phase;
    bool leaves;
};

class CitySkip : public CityUiTest, public ::testing::WithParamInterface<SkipCase> {};

// In the Building phase skip ends the visit; on a visit from the home screen it only turns the menu to
// the any-time buildings for the rest of the visit, reports "skip_building" and lets the camera go.
TEST_P(CitySkip, SkipEndsTheVisitOnlyInTheBuildingPhase) {
    const SkipCase& c = GetParam();
    ASSERT_TRUE(Enter({.lastOpenStage = 1, .phase = c.phase}));
    ASSERT_EQ(Menu().Type(), Phase::NewStage);
    ASSERT_TRUE(Press("ButtonSkip"));
    world.RunSeconds(2.f);
    if (c.leaves) {
        EXPECT_NE(world.ActiveSceneName(), "City");
        EXPECT_EQ(Events("skip_building"), 0);
        return;
    }
    EXPECT_EQ(world.ActiveSceneName(), "City");
    EXPECT_EQ(Events("skip_building"), 1);
    EXPECT_EQ(Menu().Type(), Phase::Free);
    EXPECT_EQ(MenuIds(), (std::vector<std::string>{"Park1", "Park2", "Tower1", "Tower2"}));
    EXPECT_FALSE(Shown("CityUi/BuildMenu/Root/ButtonSkip"));
    EXPECT_FALSE(Master().CameraController()->IsDisabled);
    EXPECT_FALSE(Master().FindPlace(1)->IsSelected());
    // A build and its rebuilt menu keep the choice of this visit.
    ASSERT_TRUE(Press("Tower1/Root/ButtonSelect"));
    Press("Tower1/Root/ButtonFree");
    EXPECT_EQ(Menu().Type(), Phase::Free);
    EXPECT_EQ(MenuIds(), (std::vector<std::string>{"Park1", "Park2", "Tower2"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, CitySkip,
                         ::testing::Values(SkipCase{"BuildingPhase", 3, true},
                                           SkipCase{"FromHome", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------------
// Settling

constexpr const char* kFourKids =
    R"([{"Place":-1,"Id":"Eur","Seen":true},{"Place":-1,"Id":"Afro","Seen":true},)"
    R"({"Place":-1,"Id":"Ork","Seen":true},{"Place":-1,"Id":"Dog","Seen":true}])";

// A build with a homeless kid opens the settle window on the new building; with none the menu is rebuilt.
TEST_F(CityUiTest, ABuildOpensTheSettleWindowWhenAKidIsHomeless) {
    ASSERT_TRUE(Enter({.lastOpenStage = 1, .kids = R"([{"Place":4,"Id":"Eur","Seen":true}])"}));
    ASSERT_TRUE(Press("House1/Root/ButtonSelect"));
    Press("House1/Root/ButtonFree");
    EXPECT_EQ(Built(), StringList{"House1"});
    EXPECT_FALSE(Shown("CityUi/Settler/SettleWindow")) << "every kid lives somewhere";
    EXPECT_EQ(MenuIds(), (std::vector<std::string>{"Park1", "Park2", "Tower1", "Tower2"}));

    ASSERT_TRUE(Press("Tower1/Root/ButtonSelect"));
    GetProfile().SaveKid("Cat");
    Press("Tower1/Root/ButtonFree");
    EXPECT_TRUE(Shown("CityUi/Settler/SettleWindow"));
    EXPECT_EQ(Settler().SettledBuilding(), Master().FindPlace(4)->GetBuilding());
    EXPECT_FALSE(Shown("CityUi/Root")) << "the overlays and the top bar wait";
    EXPECT_FALSE(Shown("CityUi/BuildMenu/Root"));
    EXPECT_FALSE(Shown("CityUi/Settler/ButtonCollection"));
    EXPECT_TRUE(Master().CameraController()->IsDisabled);
    EXPECT_EQ(TextOf("CityUi/Settler/SettleWindow/Title/Face/Text"), "Select 3 kids");
    EXPECT_EQ(Rooms(), (std::vector<std::string>{"Eur", "-", "-"})) << "its resident first";
}

// Two residents of three fill two rooms; a kid in a room is taken out by a second press; a kid chosen while
// every room is full replaces the last room's. The settle button lights once the rooms are full or every
// homeless kid has a room, and the kids left out are dimmed.
TEST_F(CityUiTest, RoomsFillTakeOutAndReplaceTheLast) {
    ASSERT_TRUE(Enter({.built = R"(["Tower1"])",
                       .kids = R"([{"Place":4,"Id":"Eur","Seen":true},{"Place":-1,"Id":"Afro","Seen":true},)"
                               R"({"Place":4,"Id":"Ork","Seen":true},{"Place":-1,"Id":"Dog","Seen":true},)"
                               R"({"Place":-1,"Id":"Cat","Seen":true}])"}));
    PressOverlay(4);
    ASSERT_TRUE(Shown("CityUi/Settler/SettleWindow"));
    EXPECT_EQ(Rooms(), (std::vector<std::string>{"Eur", "Ork", "-"}));
    ASSERT_EQ(Settler().Candidates().size(), 5u) << "residents and homeless kids";
    EXPECT_FLOAT_EQ(Settler().SettleButtonAlpha(), 0.5f);

    struct Step {
        const char* press;
        std::vector<std::string> rooms;
        float button;
    };
    for (const Step& s : std::vector<Step>{
             {"Afro", {"Eur", "Ork", "Afro"}, 1.f},  // full: complete
             {"Dog", {"Eur", "Ork", "Dog"}, 1.f},    // replaces the last room's kid
             {"Ork", {"Eur", "-", "Dog"}, 0.5f},     // taken out
             {"Cat", {"Eur", "Cat", "Dog"}, 1.f},    // into the first empty room
         }) {
        ASSERT_TRUE(Press(std::string("CityUi/Settler/SettleWindow/Kids/Viewport/List/") + s.press))
            << s.press;
        EXPECT_EQ(Rooms(), s.rooms) << "after " << s.press;
        EXPECT_FLOAT_EQ(Settler().SettleButtonAlpha(), s.button) << "after " << s.press;
        for (const auto& item : Settler().Candidates()) {
            bool held = std::count(s.rooms.begin(), s.rooms.end(), item->Kid()->Id) > 0;
            EXPECT_EQ(item->IsSelected(), held) << item->Kid()->Id << " after " << s.press;
            EXPECT_FLOAT_EQ(item->Alpha(), s.button == 1.f && !held ? 0.25f : 1.f) << item->Kid()->Id;
        }
    }

    Press("ButtonSettle");
    EXPECT_FALSE(Shown("CityUi/Settler/SettleWindow"));
    EXPECT_EQ(Places(), (std::vector<int>{4, -1, -1, 4, 4})) << "Ork moved out, Cat and Dog moved in";
    EXPECT_NE(
        ReadText(SavePath("Kinds")).find(R"({"Place":4,"Id":"Cat","Seen":true,"KindergartenPlace":-1})"),
        std::string::npos);
    EXPECT_TRUE(Shown("CityUi/Root"));
    EXPECT_TRUE(Shown("CityUi/BuildMenu/Root"));
    EXPECT_FALSE(Master().CameraController()->IsDisabled);
    EXPECT_GE(Played("BuildAppear"), 1);
    EXPECT_EQ(OverlayCount(4), "hidden") << "a full building has no settle button";
}

// With one homeless kid and an empty building, that kid alone completes the choice; settling writes the
// kid list and the overlay counts the resident.
TEST_F(CityUiTest, OneHomelessKidCompletesTheChoice) {
    ASSERT_TRUE(
        Enter({.built = R"(["Tower1"])",
               .kids = R"([{"Place":3,"Id":"Eur","Seen":true},{"Place":-1,"Id":"Afro","Seen":true}])"}));
    EXPECT_EQ(OverlayCount(4), "0/3");
    EXPECT_EQ(OverlayCount(3), "hidden") << "no building there";
    PressOverlay(4);
    EXPECT_EQ(Rooms(), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_EQ(Settler().Candidates().size(), 1u) << "Eur lives on a place of no standing building";
    Press("CityUi/Settler/SettleWindow/Kids/Viewport/List/Afro");
    EXPECT_FLOAT_EQ(Settler().SettleButtonAlpha(), 1.f);
    Press("ButtonSettle");
    EXPECT_EQ(ReadText(SavePath("Kinds")), R"([{"Place":3,"Id":"Eur","Seen":true,"KindergartenPlace":-1},)"
                                           R"({"Place":4,"Id":"Afro","Seen":true,"KindergartenPlace":-1}])");
    EXPECT_EQ(OverlayCount(4), "1/3");
}

// A building without rooms has nobody to choose: its settle window closes at once and the menu is back.
TEST_F(CityUiTest, ABuildingWithoutRoomsClosesTheSettleWindowAtOnce) {
    ASSERT_TRUE(Enter({.kids = R"([{"Place":-1,"Id":"Eur","Seen":true}])"}));
    Master().Build(Record("Shed"), true);
    world.RunSeconds(0.6f);
    Master().ClickBuiding(*Master().FindPlace(5)->GetBuilding());
    world.RunSeconds(0.5f);
    EXPECT_FALSE(Shown("CityUi/Settler/SettleWindow"));
    EXPECT_TRUE(Shown("CityUi/Root"));
    EXPECT_TRUE(Shown("CityUi/BuildMenu/Root"));
    EXPECT_FALSE(Master().CameraController()->IsDisabled);
    EXPECT_EQ(Places(), std::vector<int>{-1});
}

// The collection shows one tile per couple of the catalogue, in catalogue order: an owned kid with its
// picture on its couple's colour (checked while it lives in a building), the others with the unknown mark.
// The badge counts the owned tiles: a saved kid of a couple the catalogue no longer has shows no tile.
TEST_F(CityUiTest, CollectionShowsEveryCouple) {
    ASSERT_TRUE(Enter({.kids = R"([{"Place":4,"Id":"Afro","Seen":true},{"Place":-1,"Id":"Eur","Seen":true},)"
                               R"({"Place":-1,"Id":"NoSuchCouple","Seen":true}])"}));
    EXPECT_EQ(TextOf("CityUi/Settler/ButtonCollection/Badge/Dot/Count"), "2");
    ASSERT_TRUE(Press("ButtonCollection"));
    world.RunSeconds(4.f);
    EXPECT_TRUE(Shown("CityUi/Settler/CollectionWindow"));
    EXPECT_FALSE(Shown("CityUi/BuildMenu/Root"));
    EXPECT_TRUE(Master().CameraController()->IsDisabled);
    const auto& couples = GameMaster::Instance()->Data()->LoadData<data::Couples>()->CoupleList();
    auto tiles = Find("CityUi/Settler/CollectionWindow")->GetComponentsInChildren<CityBuildCollectionItem>();
    ASSERT_EQ(tiles.size(), couples.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        const std::string& id = couples[i].Id();
        engine::Transform& t = tiles[i]->transform();
        bool owned = id == "Afro" || id == "Eur";
        EXPECT_EQ(t.gameObject().Name, id);
        EXPECT_EQ(t.Find("Unknown")->gameObject().ActiveSelf(), !owned) << id;
        EXPECT_EQ(t.Find("Container")->ChildCount() > 0, owned) << id;
        EXPECT_EQ(t.Find("Check")->gameObject().ActiveSelf(), id == "Afro") << id;
        engine::Color bg = t.Find("Background")->gameObject().GetComponent<engine::Image>()->GetColor();
        if (owned) {
            EXPECT_EQ(bg, couples[i].ChildColor()) << id;
        }
    }
    ASSERT_TRUE(Press("ButtonCloseCollection"));
    EXPECT_FALSE(Shown("CityUi/Settler/CollectionWindow"));
    EXPECT_TRUE(Shown("CityUi/BuildMenu/Root"));
    EXPECT_FALSE(Master().CameraController()->IsDisabled);
}

}  // namespace
}  // namespace game
