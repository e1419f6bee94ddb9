// Every screen a player can reach, laid out on the phones the game ships for (4:3 to 21:9, with the notch
// of a 19.5:9 screen and wider): every active button and counter lies wholly on screen and inside the safe
// area, no two buttons a press reaches overlap (nor a button and a counter), and no text runs outside its
// box. The audit reads the UI
// tree, so a failure names the screen, the size and the object's path.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Network.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/city/BuildPlace.h"
#include "game/city/CityBuildItemUi.h"
#include "game/city/LevelMasterCity.h"
#include "game/city/MapDragHandler.h"
#include "game/core/GameMaster.h"
#include "game/kindergarten/KindergartenPlacerUi.h"
#include "game/kindergarten/LevelMasterKindergarten.h"
#include "game/level/LevelMaster.h"
#include "game/minigames/MiniGame3Ui.h"
#include "game/ui/ArrowCounterUi.h"
#include "game/ui/CurrencyPanel.h"
#include "game/ui/HeartsPanelUi.h"
#include "game/ui/LevelProgressUiPanel.h"
#include "game/ui/StageCompleteUi.h"
#include "game/ui/WindowLevelChest.h"
#include "game/ui/WindowLevelCompleted.h"
#include "game/ui/WindowLevelCompletedGreen.h"
#include "game/ui/WindowLevelWin.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowNoInternet.h"
#include "game/ui/WindowRateUs.h"
#include "game/ui/WindowSettings.h"
#include "game/ui/WindowWaitAds.h"
#include "game/zombie/EndGamePanelZS.h"
#include "tests/game/GameFlowTestSupport.h"

