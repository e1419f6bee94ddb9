// Every screen a player sees, drawn by the software renderer at 1280x720: a level in play, the windows after
// a win, home, the shop, the full city while it pans, the kindergarten and the three visits of the dating
// game, each reached as a player reaches it in a data folder of its own. Then the growth table: a level
// with more and more idle characters or obstacles, drawn and simulated.
//
// HEARTBOW_BENCH_SHOTS=DIR writes frames 0, 30 and 59 of every row there as PNG files (after the timing),
// so two builds can be compared pixel for pixel.
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "benchmarks/Bench.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "game/level/LevelReplay.h"
#include "game/ui/WindowLevelCompleted.h"
#include "game/ui/WindowLevelWin.h"
#include "game/ui/WindowManager.h"

namespace {

namespace fs = std::filesystem;
using Kind = engine::InputAction::Kind;

constexpr int kFrames = 60;

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A data folder of its own, emptied first: a player past the tutorials with gold and a few levels won.
std::string FreshDataDir(const std::string& name) {
    fs::path dir = bench::FreshDataDir("screen-" + name);
    Write(dir / "prefs.json", R"({"Agreement":"true"})");
    Write(dir / "Saves" / "CurrentLevel", R"({"LevelNumber":5,"IsComplete":false})");
    Write(dir / "Saves" / "GamePhase", R"({"Current":1,"Prev":1,"Done":false})");
    Write(dir / "Saves" / "Gold", "1500");
    Write(dir / "Saves" / "EnteredCity", "true");
    Write(dir / "Saves" / "RateUsShowed", "true");
    return dir.string();
}

// A player whose town is finished: the six buildings, each with its three kids, who are also in the
// kindergarten's eighteen spots.
std::string FullTownDataDir(const std::string& name) {
    std::string dir = FreshDataDir(name);
    Write(fs::path(dir) / "Saves" / "Buildings",
          R"(["Building1_3","Building2_3","Building3_3","Building4_3","Building5_3","Building6_3"])");
    const char* ids[] = {"Eur",  "Afro", "Ork", "Dog",     "Cat",  "Horse", "Sheep", "Cow", "Chicken",
                         "Lion", "Goat", "Pig", "AmongUs", "Bear", "Tiger", "Wolf",  "Bat", "Monkey"};
    std::string kids;
    for (int i = 0; i < 18; ++i)
        kids += std::string(i ? "," : "") + R"({"Id":")" + ids[i] + R"(","Seen":true,"Place":)" +
                std::to_string(i / 3 + 1) + R"(,"KindergartenPlace":)" + std::to_string(i) + "}";
    Write(fs::path(dir) / "Saves" / "Kinds", "[" + kids + "]");
    return dir;
}

// A player in the middle of the dating story at the given visit.
std::string StoryDataDir(const std::string& name, const std::string& story) {
    std::string dir = FreshDataDir(name);
    Write(fs::path(dir) / "Saves" / "GamePhase", R"({"Current":2,"Prev":1,"Done":false})");
    Write(fs::path(dir) / "Saves" / "CurrentLevel", R"({"LevelNumber":7,"IsComplete":true})");
    Write(fs::path(dir) / "Saves" / "MiniGame", story);
    return dir;
}

// The first visit's crowd on the road, the partner cards after the second visit's ride, the third
// visit's date with a question asked.
constexpr const char* kCrowdStory =
    R"({"CharactersNoLove":["CharacterEurMale","CharacterDogMale","CharacterCatMale"],)"
    R"("CharactersInLove":["CharacterEurMale","CharacterEurFemale"]})";
constexpr const char* kCardsStory =
    R"({"CharactersNoLove":["CharacterEurMale"],"Character":"CharacterEurMale",)"
    R"("Skin":"CharacterEurMaleSkinCap","Vehicle":"CharacterVehicle1","Stage":1})";
constexpr const char* kDateStory =
    R"({"CharactersNoLove":["CharacterEurMale"],"Character":"CharacterEurMale",)"
    R"("Skin":"CharacterEurMaleSkinCap","Vehicle":"CharacterVehicle2","PartnerCard":"CardAnna",)"
    R"("Present":"CharacterPresentFlowers","Background":"CharacterBackgroundPark","Stage":2})";

std::vector<engine::InputAction> Solution(const std::string& level) {
    std::vector<engine::InputAction> script;
    std::string error;
    engine::ReadInputScript(std::string(HEARTBOW_CONTENT_DIR "/solutions/") + level + ".json", script, error);
    return script;
}

void Pointer(game::LevelReplay& play, Kind kind, engine::Vector2 at) {
    play.World().GetSystem<engine::InputSystem>().Push({0.0, kind, false, at, ""});
}

// Presses a button by name, as a tap on it does, and lets the press land.
void Press(game::LevelReplay& play, const std::string& target) {
    engine::InputAction press;
    press.kind = Kind::Press;
    press.target = target;
    play.World().GetSystem<engine::InputSystem>().Push(press);
    play.Step();
    play.Step();
}

void Wait(game::LevelReplay& play, double seconds) {
    play.RunUntil(play.Time() + seconds);
}

// One full-screen copy of an opaque texture: every pixel of the frame touched once by the same renderer.
bench::Samples FullScreenCopy(engine::Graphics& g) {
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormat(0, g.Width(), g.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(image, nullptr, 0xff80c0f0u);
    auto texture = g.CreateTexture(image);
    SDL_FreeSurface(image);
    bench::Samples s;
    s.values = bench::Scaled(bench::TimeEach(60,
                                             [&] {
                                                 g.CopyTexture(*texture, 0, 0, true);
                                                 (void)g.ReadPixel(0, 0);
                                             }),
                             1e-3);
    return s;
}

// What one screen is: its scene and data folder, how a player gets there, and what moves between its
// frames (a step by default).
struct Screen {
    std::string name;
    std::string goal = "<=2ms";
    std::string scene;
    std::function<std::string()> dataDir = [] { return FreshDataDir("screen"); };
    std::vector<engine::InputAction> script = {};
    std::function<bool(game::LevelReplay&)> reach = {};
    std::function<void(game::LevelReplay&, int)> advance = [](game::LevelReplay& play, int) { play.Step(); };
};

std::string FileName(const std::string& name) {
    std::string out;
    for (char c : name)
        out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

// The screen's drawn frames: between them the world steps (untimed), then the frame is drawn (timed).
void DrawRows(std::vector<bench::Row>& rows, const Screen& screen) {
    bench::Row row{"software frame 1280x720, " + screen.name, "ms"};
    row.goal = screen.goal;
    row.limitName = "one full-screen texture copy";
    bench::Row allocations{"heap allocations per drawn frame, " + screen.name, "n"};
    game::LevelReplay play(screen.scene, screen.dataDir(), screen.script, true);
    if (!play.Loaded() || (screen.reach && !screen.reach(play))) {
        row.figure.error = allocations.figure.error = "the screen cannot be reached";
        rows.push_back(std::move(row));
        rows.push_back(std::move(allocations));
        return;
    }
    play.World().SetDrawThisFrame(false);
    auto& render = play.World().GetSystem<engine::RenderSystem>();
    const char* shots = std::getenv("HEARTBOW_BENCH_SHOTS");
    for (int i = 0; i < kFrames; ++i) {
        screen.advance(play, i);
        const long before = bench::Allocations();
        auto t = bench::TimeEach(1, [&] {
            render.Render();
            (void)render.GetGraphics().ReadPixel(0, 0);
        });
        allocations.figure.values.push_back(double(bench::Allocations() - before - 1));  // TimeEach's own
        row.figure.values.push_back(t[0] / 1000.0);
        if (shots && (i == 0 || i == kFrames / 2 || i == kFrames - 1))
            render.SaveScreenshot(std::string(shots) + "/" + FileName(screen.name) + "-" + std::to_string(i) +
                                  ".png");
    }
    row.limit = FullScreenCopy(render.GetGraphics());
    rows.push_back(std::move(row));
    rows.push_back(std::move(allocations));
}

bool Shown(game::LevelReplay& play, double seconds, const std::function<bool()>& done) {
    for (double until = play.Time() + seconds; play.Time() < until; play.Step())
        if (done()) return true;
    return done();
}

template <class W>
bool ShowWindow(game::LevelReplay& play) {
    Wait(play, 0.5);
    auto* windows = game::WindowManager::Instance();
    return windows && windows->Show<W>();
}

// The city panned by a finger held on the map, swept left and right across the town.
void Pan(game::LevelReplay& play, int frame) {
    const float x = 640.f + 420.f * std::sin(float(frame) * 0.12f);
    const float y = 400.f + 120.f * std::sin(float(frame) * 0.07f);
    if (frame == 0) Pointer(play, Kind::PointerDown, {x, y});
    Pointer(play, Kind::PointerMove, {x, y});
    play.Step();
}

const std::vector<Screen>& AllScreens() {
    static const std::vector<Screen> screens = [] {
        std::vector<Screen> s;
        s.push_back({.name = "Level12 in play",
                     .scene = "Level12",
                     .script = Solution("Level12"),
                     .reach = [](game::LevelReplay& p) { return Wait(p, 3.0), true; }});
        // The second after a won level: the celebration over the hearts picture, with its particles.
        s.push_back({.name = "win window after Level12",
                     .scene = "Level12",
                     .script = Solution("Level12"),
                     .reach = [](game::LevelReplay& p) {
                         p.RunUntilEnd(30.0);
                         return p.Won() && Shown(p, 5.0, [] {
                                    auto* w = engine::FindObjectOfType<game::WindowLevelWin>();
                                    return w && w->gameObject().ActiveInHierarchy();
                                });
                     }});
        s.push_back({.name = "gold window", .scene = "Level5", .reach = [](game::LevelReplay& p) {
                         if (!ShowWindow<game::WindowLevelCompleted>(p)) return false;
                         return Wait(p, 1.0), true;
                     }});
        s.push_back({.name = "home", .scene = "Home", .reach = [](game::LevelReplay& p) {
                         return Wait(p, 1.5), true;
                     }});
        s.push_back({.name = "shop of skins", .scene = "Home", .reach = [](game::LevelReplay& p) {
                         Wait(p, 1.5);
                         Press(p, "ButtonSkins");
                         return Wait(p, 1.5), true;
                     }});
        s.push_back({.name = "full city (6 buildings, 18 kids), panning",
                     .scene = "City",
                     .dataDir = [] { return FullTownDataDir("city"); },
                     .reach = [](game::LevelReplay& p) { return Wait(p, 3.0), true; },
                     .advance = Pan});
        s.push_back({.name = "kindergarten, 18 kids",
                     .scene = "Kindergarten",
                     .dataDir = [] { return FullTownDataDir("kindergarten"); },
                     .reach = [](game::LevelReplay& p) { return Wait(p, 1.5), true; }});
        s.push_back({.name = "mini game, first visit (the crowd)",
                     .scene = "MiniGame",
                     .dataDir = [] { return StoryDataDir("crowd", kCrowdStory); },
                     .reach = [](game::LevelReplay& p) { return Wait(p, 4.0), true; }});
        s.push_back({.name = "mini game, second visit (the cards)",
                     .scene = "MiniGame",
                     .dataDir = [] { return StoryDataDir("cards", kCardsStory); },
                     .reach = [](game::LevelReplay& p) { return Wait(p, 4.0), true; }});
        s.push_back({.name = "mini game, third visit (the date)",
                     .scene = "MiniGame",
                     .dataDir = [] { return StoryDataDir("date", kDateStory); },
                     .reach = [](game::LevelReplay& p) { return Wait(p, 8.0), true; }});
        return s;
    }();
    return screens;
}

}  // namespace

BENCH(Screens) {
    for (const Screen& screen : AllScreens())
        DrawRows(rows, screen);
}

namespace {

// A level with n more of a template in it, in rows across the space between the archer and the right edge.
struct Crowded {
    game::LevelReplay play;
    Crowded(const char* what, int n, float bottom, float rowHeight, int perRow, engine::Vector3 scale)
        : play("Level1", FreshDataDir("growth"), {}, false) {
        if (!play.Loaded()) return;
        const char* kinds[] = {"CharacterCatMale", "CharacterDogFemale", "CharacterEurMale",
                               "CharacterCatFemale"};
        for (int i = 0; i < n; ++i) {
            std::string path =
                what ? std::string(what) : std::string("Game/Prefabs/Characters/") + kinds[i % 4];
            auto t = engine::Resources::Load(path);
            if (!t) continue;
            engine::GameObject* o = engine::Instantiate(t);
            float x = -5.f + 13.5f * (float(i % perRow) + 0.5f) / float(perRow);
            o->transform().SetPosition({x, bottom + rowHeight * float(i / perRow), 0.f});
            o->transform().SetLocalScale(scale);
        }
        Wait(play, 1.0);  // they settle
    }
};

void GrowthRows(std::vector<bench::Row>& rows, const std::string& name, const std::string& goal,
                const std::function<std::unique_ptr<Crowded>()>& make) {
    bench::Row draw{"software frame 1280x720, Level1 with " + name, "ms"};
    draw.goal = goal;
    bench::Row sim{"headless frame, Level1 with " + name, "us"};
    auto level = make();
    if (!level->play.Loaded()) {
        draw.figure.error = sim.figure.error = "level missing";
    } else {
        auto& play = level->play;
        sim.figure.values = bench::TimeEach(300, [&] { play.Step(); });
        auto& render = play.World().GetSystem<engine::RenderSystem>();
        const char* shots = std::getenv("HEARTBOW_BENCH_SHOTS");
        for (int i = 0; i < kFrames; ++i) {
            play.Step();
            auto t = bench::TimeEach(1, [&] {
                render.Render();
                (void)render.GetGraphics().ReadPixel(0, 0);
            });
            draw.figure.values.push_back(t[0] / 1000.0);
            if (shots && i == kFrames - 1)
                render.SaveScreenshot(std::string(shots) + "/" + FileName(draw.name) + ".png");
        }
    }
    rows.push_back(std::move(draw));
    rows.push_back(std::move(sim));
}

}  // namespace

BENCH(Growth) {
    for (int n : {10, 40, 80})
        GrowthRows(rows, std::to_string(n) + " idle characters", n == 80 ? "<=3ms" : "<=2ms", [n] {
            // All in one row on the ground, closer together the more there are.
            return std::make_unique<Crowded>(nullptr, n, -2.6f, 0.f, n, engine::Vector3{1.f, 1.f, 1.f});
        });
    for (int n : {20, 200})
        GrowthRows(rows, std::to_string(n) + " obstacles", "<=2ms", [n] {
            // Small metal blocks in rows of twenty over the ground, none touching another.
            return std::make_unique<Crowded>("Game/Prefabs/Level/Metal", n, -1.6f, 0.6f, 20,
                                             engine::Vector3{0.35f, 0.35f, 1.f});
        });
}

// Frames as the Screens figures take them: what moves, then the drawing. A function of its own, so a
// profiler's stacks can be filtered by it.
[[gnu::noinline]] void ProfiledDraws(game::LevelReplay& play, const Screen& screen, int frames) {
    auto& render = play.World().GetSystem<engine::RenderSystem>();
    for (int i = 0; i < frames; ++i) {
        screen.advance(play, i);
        render.Render();
        (void)render.GetGraphics().ReadPixel(0, 0);
    }
    asm volatile("" ::: "memory");  // keeps the call from becoming a jump, so it stays on the stack
}

// `heartbow_bench --profile-draw SCREEN`: the frames of the first screen whose name holds the word (e.g.
// "win", "city", "date"), many times over, for a profiler (keep the stacks through ProfiledDraws).
// A number N in place of the word: the level with N idle characters of the growth table.
int ProfileDraw(const std::string& word) {
    engine::Log::SetQuiet(true);
    if (int n = std::atoi(word.c_str()); n > 0) {
        Crowded level(nullptr, n, -2.6f, 0.f, n, {1.f, 1.f, 1.f});
        if (!level.play.Loaded()) return 1;
        ProfiledDraws(level.play, {}, kFrames * 4);
        return 0;
    }
    for (const Screen& screen : AllScreens()) {
        if (screen.name.find(word) == std::string::npos) continue;
        game::LevelReplay play(screen.scene, screen.dataDir(), screen.script, true);
        if (!play.Loaded() || (screen.reach && !screen.reach(play))) return 1;
        play.World().SetDrawThisFrame(false);
        ProfiledDraws(play, screen, kFrames);
        return 0;
    }
    return 1;
}
