// levelcheck: validates every content file, then proves every level of the catalogue winnable. A level's
// stored solution (content/solutions/<Id>.json, an input script timed from the scene start) is replayed
// headless. With --solve, a level without a winning solution (or every level named) gets a sequence of drags
// that wins within its arrows, searched by playing the real game and written there; without it a missing or
// failing solution fails the check and nothing is written. A solution is replayed as from a fresh data folder
// (a level that opens with the rate-us prompt is played by closing it first) and its arrows may fly above the
// camera's view for at most half a second. --difficulty adds
// each level's difficulty figures. Levels are checked in parallel worker processes (--jobs N, default 6).
//
// Usage: levelcheck [--solve] [--difficulty] [--jobs N] [--content DIR] [ID...]
//        exits 1 when a file is invalid or a level is not won

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/content/ObjectTree.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/core/GameMaster.h"
#include "game/core/Levels.h"
#include "game/core/SceneManager.h"
#include "game/core/data/Settings.h"
#include "game/level/Arrow.h"
#include "game/level/Bow.h"
#include "game/level/Character.h"
#include "game/level/CharacterSuccube.h"
#include "game/level/CharacterZombie.h"
#include "game/level/Cupidon.h"
#include "game/level/Glass.h"
#include "game/level/LandMine.h"
#include "game/level/LevelLayers.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelReplay.h"
#include "game/level/LoveBomb.h"
#include "game/level/LuckyBox.h"
#include "game/level/Portal.h"
#include "game/level/RagDoll.h"
#include "game/level/Rope.h"
#include "game/level/RopeSegment.h"
#include "game/level/TeachingCard.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector2;
using game::LevelReplay;
using Drag = LevelReplay::Drag;

// The content checked: the game's own, or another folder given with --content.
fs::path Content = HEARTBOW_CONTENT_DIR;
constexpr double FirstShotAt = 0.5;
// How long an arrow may fly above the top of the view (a high lob comes back down in sight).
constexpr double AboveTopFor = 0.5;
// How long after the last shot the celebrations may take to end the level.
constexpr double EndWait = 20.0;
constexpr float Pi = 3.14159265f;