namespace game {
namespace {

using testing::GamePlayer;

struct Size {
    int width, height;
};
// Ordered from the squarest screen to the widest, 1.33 to 2.37 wide per unit of height. The audit
// and both framing tests loop over this list, so a size added here is tried by all of them.
const Size kSizes[] = {{800, 600},   {1024, 768},  {1280, 800}, {1280, 720},
                       {2340, 1080}, {2400, 1080}, {2560, 1080}};

// A game on that data folder, on a screen of that size.
engine::WorldOptions OptionsAt(const std::string& dataDir, Size size) {
    // Starts from the shared test options and replaces the size alone. The folder must outlive the
    // world built from the result.
    engine::WorldOptions options = testing::Options(dataDir);
    options.width = size.width;
    options.height = size.height;
    return options;
}

// Walks up the parents, putting each name in front, which gives a root-first path such as
// CanvasBottom/RootUi/ButtonSettings. The city test feeds such a path back into testing::Press, so
// the separator and order matter beyond the messages.
std::string PathOf(const engine::Transform& t) {
    std::string path = t.gameObject().Name;
    for (const engine::Transform* p = t.Parent(); p; p = p->Parent())
        path = p->gameObject().Name + "/" + path;
    return path;
}

std::string Describe(const engine::Rect& r) {
    std::ostringstream s;
    s << "[" << r.x << "," << r.y << " " << r.width << "x" << r.height << "]";
    return s.str();
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    // Half a pixel of tolerance keeps float rounding from counting as a fault: a left edge at -0.4
    // passes on a screen starting at 0, one at -0.6 does not.
    const float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.XMax() <= outer.XMax() + slack &&
           inner.YMax() <= outer.YMax() + slack;
}

// Counts the transform as being under itself, which Reachable relies on when the ray hits the
// button's own object. A null start gives false.
bool IsUnder(const engine::Transform* t, const engine::Transform& ancestor) {
    for (; t; t = t->Parent())
        if (t == &ancestor) return true;
    return false;
}

// Anything a tap acts on: buttons, toggles, the game's click motions, press handlers.
bool IsButton(engine::GameObject& go, const engine::Rect& r, const engine::Rect& screen) {
    // Both sides must reach 95 percent, so on 1280x720 an element of 1216x684 or more is left out,
    // while a full-width bar of ordinary height still counts as a button.
    if (r.width >= screen.width * 0.95f && r.height >= screen.height * 0.95f) return false;  // a touch area
    // A Button that can't be used rules out the whole object, even if another handler sits beside
    // it.
    if (auto* button = go.GetComponent<engine::Button>(); button && !button->IsInteractable()) return false;
    // The handler interfaces are looked up by type and don't offer Enabled here, so the cast goes
    // across to the component that implements them. A disabled handler doesn't make its object a
    // button.
    auto enabled = [](auto* handler) { return dynamic_cast<engine::Component*>(handler)->Enabled(); };
    for (auto* h : go.GetComponents<engine::IPointerClickHandler>())
        if (enabled(h)) return true;
    for (auto* h : go.GetComponents<engine::IPointerDownHandler>())
        if (enabled(h)) return true;
    return false;
}

bool IsCounter(engine::GameObject& go) {
    return go.GetComponent<CurrencyPanel>() || go.GetComponent<ArrowCounterUi>() ||
           go.GetComponent<HeartsPanelUi>() || go.GetComponent<LevelProgressUiPanel>();
}

// Whether a press somewhere on the element reaches it (nothing above takes it there).
bool Reachable(engine::UiSystem& ui, const engine::Transform& t, const engine::Rect& r) {
    // Tries nine points, the centre first, then those at 20 and 80 percent of each side. For a
    // button 100 wide at x 200 the columns are 250, 220 and 280. One hit is enough, so a partly
    // covered button still counts as reachable, and a hit on a child such as its label counts too.
    for (float fx : {0.5f, 0.2f, 0.8f})
        for (float fy : {0.5f, 0.2f, 0.8f}) {
            engine::GameObject* hit = ui.Raycast({r.x + r.width * fx, r.y + r.height * fy});
            if (hit && IsUnder(&hit->transform(), t)) return true;
        }
    return false;
}

// What a player would find wrong with the screen now on show: one line per fault.
std::vector<std::string> Audit(engine::World& world) {
    world.GetSystem<engine::RenderSystem>().Render();  // texts wrap and fit as they draw
    auto& ui = world.GetSystem<engine::UiSystem>();
    // Comes after the render, so the bounds read below include what drawing the texts may have
    // changed.
    ui.UpdateLayout();
    const engine::Rect screen{0.f, 0.f, ui.ScreenSize().x, ui.ScreenSize().y};
    const engine::Rect safe = ui.SafeArea();
    std::vector<std::string> faults;
    struct Seen {
        engine::Transform* t;
        engine::Rect r;
        bool button;
        size_t order;  // of its canvas, bottom up
    };
    const auto& canvases = ui.SortedCanvases();
    // The position in the sorted list serves as the drawing height. A canvas that isn't in the
    // list gets the list's size, which places it above all the sorted ones.
    auto orderOf = [&](const engine::Transform& t) {
        auto at = std::find(canvases.begin(), canvases.end(), engine::Canvas::Of(t));
        return size_t(at - canvases.begin());
    };
    std::vector<Seen> seen;  // buttons a press reaches, and counters
    for (auto* rt : world.FindObjectsOfType<engine::RectTransform>()) {
        engine::GameObject& go = rt->gameObject();
        engine::Transform& t = rt->transform();
        // Hidden objects and those outside a canvas can't be at fault, so they are dropped before
        // any measuring.
        if (!go.ActiveInHierarchy() || !engine::Canvas::Of(t)) continue;
        // Combined takes the groups above the object into account, so a window still fading in
        // isn't audited. A screen's reach function must therefore wait until its window is
        // visible, or the audit passes over it.
        if (engine::CanvasGroup::Combined(t).alpha < 0.05f) continue;  // not (yet) seen
        engine::Rect r = engine::UiSystem::ScreenBounds(t, rt->GetRect());
        if (r.width < 1.f || r.height < 1.f) continue;  // scaled away
        // Runs before the button and counter filter below, because a plain label can overflow as
        // well.
        if (auto* text = go.GetComponent<engine::Text>();
            text && text->Enabled() && !text->GetText().empty() && text->Overflows())
            faults.push_back(PathOf(t) + ": the text \"" + text->GetText() + "\" runs outside its box");
        bool button = IsButton(go, r, screen);
        if (!button && !IsCounter(go)) continue;
        // The two checks are chained so that an object off the screen gives one line, not a second
        // one about the safe area.
        if (!Inside(r, screen))
            faults.push_back(PathOf(t) + " " + Describe(r) + " is not wholly on the screen " +
                             Describe(screen));
        else if (!Inside(r, safe))
            faults.push_back(PathOf(t) + " " + Describe(r) + " leaves the safe area " + Describe(safe));
        // A button that no sampled press reaches, for instance one behind an open window, has had
        // its bounds checked but takes no part in the overlap search. Counters are kept without
        // this test, since they need only be seen.
        if (!button || Reachable(ui, t, r)) seen.push_back({&t, r, button, orderOf(t)});
    }
    // Starting j after i compares each pair once and keeps an element from being compared with
    // itself. Which of the two is named first depends on the order of the search, so a caller
    // shouldn't rely on it.
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const auto &a = seen[i], &b = seen[j];
            // Two counters may overlap without a fault, as neither takes a press.
            if (!a.button && !b.button) continue;
            // A counter under a window's buttons is covered by the window, not in their way.
            const Seen& counter = a.button ? b : a;
            // With two buttons, the one called counter is a button too, so the next line's
            // exception doesn't apply to them. With a mixed pair, a counter on canvas 1 under a
            // button on canvas 4 is skipped, while the same two on one canvas are reported.
            const Seen& button = a.button ? a : b;
            if (!counter.button && counter.order < button.order) continue;
            // A button nested in another one, or in a counter's panel, overlaps it by design.
            if (IsUnder(a.t, *b.t) || IsUnder(b.t, *a.t)) continue;
            engine::Rect both = engine::Rect::Intersect(a.r, b.r);
            // Neighbours may touch: a shared strip 30 wide and 1.5 high passes, one 30 by 3 is a
            // fault.
            if (both.width > 2.f && both.height > 2.f)
                faults.push_back(PathOf(*a.t) + " " + Describe(a.r) + " overlaps " + PathOf(*b.t) + " " +
                                 Describe(b.r));
        }
    return faults;
}

// A player past the tutorials with a little of everything: gold, a few levels won, the city entered; the
// game in the language given ("en", "zh", "ru").
void WriteSaves(const std::string& dir, const std::string& language = "en") {
    // The language is a JSON string held inside a JSON string, hence the escaped quotes: for "en"
    // the file contains "Language":"\"en\"". The value must keep its inner quotes.
    testing::WriteText(dir + "/prefs.json", R"({"Agreement":"true","Language":"\")" + language + R"(\""})");
    // InStory and InMiniGame write this file and GamePhase again with their own values, so they
    // have to run after WriteSaves.
    testing::WriteText(dir + "/Saves/CurrentLevel", R"({"LevelNumber":5,"IsComplete":false})");
    testing::WriteText(dir + "/Saves/GamePhase", R"({"Current":1,"Prev":1,"Done":false})");
    testing::WriteText(dir + "/Saves/Gold", "1500");
    testing::WriteText(dir + "/Saves/EnteredCity", "true");
    testing::WriteText(dir + "/Saves/RateUsShowed", "true");
}

