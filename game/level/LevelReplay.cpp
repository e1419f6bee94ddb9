/*
 * Runs a level in a world of its own at a fixed frame rate and converts between drags and timed
 * pointer actions. The constructor prepares the save folder, hands the script to the input system
 * and loads the scene; the run methods then step frames until a time limit, a quit request or, for
 * one of them, the level's end. Building, reading back and writing a script share the same pattern
 * of three actions per drag, so a change to that pattern must be made in all three.
 */
#include "game/level/LevelReplay.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/render/RenderSystem.h"
#include "game/level/LevelMaster.h"

namespace game {

namespace {

// When a drag's pointer reaches its end point and when it is let go, after the press.
constexpr double MoveDelay = 0.1;
// Counted from the press, not from the move: a drag at 2.0 moves at 2.1 and lets go at 2.25.
constexpr double ReleaseDelay = 0.25;

engine::InputAction Pointer(double at, engine::InputAction::Kind kind, engine::Vector2 world) {
    engine::InputAction a;
    a.at = at;
    a.kind = kind;
    a.worldSpace = true;
    a.position = world;
    return a;
}

}  // namespace

LevelReplay::LevelReplay(const std::string& scene, const std::string& dataDir,
                         std::vector<engine::InputAction> script, bool drawEveryFrame,
                         const std::string& contentDir, bool promptAnswered) {
    // A test's replay plays the level, not the rating prompt: its player has answered the prompt already.
    if (promptAnswered && !dataDir.empty()) {
        // The error code overloads keep a file system failure from throwing. An answer already
        // stored is left as it is.
        std::error_code ec;
        std::filesystem::path saves = std::filesystem::path(dataDir) / "Saves";
        std::filesystem::create_directories(saves, ec);
        if (!std::filesystem::exists(saves / "RateUsShowed", ec))
            std::ofstream(saves / "RateUsShowed") << "true";
    }
    // As the executable starts: the world with the default seed, its drawing, input and sound.
    engine::WorldOptions options;
    options.headless = true;
    options.width = Width;
    options.height = Height;
    options.dataDir = dataDir;
    options.contentDir = contentDir;
    _world = std::make_unique<engine::World>(options);
    _world->GetSystem<engine::RenderSystem>();
    // The script is handed over before the scene loads, so its actions are in place from the first
    // frame.
    _world->GetSystem<engine::InputSystem>().SetScript(std::move(script));
    _world->GetSystem<engine::AudioSystem>();
    _world->SetDrawThisFrame(drawEveryFrame);
    _loaded = _world->LoadSceneNow(scene);
}

LevelReplay::~LevelReplay() {
    // The world is told of the quit while it is still whole; the member's own destruction follows.
    if (_world) _world->SendApplicationQuit();
}

LevelMaster* LevelReplay::Master() const {
    return _world->FindObjectOfType<LevelMaster>();
}

double LevelReplay::Time() const {
    return _world->GetClock().unscaledTime;
}

void LevelReplay::Step() {
    auto& clock = _world->GetClock();
    float frame = 1.f / float(Fps);
    // The clock's cap on a frame is raised to at least 1/60 s if it is lower; a larger cap stays.
    if (clock.maxFrameDelta < frame) clock.maxFrameDelta = frame;
    _world->Step(frame);
}

void LevelReplay::RunUntil(double until) {
    // The small tolerance stops rounding in the summed frame times from adding one more frame at
    // the limit.
    while (!_world->QuitRequested() && Time() < until - 1e-6)
        Step();
}

void LevelReplay::RunUntilEnd(double until) {
    while (!_world->QuitRequested() && Time() < until - 1e-6) {
        // The controller is looked up anew before each step, so no pointer is kept across frames,
        // and a level that has already ended gets no further step.
        if (auto* master = Master(); master && master->IsEnd) return;
        Step();
    }
}

bool LevelReplay::Won() const {
    auto* master = Master();
    // Result starts out as Win, so it means nothing until IsEnd is set.
    return master && master->IsEnd && master->Result == LevelMaster::ResultType::Win;
}

std::vector<engine::InputAction> LevelReplay::Script(const std::vector<Drag>& drags, Opening opening) {
    using Kind = engine::InputAction::Kind;
    std::vector<engine::InputAction> script;
    auto press = [&script](double at, const char* target) {
        engine::InputAction a;
        a.at = at;
        a.kind = Kind::Press;
        a.target = target;
        script.push_back(a);
    };
    // Opening taps go in first, at 0.3 and 0.6; Drags accepts them only ahead of the first drag.
    if (opening.closePrompt) press(PromptCloseAt, PromptClose);
    if (opening.closeCard) press(CardCloseAt, CardClose);
    for (const Drag& d : drags) {
        script.push_back(Pointer(d.At, Kind::PointerDown, d.From));
        script.push_back(Pointer(d.At + MoveDelay, Kind::PointerMove, d.To));
        script.push_back(Pointer(d.At + ReleaseDelay, Kind::PointerUp, d.To));
    }
    return script;
}

bool LevelReplay::Drags(const std::vector<engine::InputAction>& script, std::vector<Drag>& out) {
    using Kind = engine::InputAction::Kind;
    // The list is cleared first, and on a false return it may hold the drags read so far.
    out.clear();
    for (const auto& a : script) {
        if (a.kind == Kind::Press && (a.target == PromptClose || a.target == CardClose) && out.empty())
            continue;
        if (!a.worldSpace) return false;
        if (a.kind == Kind::PointerDown)
            out.push_back({a.at, a.position, a.position});
        else if ((a.kind == Kind::PointerMove || a.kind == Kind::PointerUp) && !out.empty())
            out.back().To = a.position;
        else
            return false;
    }
    return true;
}

bool LevelReplay::WriteScript(const std::string& path, const std::vector<Drag>& drags, std::string& error,
                              Opening opening) {
    static const char* names[] = {"down", "move", "up"};
    std::ofstream out(path, std::ios::trunc);
    // Built without the opening, whose taps are written separately below, so that the index
    // arithmetic in the loop holds.
    auto script = Script(drags);
    out << "[\n";
    auto press = [&out](double at, const char* target, bool last) {
        char line[96];
        std::snprintf(line, sizeof line, "  {\"at\": %.3f, \"press\": \"%s\"}%s\n", at, target,
                      last ? "" : ",");
        out << line;
    };
    // The last entry takes no comma: the prompt's tap is last only when neither a card tap nor a
    // drag follows.
    if (opening.closePrompt) press(PromptCloseAt, PromptClose, script.empty() && !opening.closeCard);
    if (opening.closeCard) press(CardCloseAt, CardClose, script.empty());
    for (size_t i = 0; i < script.size(); ++i) {
        const auto& a = script[i];
        char line[160];
        // Script yields down, move, up for each drag, so the index modulo 3 names the action:
        // entry 4 is the second drag's move.
        std::snprintf(line, sizeof line, "  {\"at\": %.3f, \"pointer\": \"%s\", \"world\": [%.3f, %.3f]}%s\n",
                      a.at, names[i % 3], a.position.x, a.position.y, i + 1 < script.size() ? "," : "");
        out << line;
    }
    out << "]\n";
    // A stream keeps its failed state, so this one test also catches a file that did not open or
    // an earlier failed write.
    if (out.flush()) return true;
    error = "cannot write " + path;
    return false;
}

}  // namespace game