// A data folder of its own for every run, so no run sees another's profile.
class DataFolder {
public:
    DataFolder() {
        std::string pattern = (fs::temp_directory_path() / "levelcheck-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
    }
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

int ValidateContent() {
    int invalid = 0;
    for (const char* folder : {"Scenes", "Resources/Game"})
        for (const auto& entry : fs::recursive_directory_iterator(Content / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::string error;
            if (!engine::ValidateContentFile(entry.path().string(), error)) {
                std::printf("invalid: %s\n", error.c_str());
                ++invalid;
            }
        }
    return invalid;
}

std::vector<game::Level> CatalogueLevels() {
    engine::WorldOptions options;
    options.headless = true;
    options.contentDir = Content.string();
    engine::World world(options);
    game::Levels levels;
    std::vector<game::Level> out;
    if (!engine::Resources::LoadRecord("Data/Levels", levels)) return out;
    for (const auto& stage : levels.Stages())
        out.insert(out.end(), stage.Levels.begin(), stage.Levels.end());
    return out;
}

// What a shot needs to know of a level: where the bow shoots from, how fast, what pulls the arrow down,
// and which way a drag turns the archer.
struct Ballistics {
    Vector2 origin;
    float minSpeed = 10.f, maxSpeed = 30.f;
    float teasDistance = 5.f;
    float gravity = 9.8f;
    bool reverse = true;
    int arrows = 3;
    std::vector<engine::Bounds2D> ricochet;
    // When the first shot may come: play has started, the rate-us prompt and the teaching card are closed.
    double firstShotAt = FirstShotAt;
    LevelReplay::Opening opening;
};

// The level being worked on: what its stored solution taps away first (the rate-us prompt, the teaching
// card), and when its first shot may come.
LevelReplay::Opening Opening;
double FirstShotTime = FirstShotAt;

// Watches the flying arrows against the top of the main camera's view: a lob the player loses sight of is
// no solution. (An arrow that flies out at a side or below has done its work or missed; it does not come
// back.)
class ViewWatch {
public:
    void Step(double now) {
        engine::Camera* camera = engine::Camera::Main();
        if (!camera || !Fine) return;
        auto high = camera->ViewportToWorldPoint({1.f, 1.f, 0.f});
        for (auto* arrow : engine::FindObjectsOfType<game::Arrow>()) {
            if (!arrow->IsActive) continue;
            auto p = arrow->transform().Position();
            bool above = p.y > high.y;
            auto& since = _aboveSince[arrow];
            if (!above)
                since = -1.0;
            else if (since < 0.0)
                since = now;
            else if (now - since > AboveTopFor) {
                Fine = false;
                Why = "an arrow flies above the view for more than 0.5 s";
                return;
            }
        }
    }
    bool Fine = true;
    std::string Why;

private:
    std::map<const game::Arrow*, double> _aboveSince;
};

// Characters a level has more of than its couples need, named "Lonely...", are left for the story: the
// solver never aims at them, so the stored shots leave them alone as a player's natural win does.
constexpr std::string_view LonelyPrefix = "Lonely";

// A level state after some shots, scored by how near it is to a win.
struct State {
    std::vector<Drag> drags;
    double score = 0.0;
    double settledAt = FirstShotAt;
    bool won = false, lost = false;
    int shots = 0;
    std::vector<Vector2> targets;  // characters still free to be struck
};

game::Character* AsCharacter(game::ILoveSubject* s) {
    return s && s->Object() ? s->Object()->GetComponent<game::Character>() : nullptr;
}

bool ArrowFlying() {
    for (auto* arrow : engine::FindObjectsOfType<game::Arrow>())
        if (arrow->IsActive) return true;
    return false;
}

// Level objects a shot may need to strike: boxes and bombs not yet set off, mines, unbroken glass, the middle
// of every rope that can still be cut, the mouths of portals with a twin, living zombies.
void AddObjectTargets(std::vector<Vector2>& out) {
    auto add = [&out](const engine::Component& c) { out.push_back(c.transform().Position().XY()); };
    for (auto* box : engine::FindObjectsOfType<game::LuckyBox>())
        if (!box->IsOpened()) add(*box);
    for (auto* bomb : engine::FindObjectsOfType<game::LoveBomb>())
        if (!bomb->HasGoneOff()) add(*bomb);
    for (auto* mine : engine::FindObjectsOfType<game::LandMine>())
        if (!mine->IsActivated()) add(*mine);
    for (auto* glass : engine::FindObjectsOfType<game::Glass>())
        if (!glass->IsBroken()) add(*glass);
    for (auto* rope : engine::FindObjectsOfType<game::Rope>())
        if (rope->Segments().size() >= 4 && rope->Segments()[rope->Segments().size() / 2])
            add(*rope->Segments()[rope->Segments().size() / 2]);
    for (auto* portal : engine::FindObjectsOfType<game::Portal>())
        if (portal->Connected()) add(*portal);
    for (auto* zombie : engine::FindObjectsOfType<game::CharacterZombie>())
        if (!zombie->IsDead)
            if (auto* doll = zombie->gameObject().GetComponentInChildren<game::RagDoll>();
                doll && !doll->Parts().empty())
                add(*doll->Parts().front().Rig.Get());
}

// What the level objects have been used for so far: a shot that breaks glass, sets off a mine or a box or
// cuts a rope is a step towards the win even before anyone falls in love.
struct ObjectCount {
    int glass = 0, mines = 0, ropes = 0, spent = 0;
};
ObjectCount CountObjects() {
    ObjectCount n;
    n.glass = int(engine::FindObjectsOfType<game::Glass>().size());
    n.mines = int(engine::FindObjectsOfType<game::LandMine>().size());
    n.ropes = int(engine::FindObjectsOfType<game::Rope>().size());
    for (auto* box : engine::FindObjectsOfType<game::LuckyBox>())
        n.spent += box->IsOpened();
    for (auto* bomb : engine::FindObjectsOfType<game::LoveBomb>())
        n.spent += bomb->HasGoneOff();
    return n;
}
double ObjectProgress(const ObjectCount& before) {
    ObjectCount now = CountObjects();
    return 0.75 *
           ((before.glass - now.glass) + (before.mines - now.mines) + (now.ropes - before.ropes) + now.spent);
}

// Couples count most; lovers walking to a real partner nearly as much; a waiting character a little; a
// dead one or a decoy taken as a partner spoils the state.
void Score(game::LevelMaster& master, State& s, int& lovers, const ObjectCount& before) {
    s.score = 10.0 * master.CurrentCouple + ObjectProgress(before);
    s.targets.clear();
    lovers = 0;
    for (const auto& ref : master.Characters()) {
        game::Character* c = ref.Get();
        if (!c) continue;
        if (c->IsFailed()) {
            s.score -= 15.0;
        } else if (c->InLove()) {
            game::ILoveSubject* partner = c->LoveSubject();
            if (!partner) {
                s.score += 1.5;
            } else if (AsCharacter(partner)) {
                s.score += 4.0;
                // One lured to a succubus makes a couple alone: she stays for the next.
                lovers += dynamic_cast<game::CharacterSuccube*>(AsCharacter(partner)) ? 2 : 1;
            } else {
                s.score -= 10.0;
            }
        } else if (!c->IsCoupled() && !c->gameObject().Name.starts_with(LonelyPrefix)) {
            auto p = c->Center();
            s.targets.push_back({p.x, p.y});
        }
    }
    if (auto* cupidon = master.GetCupidon(); cupidon && cupidon->Hit() && !AsCharacter(cupidon->Hit()))
        s.score -= 10.0;
    AddObjectTargets(s.targets);
}

// Plays the drags from the scene start and scores the state once the last arrow has settled; plays on to
// the end when the lovers on their way may already win.
State Play(const std::string& id, const std::vector<Drag>& drags) {
    DataFolder data;
    LevelReplay replay(id, data.Path(), LevelReplay::Script(drags, Opening), false, Content.string(), false);
    State s;
    s.drags = drags;
    auto* master = replay.Master();
    if (!replay.Loaded() || !master) {
        s.lost = true;
        return s;
    }
    ObjectCount before = CountObjects();
    double last = drags.empty() ? 0.0 : drags.back().At;
    ViewWatch view;
    // A love bomb's burst pairs a moment after the arrow that set it off is gone: wait for it too.
    while (!master->IsEnd && replay.Time() < last + 6.0 &&
           (replay.Time() < last + 0.5 || ArrowFlying() || master->Held())) {
        replay.Step();
        view.Step(replay.Time());
    }
    if (!view.Fine) {
        s.lost = true;
        return s;
    }
    s.settledAt = std::max(FirstShotTime, std::ceil((replay.Time() + 0.2) * 20.0) / 20.0);
    int lovers = 0;
    Score(*master, s, lovers, before);
    if (!master->IsEnd && master->CurrentCouple + lovers / 2 >= master->RequireCouple()) {
        double until = replay.Time() + EndWait;
        while (!master->IsEnd && replay.Time() < until && view.Fine) {
            replay.Step();
            view.Step(replay.Time());
        }
    }
    if (!view.Fine) {
        s.lost = true;
        return s;
    }
    s.won = replay.Won();
    s.lost = master->IsEnd && !s.won;
    s.shots = int(drags.size());
    return s;
}

// When play starts in a level for a fresh player: the game time of OnStartGameEvent, -1 if it never comes.
double StartTime(const std::string& id, const std::string& dataDir, LevelReplay::Opening opening) {
    LevelReplay replay(id, dataDir, LevelReplay::Script({}, opening), false, Content.string(), false);
    auto* master = replay.Master();
    double started = -1.0;
    engine::Subscription start;
    if (master) start = master->OnStartGameEvent.Subscribe([&] { started = replay.Time(); });
    while (started < 0.0 && replay.Time() < 6.0)
        replay.Step();
    return started;
}

Ballistics Probe(const std::string& id) {
    Ballistics b;
    {
        DataFolder fresh;
        LevelReplay replay(id, fresh.Path(), {}, false, Content.string(), false);
        replay.RunUntil(LevelReplay::PromptCloseAt);
        // A fresh player meets the rate-us prompt from its level on (as the level's HUD decides); the
        // solution closes it first.
        auto* scenes = game::SceneManager::Instance();
        const game::Level* level = scenes ? scenes->GetLevelBySceneName() : nullptr;
        auto* gm = game::GameMaster::Instance();
        const auto* settings = gm && gm->Data() ? gm->Data()->LoadData<game::data::Settings>() : nullptr;
        b.opening.closePrompt = level && settings && settings->EnableRateUs() &&
                                level->Number >= settings->RateUsShowLevelNumber();
        b.opening.closeCard = engine::FindObjectOfType<game::TeachingCard>(true) != nullptr;
    }
    Opening = b.opening;
    {
        DataFolder fresh;
        double started = StartTime(id, fresh.Path(), b.opening);
        if (started >= 0.0) b.firstShotAt = std::max(FirstShotAt, std::ceil((started + 0.3) * 20.0) / 20.0);
    }
    FirstShotTime = b.firstShotAt;
    DataFolder data;
    LevelReplay replay(id, data.Path(), {}, false, Content.string());
    replay.RunUntil(b.firstShotAt);
    auto* master = replay.Master();
    auto* cupidon = master ? master->GetCupidon() : nullptr;
    auto* bow = cupidon ? cupidon->GetBow() : nullptr;
    if (!bow) return b;
    auto o = bow->transform().Position();
    b.origin = {o.x, o.y};
    bow->Press(0.f);
    b.minSpeed = bow->CurrentDirection().Magnitude() / bow->Weight();
    bow->Press(1.f);
    b.maxSpeed = bow->CurrentDirection().Magnitude() / bow->Weight();
    bow->Press(0.f);
    b.gravity = -engine::Physics2D::Gravity().y;
    b.arrows = cupidon->ArrowLimit() > 0 ? cupidon->ArrowLimit() : 5;
    if (auto* gm = game::GameMaster::Instance(); gm && gm->Data())
        if (auto* settings = gm->Data()->LoadData<game::data::Settings>())
            b.reverse = settings->IsReverseControl();
    for (auto* col : engine::FindObjectsOfType<engine::Collider2D>())
        if (col->gameObject().Layer() == game::LevelLayers::Ricochet && !col->IsTrigger())
            b.ricochet.push_back(col->Bounds());
    // The draw of a one-unit drag tells the full-draw length.
    auto& input = replay.World().GetSystem<engine::InputSystem>();
    input.Push({0.0, engine::InputAction::Kind::PointerDown, true, {0.f, 0.f}, ""});
    replay.Step();
    input.Push({0.0, engine::InputAction::Kind::PointerMove, true, {1.f, 0.f}, ""});
    replay.Step();
    replay.Step();
    if (cupidon->TeasPercent > 0.f) b.teasDistance = 1.f / cupidon->TeasPercent;
    return b;
}

float Round3(float v) {
    return float(std::round(double(v) * 1000.0) / 1000.0);
}

// The drag that shoots at the given angle (radians) and draw, centred on the middle of the view.
Drag DragFor(const Ballistics& b, double at, float angle, float draw) {
    Vector2 shot{std::cos(angle), std::sin(angle)};
    float length = draw * b.teasDistance * (draw >= 1.f ? 1.01f : 1.f);
    // With reverse control the shot goes back along the drag, as with a slingshot.
    Vector2 drag = shot * (b.reverse ? -length : length);
    Vector2 from = drag * -0.5f, to = drag * 0.5f;
    return {std::round(at * 1000.0) / 1000.0, {Round3(from.x), Round3(from.y)}, {Round3(to.x), Round3(to.y)}};
}

float Speed(const Ballistics& b, float draw) {
    return b.minSpeed + (b.maxSpeed - b.minSpeed) * draw;
}

// Angles that hit the target with the flat and the lofted arc at each draw, and a little either side.
void AimAt(const Ballistics& b, Vector2 target, double at, std::vector<Drag>& out) {
    Vector2 d = target - b.origin;
    float g = b.gravity;
    // The weak draws give the low arcs that drop behind a wall and stay in view.
    for (float draw : {1.f, 0.8f, 0.6f, 0.35f, 0.15f}) {
        float v = Speed(b, draw);
        float disc = v * v * v * v - g * (g * d.x * d.x + 2.f * d.y * v * v);
        if (disc < 0.f) continue;
        for (float sign : {-1.f, 1.f}) {
            float angle = std::atan2(v * v + sign * std::sqrt(disc), g * d.x);
            for (float jitter : {0.f, -1.5f, 1.5f})
                out.push_back(DragFor(b, at, angle + jitter * Pi / 180.f, draw));
        }
    }
}

std::vector<Drag> Candidates(const Ballistics& b, const State& s) {
    std::vector<Drag> out;
    for (Vector2 t : s.targets) {
        AimAt(b, t, s.settledAt, out);
        // A ricochet wall between: aim at the target's mirror image in the wall's near face.
        for (const auto& wall : b.ricochet) {
            if (b.origin.x < wall.Min.x && t.x < wall.Min.x)
                AimAt(b, {2.f * wall.Min.x - t.x, t.y}, s.settledAt, out);
            if (b.origin.x > wall.Max.x && t.x > wall.Max.x)
                AimAt(b, {2.f * wall.Max.x - t.x, t.y}, s.settledAt, out);
        }
    }
    return out;
}

std::vector<Drag> Sweep(const Ballistics& b, const State& s) {
    std::vector<Drag> out;
    for (float draw : {1.f, 0.7f, 0.45f, 0.2f})
        for (int degrees = -30; degrees <= 210; degrees += 5)
            out.push_back(DragFor(b, s.settledAt, float(degrees) * Pi / 180.f, draw));
    return out;
}

// Beam search over shots: every candidate is played from the scene start; the best few states that got
// nearer a win go on to the next shot.
bool Solve(const std::string& id, std::vector<Drag>& solution) {
    Ballistics b = Probe(id);
    State root = Play(id, {});
    std::vector<State> beam{root};
    constexpr size_t Width = 3;
    for (int shot = 0; shot < b.arrows && !beam.empty(); ++shot) {
        std::vector<State> next;
        for (const State& node : beam) {
            for (int pass = 0; pass < 2; ++pass) {
                bool improved = false;
                for (const Drag& d : pass == 0 ? Candidates(b, node) : Sweep(b, node)) {
                    auto drags = node.drags;
                    drags.push_back(d);
                    State s = Play(id, drags);
                    if (s.won) {
                        solution = s.drags;
                        return true;
                    }
                    if (s.lost || s.score <= node.score) continue;
                    improved = true;
                    next.push_back(std::move(s));
                }
                if (improved) break;
            }
        }
        std::stable_sort(next.begin(), next.end(), [](const State& a, const State& c) {
            return a.score != c.score ? a.score > c.score : a.settledAt < c.settledAt;
        });
        beam.clear();
        for (auto& s : next)
            if (beam.size() < Width && (beam.empty() || beam.back().score != s.score))
                beam.push_back(std::move(s));
    }
    return false;
}

// How hard a level is, measured by playing it. First: the share of 40 replays of the stored drags, each
// release point moved 0.1 world unit in a random direction (a fixed seed), that still win: a level a
// shaky hand wins is easy. Second: how many first drags of a fine fan (every 2 degrees from -30 to 210 at
// five draws), followed by the rest of the stored drags, still win: a level with few is exact.
std::string Difficulty(const std::string& id, const std::vector<Drag>& stored) {
    if (stored.empty()) return "; difficulty: no drags to vary";
    Ballistics b = Probe(id);
    std::mt19937 random(22);
    std::uniform_real_distribution<float> turns(0.f, 2.f * Pi);
    constexpr int Replays = 40;
    int kept = 0;
    for (int i = 0; i < Replays; ++i) {
        auto drags = stored;
        for (auto& d : drags) {
            float turn = turns(random);
            d.To = d.To + Vector2{std::cos(turn), std::sin(turn)} * 0.1f;
        }
        kept += Play(id, drags).won;
    }
    int fan = 0, tried = 0;
    for (float draw : {1.f, 0.85f, 0.7f, 0.55f, 0.4f})
        for (int degrees = -30; degrees <= 210; degrees += 2) {
            auto drags = stored;
            drags.front() = DragFor(b, stored.front().At, float(degrees) * Pi / 180.f, draw);
            fan += Play(id, drags).won;
            ++tried;
        }
    char text[128];
    std::snprintf(text, sizeof text, "; jittered replays won %.2f (%d of %d); winning first drags %d of %d",
                  double(kept) / Replays, kept, Replays, fan, tried);
    return text;
}

struct Replayed {
    bool won = false;
    int shots = 0;
    std::string why;
};

// Replays a stored solution as a fresh player would, watching its arrows against the view.
Replayed Replay(const std::string& id, const std::vector<engine::InputAction>& script) {
    DataFolder data;
    LevelReplay replay(id, data.Path(), script, false, Content.string(), false);
    Replayed r;
    auto* master = replay.Master();
    if (!replay.Loaded() || !master) {
        r.why = replay.Loaded() ? "the scene has no LevelMaster" : "the scene cannot be loaded";
        return r;
    }
    std::vector<engine::Subscription> keep;
    int shots = 0;
    if (auto* cupidon = master->GetCupidon(); cupidon && cupidon->GetBow())
        keep.push_back(cupidon->GetBow()->OnFireEvent.Subscribe([&shots] { ++shots; }));
    double last = script.empty() ? 0.0 : script.back().at;
    ViewWatch view;
    while (!master->IsEnd && replay.Time() < last + EndWait && view.Fine) {
        replay.Step();
        view.Step(replay.Time());
    }
    r.won = replay.Won() && view.Fine;
    r.shots = shots;
    if (!view.Fine)
        r.why = view.Why;
    else if (!master->IsEnd)
        r.why = "the level does not end (" + std::to_string(master->CurrentCouple) + " of " +
                std::to_string(master->RequireCouple()) + " couples)";
    else if (!r.won)
        r.why = "the level is lost";
    return r;
}

struct Options {
    bool solve = false, difficulty = false;
};

// Checks one level: its line of output, and whether it failed.
bool CheckLevel(const game::Level& level, const Options& o, std::string& line) {
    const fs::path solutions = Content / "solutions";
    const std::string path = (solutions / (level.Id + ".json")).string();
    char buffer[512];
    // A level that cannot load cannot be played: say so once instead of trying shots on it.
    std::string sceneError;
    if (!engine::ValidateContentFile((Content / "Scenes" / (level.Id + ".json")).string(), sceneError)) {
        line = level.Id + ": not played: " + sceneError;
        return false;
    }
    std::string why = "no stored solution";
    if (fs::exists(path)) {
        std::vector<engine::InputAction> script;
        std::string error;
        if (!engine::ReadInputScript(path, script, error)) {
            why = error;
        } else if (Replayed r = Replay(level.Id, script); r.won) {
            if (!o.solve) {
                std::vector<Drag> drags;
                std::string figures;
                if (o.difficulty) {
                    LevelReplay::Drags(script, drags);
                    figures = Difficulty(level.Id, drags);
                }
                std::snprintf(buffer, sizeof buffer, "%s: won in %d shots%s", level.Id.c_str(), r.shots,
                              figures.c_str());
                line = buffer;
                return true;
            }
        } else {
            why = "the stored solution fails: " + r.why;
        }
    }
    // Without --solve a missing or failing solution is a failure: the check never rewrites the checkout.
    if (!o.solve) {
        line = level.Id + ": not won: " + why + " (levelcheck --solve " + level.Id + " searches for one)";
        return false;
    }
    std::vector<Drag> found;
    if (!Solve(level.Id, found)) {
        line = level.Id + ": not won: " + why + ", and no winning shots found";
        return false;
    }
    std::string error;
    fs::create_directories(solutions);
    if (!LevelReplay::WriteScript(path, found, error, Opening)) {
        line = level.Id + ": " + error;
        return false;
    }
    std::snprintf(buffer, sizeof buffer, "%s: won in %zu shots (solved, written to %s)%s", level.Id.c_str(),
                  found.size(), path.c_str(), o.difficulty ? Difficulty(level.Id, found).c_str() : "");
    line = buffer;
    return true;
}

// Every level is checked in a worker process of its own (the game's world is one per process), at most
// jobs at a time; the lines come out in catalogue order.
int CheckAll(const std::vector<game::Level>& levels, const Options& o, int jobs) {
    struct Worker {
        pid_t pid = -1;
        int pipe = -1;
        std::string out;
        bool done = false, ok = false;
    };
    std::vector<Worker> workers(levels.size());
    size_t next = 0, printed = 0;
    int running = 0, failures = 0;
    auto finish = [&](size_t i) {
        Worker& w = workers[i];
        char chunk[4096];
        ssize_t n;
        while ((n = ::read(w.pipe, chunk, sizeof chunk)) > 0)
            w.out.append(chunk, size_t(n));
        ::close(w.pipe);
        int status = 0;
        ::waitpid(w.pid, &status, 0);
        w.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!w.ok && w.out.empty()) w.out = levels[i].Id + ": the check crashed\n";
        w.done = true;
        --running;
    };
    while (printed < levels.size()) {
        while (running < jobs && next < levels.size()) {
            int fds[2];
            if (::pipe(fds) != 0) return 1;
            std::fflush(stdout);
            pid_t pid = ::fork();
            if (pid == 0) {
                ::close(fds[0]);
                std::string line;
                bool ok = CheckLevel(levels[next], o, line);
                line += "\n";
                (void)!::write(fds[1], line.data(), line.size());
                ::close(fds[1]);
                ::_exit(ok ? 0 : 1);
            }
            ::close(fds[1]);
            workers[next].pid = pid;
            workers[next].pipe = fds[0];
            ++running;
            ++next;
        }
        // The oldest running worker is the next to print.
        if (!workers[printed].done) finish(printed);
        for (; printed < levels.size() && workers[printed].done; ++printed) {
            std::fputs(workers[printed].out.c_str(), stdout);
            std::fflush(stdout);
            failures += !workers[printed].ok;
        }
    }
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    int jobs = 6;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--solve")
            o.solve = true;
        else if (arg == "--difficulty")
            o.difficulty = true;
        else if (arg == "--content" && i + 1 < argc)
            Content = argv[++i];
        else if (arg == "--jobs" && i + 1 < argc && std::atoi(argv[i + 1]) > 0)
            jobs = std::atoi(argv[++i]);
        else if (arg.starts_with("-")) {
            std::fprintf(stderr,
                         "levelcheck: unknown flag %s\nusage: levelcheck [--solve] [--difficulty] [--jobs N] "
                         "[--content DIR] [ID...]\n",
                         arg.c_str());
            return 2;
        } else
            only.push_back(arg);
    }
    engine::Log::SetQuiet(true);
    int failures = ValidateContent();
    auto levels = CatalogueLevels();
    if (levels.empty()) {
        std::printf("invalid: the level catalogue Data/Levels is missing or empty\n");
        return 1;
    }
    for (const auto& id : only)
        if (std::none_of(levels.begin(), levels.end(), [&id](const game::Level& l) { return l.Id == id; })) {
            std::printf("%s: not a level of the catalogue\n", id.c_str());
            ++failures;
        }
    if (!only.empty())
        std::erase_if(levels, [&only](const game::Level& l) {
            return std::find(only.begin(), only.end(), l.Id) == only.end();
        });
    failures += CheckAll(levels, o, jobs);
    return failures ? 1 : 0;
}