// Kids of a few couples, each with the given rest of its record (its city place and nursery spot).
void WriteKids(GamePlayer& p, const std::string& rest) {
    // The array is built by hand: a size above 1 means that a kid already follows the bracket, so
    // a comma is due. The text in rest is pasted right after "Place": and may carry further
    // fields, so -1,"KindergartenPlace":-1 fills in two of them. Call this before the scene
    // starts, as its callers do.
    std::string json = "[";
    for (const char* id : {"Eur", "Cat", "Dog", "Tiger", "Pig"})
        json += std::string(json.size() > 1 ? "," : "") + "{\"Id\":\"" + id +
                "\",\"Seen\":true,\"Place\":" + rest + "}";
    testing::WriteText(p.world.Options().dataDir + "/Saves/Kinds", json + "]");
}

// One row of the audit. The name becomes part of the test's name, so it must be unique and made of
// letters and digits. The function brings a fresh player to the screen and returns false if any
// step on the way fails, which the audit reports instead of measuring the wrong screen.
struct Screen {
    const char* name;
    std::function<bool(GamePlayer&)> reach;
};

// The wait gives the scene time to build itself and finish its entrance before anything is pressed
// or measured. Callers that open something on top pass a shorter one and wait again afterwards.
bool InScene(GamePlayer& p, const std::string& scene, float wait = 1.5f) {
    if (!p.Start(scene)) return false;
    p.Wait(wait);
    return true;
}

// Returns null when the scene doesn't start, so the caller must check before using the window. Any
// Init call and the wait for the opening animation are left to the caller, as they differ from
// window to window.
template <class W>
W* ShowIn(GamePlayer& p, const std::string& scene) {
    if (!InScene(p, scene, 0.5f)) return nullptr;
    return WindowManager::Instance()->Show<W>();
}

// A later visit of the story: the partner cards (after the ride) or the date itself, its first question up.
constexpr const char* kRider =
    R"({"CharactersNoLove":["CharacterEurMale"],"Character":"CharacterEurMale","Skin":"CharacterEurMaleSkinCap",)"
    R"("Vehicle":"CharacterVehicle1","Stage":1})";
// Goes further than the record above: the partner card, present and background are already chosen
// and the stage is one later. The layout audit and the date framing test both start from it.
constexpr const char* kDate =
    R"({"CharactersNoLove":["CharacterEurMale"],"Character":"CharacterEurMale","Skin":"CharacterEurMaleSkinCap",)"
    R"("Vehicle":"CharacterVehicle1","PartnerCard":"CardAnna","Present":"CharacterPresentFlowers",)"
    R"("Background":"CharacterBackgroundPark","Stage":2})";

// Replaces the level, phase and story records that WriteSaves left, and does so before the scene
// starts so that it opens on the given story.
bool InStory(GamePlayer& p, const char* story, float wait) {
    const std::string& dir = p.world.Options().dataDir;
    testing::WriteText(dir + "/Saves/GamePhase", R"({"Current":2,"Prev":1,"Done":false})");
    testing::WriteText(dir + "/Saves/CurrentLevel", R"({"LevelNumber":3,"IsComplete":true})");
    testing::WriteText(dir + "/Saves/MiniGame", story);
    return InScene(p, "MiniGame", wait);
}

// The first visit of the dating game, played up to one of its screens: the start, the lonely characters,
// the outfits, the rides, the result panel.
bool InMiniGame(GamePlayer& p, int screen) {
    const std::string& dir = p.world.Options().dataDir;
    testing::WriteText(dir + "/Saves/GamePhase", R"({"Current":2,"Prev":1,"Done":false})");
    testing::WriteText(dir + "/Saves/CurrentLevel", R"({"LevelNumber":3,"IsComplete":true})");
    // Stage 0 with two characters still alone is the state the list of presses below depends on,
    // since it picks the dog from them.
    testing::WriteText(dir + "/Saves/MiniGame",
                       R"({"CharactersNoLove":["CharacterDogMale","CharacterCatFemale"],"Stage":0})");
    if (!InScene(p, "MiniGame", 4.5f)) return false;
    const char* presses[] = {"ButtonStart",
                             "ItemCharacterDogMale",
                             "ButtonConfirm",
                             "ItemCharacterDogMaleSkinCap",
                             "ItemCharacterDogMaleSkinCap/Root/ButtonFree",
                             "ItemCharacterVehicle2",
                             "ItemCharacterVehicle2/Root/ButtonFree"};
    // How many of the presses lead to each screen, counted from the start. Screen 2, the outfits,
    // takes the first 3: start, the dog, confirm. Screen 4 takes all 7. The argument must lie
    // between 0 and 4, and a new press in the middle shifts the later counts.
    const int upTo[] = {0, 1, 3, 5, 7};
    for (int i = 0; i < upTo[screen]; ++i) {
        // Each press depends on the one before it, so the walk ends at the first that fails.
        if (!p.Press(presses[i], 3.f)) return false;
        p.Wait(0.5f);
    }
    // The result panel comes up later than the pickers, so it gets a much longer wait before it is
    // measured.
    p.Wait(screen == 4 ? 7.f : 1.2f);
    return true;
}

// Built on first use as a local static, because the suite at the end of the file asks for the size
// while the program's globals are still being set up. A row's position is its test parameter, and
// all callers share the one list.
const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"Home", [](GamePlayer& p) { return InScene(p, "Home"); }},
        {"Hud", [](GamePlayer& p) { return InScene(p, "Level5"); }},
        {"HudPortals", [](GamePlayer& p) { return InScene(p, "Level23"); }},
        {"FailedPanel",
         [](GamePlayer& p) {
             if (!InScene(p, "Level5", 0.5f)) return false;
             // Ends the level directly as lost instead of playing it to a defeat, then waits for
             // the panel to settle.
             LevelMaster::Instance()->Complete(LevelMaster::ResultType::Loose, false);
             p.Wait(2.f);
             return true;
         }},
        {"Win",
         [](GamePlayer& p) {
             auto* w = ShowIn<WindowLevelWin>(p, "Level5");
             if (!w) return false;
             // The window is shown first and filled by Init afterwards. Measuring waits until both
             // are done.
             w->Init(true, {}, false);
             p.Wait(3.f);
             return true;
         }},
        {"Gold",
         [](GamePlayer& p) {
             if (!ShowIn<WindowLevelCompleted>(p, "Level5")) return false;
             p.Wait(2.5f);
             return true;
         }},
        {"GoldGreen",
         [](GamePlayer& p) {
             auto* w = ShowIn<WindowLevelCompletedGreen>(p, "Level5");
             if (!w) return false;
             w->Init([] {});
             p.Wait(2.5f);
             return true;
         }},
        {"Chest",
         [](GamePlayer& p) {
             auto* w = ShowIn<WindowLevelChest>(p, "Level5");
             if (!w) return false;
             w->Init([] {});
             p.Wait(1.5f);
             return true;
         }},
        {"ShopSkins",
         [](GamePlayer& p) {
             if (!InScene(p, "Home") || !p.Press("ButtonSkins")) return false;
             p.Wait(1.5f);
             return true;
         }},
        {"ShopBows",
         [](GamePlayer& p) {
             // The tab exists only once the shop is open, and the short-circuit keeps the presses
             // in that order.
             if (!InScene(p, "Home") || !p.Press("ButtonSkins") || !p.Press("TabBows")) return false;
             p.Wait(0.5f);
             return true;
         }},
        {"ShopArrows",
         [](GamePlayer& p) {
             if (!InScene(p, "Home") || !p.Press("ButtonSkins") || !p.Press("TabArrows")) return false;
             p.Wait(0.5f);
             return true;
         }},
        {"Settings",
         [](GamePlayer& p) {
             if (!ShowIn<WindowSettings>(p, "Home")) return false;
             p.Wait(0.8f);
             return true;
         }},
        {"SettingsInLevel",
         [](GamePlayer& p) {
             if (!InScene(p, "Level5", 0.5f) || !p.Press("ButtonPause")) return false;
             p.Wait(0.8f);
             return true;
         }},
        {"RateUs",
         [](GamePlayer& p) {
             if (!ShowIn<WindowRateUs>(p, "Level5")) return false;
             p.Wait(0.8f);
             return true;
         }},
        {"NoInternet",
         [](GamePlayer& p) {
             auto* w = ShowIn<WindowNoInternet>(p, "Home");
             if (!w) return false;
             // The connection goes down before Init, so that the window starts from the state it
             // is meant to report. It changes this run's world alone, as each run builds its own.
             p.world.GetSystem<engine::Network>().SetReachable(false);
             w->Init([] {});
             p.Wait(0.8f);
             return true;
         }},
        {"WaitAds",
         [](GamePlayer& p) {
             if (!ShowIn<WindowWaitAds>(p, "Home")) return false;
             p.Wait(0.8f);
             return true;
         }},
        {"StageCard",
         [](GamePlayer& p) {
             if (!InScene(p, "Level13", 0.3f)) return false;
             auto* card = engine::FindObjectOfType<StageCompleteUi>();
             if (!card) return false;
             card->Show();
             p.Wait(0.6f);
             return true;
         }},
        {"City", [](GamePlayer& p) { return InScene(p, "City", 2.5f); }},
        {"CityCollection",
         [](GamePlayer& p) {
             if (!InScene(p, "City", 2.5f) || !p.Press("ButtonCollection")) return false;
             p.Wait(0.8f);
             return true;
         }},
        {"CitySettle",
         [](GamePlayer& p) {
             // Both records must be on disk before the city starts: the kids to offer for
             // settling, and a building for them to move into.
             WriteKids(p, "-1,\"KindergartenPlace\":-1");
             testing::WriteText(p.world.Options().dataDir + "/Saves/Buildings", R"(["Building3_1"])");
             if (!InScene(p, "City", 2.5f)) return false;
             // Place 3 matches the saved Building3_1. Without that record GetBuilding would have
             // nothing to click and the screen would count as not reached.
             BuildPlace* place = LevelMasterCity::Instance()->FindPlace(3);
             if (!place || !place->GetBuilding()) return false;
             LevelMasterCity::Instance()->ClickBuiding(*place->GetBuilding());
             p.Wait(1.5f);
             // The click alone proves nothing, so the row succeeds only if the settle window is
             // really open.
             engine::GameObject* window = testing::FindPath(p.world, "CityUi/Settler/SettleWindow");
             return window && window->ActiveInHierarchy();
         }},
        {"Kindergarten", [](GamePlayer& p) { return InScene(p, "Kindergarten", 1.5f); }},
        {"KindergartenChooser",
         [](GamePlayer& p) {
             WriteKids(p, "-1,\"KindergartenPlace\":-1");
             if (!InScene(p, "Kindergarten", 1.5f)) return false;
             auto* master = LevelMasterKindergarten::Instance();
             if (!master || master->Places().empty()) return false;
             master->ClickPlace(*master->Places().front());
             p.Wait(1.f);
             auto* chooser = engine::FindObjectOfType<KindergartenPlacerUi>();
             // Zero is the first place, the one clicked above. This confirms that the chooser
             // opened for that place and isn't merely present in the scene.
             return chooser && chooser->PlaceBeingFilled() == 0;
         }},
        {"MiniGameStart", [](GamePlayer& p) { return InMiniGame(p, 0); }},
        {"MiniGameCharacters", [](GamePlayer& p) { return InMiniGame(p, 1); }},
        {"MiniGameOutfits", [](GamePlayer& p) { return InMiniGame(p, 2); }},
        {"MiniGameRides", [](GamePlayer& p) { return InMiniGame(p, 3); }},
        {"MiniGameResult", [](GamePlayer& p) { return InMiniGame(p, 4); }},
        {"MiniGameCards", [](GamePlayer& p) { return InStory(p, kRider, 4.f); }},
        {"MiniGameDate", [](GamePlayer& p) { return InStory(p, kDate, 8.f); }},
        {"MonsterFlight", [](GamePlayer& p) { return InScene(p, "MegaMonsters", 2.f); }},
        {"Zombies", [](GamePlayer& p) { return InScene(p, "ZombieShooting", 2.f); }},
        {"ZombieEndCard",
         [](GamePlayer& p) {
             if (!InScene(p, "ZombieShooting", 1.f)) return false;
             auto* end = engine::FindObjectOfType<EndGamePanelZS>();
             if (!end) return false;
             end->Show();
             p.Wait(1.5f);
             return true;
         }},
        {"ZombieSettings",
         [](GamePlayer& p) {
             if (!InScene(p, "ZombieShooting", 1.f) || !p.Press("ButtonZombieSettings")) return false;
             p.Wait(0.8f);
             return true;
         }},
    };
    return screens;
}

// The parameter is an index into Screens(), not the row itself, which keeps it cheap to copy and
// easy to print.
class LayoutAudit : public ::testing::TestWithParam<size_t> {};

TEST_P(LayoutAudit, FitsEveryPhone) {
    const Screen& screen = Screens()[GetParam()];
    struct Run {
        Size size;
        const char* language;
    };
    // Seven sizes in English plus two languages on two sizes make 11 runs for each screen.
    std::vector<Run> runs;
    for (const Size& size : kSizes)
        runs.push_back({size, "en"});
    // The longer Russian words and the Chinese ones on the narrowest screen and the most common one.
    for (const char* language : {"zh", "ru"})
        for (const Size& size : {Size{1024, 768}, Size{2400, 1080}})
            runs.push_back({size, language});
    for (const auto& [size, language] : runs) {
        // A fresh folder and player for every run, with the saves written before the game is
        // created. What one run presses, buys or saves can't change the layout seen by the next.
        testing::TempFolder data;
        WriteSaves(data.Path(), language);
        GamePlayer player(OptionsAt(data.Path(), size));
        std::string where = std::string(screen.name) + " at " + std::to_string(size.width) + "x" +
                            std::to_string(size.height) + " in " + language;
        // A screen that can't be reached ends this test at once, with its remaining sizes untried.
        // Layout faults below are only recorded, so one pass lists them for every run.
        ASSERT_TRUE(screen.reach(player)) << where << ": the screen could not be reached";
        for (const std::string& fault : Audit(player.world))
            ADD_FAILURE() << where << ": " << fault;
    }
}

// The audit finds what a player would: a button pushed off the screen, one moved onto another, a label
// too long for its box; and a notch given on the command line moves the corner buttons clear of it.
TEST(LayoutAuditFaults, NamesTheObjectsAtFault) {
    testing::TempFolder data;
    WriteSaves(data.Path());
    GamePlayer player(testing::Options(data.Path()));
    ASSERT_TRUE(InScene(player, "Home"));
    // The untouched screen must have no faults, otherwise those found later couldn't be put down
    // to the moves made here.
    ASSERT_TRUE(Audit(player.world).empty());
    auto rect = [&](const char* path) {
        return testing::FindPath(player.world, path)->GetComponent<engine::RectTransform>();
    };
    auto* settings = rect("CanvasBottom/RootUi/ButtonSettings");
    auto* skins = rect("CanvasBottom/RootUi/ButtonSkins");
    ASSERT_TRUE(settings && skins);
    settings->SetAnchoredPosition(settings->AnchoredPosition() + engine::Vector2{-400.f, 0.f});
    // An anchored position is relative to the anchors, so copying it alone would leave the button
    // elsewhere. The two anchor lines that follow complete the move onto ButtonContinue.
    skins->SetAnchoredPosition(rect("CanvasBottom/RootUi/ButtonContinue")->AnchoredPosition());
    skins->SetAnchorMin(rect("CanvasBottom/RootUi/ButtonContinue")->AnchorMin());
    skins->SetAnchorMax(rect("CanvasBottom/RootUi/ButtonContinue")->AnchorMax());
    std::vector<std::string> faults = Audit(player.world);
    // Both pieces must occur in the same line, so one object's path can't be matched with another
    // object's fault.
    auto found = [&](const std::string& a, const std::string& b) {
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
            return f.find(a) != std::string::npos && f.find(b) != std::string::npos;
        });
    };
    EXPECT_TRUE(found("CanvasBottom/RootUi/ButtonSettings", "is not wholly on the screen"))
        << ::testing::PrintToString(faults);
    // Only one name is asked for, because the overlap message may list the pair in either order.
    EXPECT_TRUE(found("ButtonSkins", "overlaps")) << ::testing::PrintToString(faults);
}

TEST(LayoutAuditFaults, AGivenSafeAreaKeepsTheButtonsInside) {
    for (const char* scene : {"Home", "Level5", "City"}) {
        testing::TempFolder data;
        WriteSaves(data.Path());
        engine::WorldOptions options = OptionsAt(data.Path(), {2400, 1080});
        // Insets in the order left, top, right, bottom, while screen y counts upwards. On
        // 2400x1080 the area starts at x 180 and y 60, is 2400 - 180 - 150 = 2070 wide and 1080 -
        // 40 - 60 = 980 high, which is the rectangle expected below.
        options.safeArea = std::array<int, 4>{180, 40, 150, 60};
        GamePlayer player(options);
        ASSERT_TRUE(InScene(player, scene, 2.f)) << scene;
        engine::Rect safe = player.world.GetSystem<engine::UiSystem>().SafeArea();
        EXPECT_EQ(safe, (engine::Rect{180.f, 60.f, 2070.f, 980.f}));
        for (const std::string& fault : Audit(player.world))
            ADD_FAILURE() << scene << " with a safe area of 180,40,150,60: " << fault;
    }
}

// The date on every phone: the partner walks to her mark (not to where it stood before the stage was laid
// out), and the titles of the ending draw above her and the rest of the stage.
TEST(DateFraming, ThePartnerStandsAtHerMarkUnderTheTitles) {
    for (const Size& size : kSizes) {
        testing::TempFolder data;
        WriteSaves(data.Path());
        GamePlayer p(OptionsAt(data.Path(), size));
        std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
        ASSERT_TRUE(InStory(p, kDate, 8.f)) << where;
        auto* partner = testing::FindPath(p.world, "GameCanvas/MiniGame3/Stage/Partner");
        auto* mark = testing::FindPath(p.world, "GameCanvas/MiniGame3/Stage/PartnerMovePlace");
        ASSERT_TRUE(partner && mark) << where;
        engine::Vector3 gap = partner->transform().Position() - mark->transform().Position();
        // Sums the distances in x and y and leaves depth out, so the partner must stand within one
        // unit of the mark in the plane of the picture.
        EXPECT_LT(std::abs(gap.x) + std::abs(gap.y), 1.f) << where << ": the partner is not at her mark";

        auto* ui = testing::FindPath(p.world, "GameCanvas/MiniGame3")->GetComponent<MiniGame3Ui>();
        for (int answer = 0; answer < 3; ++answer) {
            // Looked up again on each round, since a right answer moves the question index on.
            const auto& q = ui->Questions()[size_t(ui->QuestionIndex())];
            // Finds the right variant's index, which is also the number in its button's name: if
            // the third variant is right, the loop stops at 2 and Answer2 is pressed. The test
            // therefore doesn't depend on the order of the answers.
            size_t right = 0;
            while (right < q.Variants.size() && !q.Variants[right].IsRight)
                ++right;
            ASSERT_TRUE(p.Press("Answer" + std::to_string(right), 5.f)) << where;
            p.Wait(4.f);
        }
        // Where a path's canvas draws among the shown ones (their count when it draws nowhere).
        auto place = [&](const std::string& path) {
            auto& canvases = p.world.GetSystem<engine::UiSystem>().SortedCanvases();
            auto* go = testing::FindPath(p.world, path);
            engine::Canvas* canvas = go ? engine::Canvas::Of(go->transform()) : nullptr;
            return std::pair(int(std::find(canvases.begin(), canvases.end(), canvas) - canvases.begin()),
                             int(canvases.size()));
        };
        auto titleAbovePartner = [&](const std::string& title) {
            // An undrawn canvas gets the count as its position, which would beat the partner's in
            // the second check. The first check is there to catch that case.
            auto [at, shown] = place("GameCanvas/MiniGame3/" + title);
            EXPECT_LT(at, shown) << where << ": " << title << " is not drawn";
            EXPECT_GT(at, place("GameCanvas/MiniGame3/Stage/Partner").first) << where << ": " << title;
        };
        // Three right answers must have led here. The title is checked in this phase before
        // ButtonMarry leaves it.
        ASSERT_EQ(ui->CurrentPhase(), MiniGame3Ui::Phase::Action) << where;
        titleAbovePartner("Action/Title");
        ASSERT_TRUE(p.Press("ButtonMarry", 3.f)) << where;
        p.Wait(3.5f);
        ASSERT_EQ(ui->CurrentPhase(), MiniGame3Ui::Phase::Marriage) << where;
        titleAbovePartner("Marriage/Title");
    }
}

// The town stands above the build menu: every place on a first look, and the place of a pressed building
// once the camera has flown there; the cross folds the menu away and a tap on the town brings it back.
TEST(CityFraming, ThePlacesStandAboveTheBuildMenu) {
    for (const Size& size : kSizes) {
        testing::TempFolder data;
        WriteSaves(data.Path());
        GamePlayer player(OptionsAt(data.Path(), size));
        std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
        ASSERT_TRUE(InScene(player, "City", 2.5f)) << where;
        auto* sheet = testing::FindPath(player.world, "CityUi/BuildMenu/Root/Sheet");
        auto* label = testing::FindPath(player.world, "CityUi/BuildMenu/Root/FreeLabel");
        auto* master = LevelMasterCity::Instance();
        ASSERT_TRUE(sheet && label && master && engine::Camera::Main()) << where;
        // The highest top edge among the menu's active parts, measured afresh at each call because
        // the menu folds and the label can be hidden. With both parts inactive it is 0, and a
        // place then only has to be on the screen.
        auto menuTop = [&] {
            player.world.GetSystem<engine::UiSystem>().UpdateLayout();
            float top = 0.f;
            for (engine::GameObject* part : {sheet, label})
                if (part && part->ActiveInHierarchy())
                    top = std::max(
                        top, engine::UiSystem::ScreenBounds(
                                 part->transform(), part->GetComponent<engine::RectTransform>()->GetRect())
                                 .YMax());
            return top;
        };
        auto above = [&](int number) {
            BuildPlace* place = master->FindPlace(number);
            // The front edge of its pad: a building rises behind it.
            engine::Vector3 front = place->transform().Position() + engine::Vector3{0.f, 0.f, -4.f};
            engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(front);
            // The place must be above the menu and below the screen's top edge, so a camera that
            // lifts the town too far fails as well.
            return at.y > menuTop() && at.y < float(size.height);
        };
        for (int n = 1; n <= 6; ++n)
            EXPECT_TRUE(above(n)) << where << ": place " << n << " is hidden";

        std::vector<CityBuildItemUi*> items = player.world.FindObjectsOfType<CityBuildItemUi>();
        ASSERT_FALSE(items.empty()) << where;
        // The place number comes from the item's own data, so the test follows whichever building
        // is last in the menu. It is read before the press, which may change the list.
        int number = items.back()->Data()->Place();
        // Pressed by full path, as every item has a button of the same name.
        testing::Press(player.world, PathOf(items.back()->transform()) + "/Root/ButtonSelect");
        // Time for the camera to fly to the place. Measured earlier, the place could still be on
        // its way.
        player.Wait(2.f);
        EXPECT_TRUE(above(number)) << where << ": the selected place " << number << " is under the menu";

        ASSERT_TRUE(player.Press("ButtonClose")) << where;
        player.Wait(0.3f);
        EXPECT_FALSE(sheet->ActiveInHierarchy()) << where << ": the cross left the menu open";
        engine::GameObject* drag = testing::FindPath(player.world, "CityUi/MapDrag");
        ASSERT_TRUE(drag && drag->GetComponent<MapDragHandler>()) << where;
        // Fires the click event itself instead of a tap at a screen position, so this checks how
        // the city answers the event, not whether a finger would hit the drag area.
        drag->GetComponent<MapDragHandler>()->OnClickEvent.Invoke();
        player.Wait(0.3f);
        EXPECT_TRUE(sheet->ActiveInHierarchy()) << where << ": a tap on the town did not bring the menu back";
    }
}

// The range stops before its upper end, so the last index is that of the last row. A screen added
// to the list gets its test without a change here.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutAudit, ::testing::Range<size_t>(0, Screens().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // Shows the screen's name in the test's name in place of a bare
                             // index.
                             return std::string(Screens()[info.param].name);
                         });

}  // namespace
}  // namespace game
