// levelcheck: validates every content file, then proves every level of the catalogue winnable. A level's
// stored solution (content/solutions/<Id>.json, an input script timed from the scene start) is replayed
// headless. With --solve, a level without a winning solution (or every level named) gets a sequence of drags
// that wins within its arrows, searched by playing the real game and written there; without it a missing or
// failing solution fails the check and nothing is written. --difficulty adds each level's difficulty figure.
//
// Usage: levelcheck [--solve] [--difficulty] [--content DIR] [ID...]
//        exits 1 when a file is invalid or a level is not won

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ObjectTree.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameMaster.h"
#include "game/core/Levels.h"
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

namespace {

namespace fs = std::filesystem;
using engine::Vector2;
using game::LevelReplay;
using Drag = LevelReplay::Drag;

// The content checked: the game's own, or another folder given with --content.
fs::path Content = HEARTBOW_CONTENT_DIR;
constexpr double FirstShotAt = 0.5;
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
};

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
        } else if (!c->IsCoupled()) {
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
    LevelReplay replay(id, data.Path(), LevelReplay::Script(drags), false, Content.string());
    State s;
    s.drags = drags;
    auto* master = replay.Master();
    if (!replay.Loaded() || !master) {
        s.lost = true;
        return s;
    }
    ObjectCount before = CountObjects();
    double last = drags.empty() ? 0.0 : drags.back().At;
    while (!master->IsEnd && replay.Time() < last + 6.0 && (replay.Time() < last + 0.5 || ArrowFlying()))
        replay.Step();
    s.settledAt = std::max(FirstShotAt, std::ceil((replay.Time() + 0.2) * 20.0) / 20.0);
    int lovers = 0;
    Score(*master, s, lovers, before);
    if (!master->IsEnd && master->CurrentCouple + lovers / 2 >= master->RequireCouple())
        replay.RunUntilEnd(replay.Time() + EndWait);
    s.won = replay.Won();
    s.lost = master->IsEnd && !s.won;
    s.shots = int(drags.size());
    return s;
}

Ballistics Probe(const std::string& id) {
    Ballistics b;
    DataFolder data;
    LevelReplay replay(id, data.Path(), {}, false, Content.string());
    replay.RunUntil(0.1);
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
    for (float draw : {1.f, 0.8f, 0.6f}) {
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
    for (float draw : {1.f, 0.7f, 0.45f})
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

// How hard a level is, measured by playing it: the share of a fixed fan of first shots (every 10 degrees
// from -30 to 210, at full and at two-thirds draw) that make no progress towards a win (no character struck
// into love, or one killed or sent to a decoy). 0 is a level where nearly any shot helps, 1 one where only a
// few exact lines do.
std::string Difficulty(const std::string& id) {
    Ballistics b = Probe(id);
    State root = Play(id, {});
    int tried = 0, helped = 0;
    for (float draw : {1.f, 0.67f})
        for (int degrees = -30; degrees <= 210; degrees += 10) {
            State s = Play(id, {DragFor(b, root.settledAt, float(degrees) * Pi / 180.f, draw)});
            ++tried;
            if (s.won || (!s.lost && s.score > root.score)) ++helped;
        }
    char text[96];
    std::snprintf(text, sizeof text, "; difficulty %.2f (%d of %d first shots help)",
                  1.0 - double(helped) / tried, helped, tried);
    return text;
}

struct Replayed {
    bool won = false;
    int shots = 0;
    std::string why;
};

Replayed Replay(const std::string& id, const std::vector<engine::InputAction>& script) {
    DataFolder data;
    LevelReplay replay(id, data.Path(), script, false, Content.string());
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
    replay.RunUntilEnd(last + EndWait);
    r.won = replay.Won();
    r.shots = shots;
    if (!master->IsEnd)
        r.why = "the level does not end (" + std::to_string(master->CurrentCouple) + " of " +
                std::to_string(master->RequireCouple()) + " couples)";
    else if (!r.won)
        r.why = "the level is lost";
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    bool solve = false, difficulty = false;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--solve")
            solve = true;
        else if (arg == "--difficulty")
            difficulty = true;
        else if (arg == "--content" && i + 1 < argc)
            Content = argv[++i];
        else if (arg.starts_with("-")) {
            std::fprintf(stderr,
                         "levelcheck: unknown flag %s\nusage: levelcheck [--solve] [--difficulty] [--content "
                         "DIR] [ID...]\n",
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
    const fs::path solutions = Content / "solutions";
    for (const auto& level : levels) {
        if (!only.empty() && std::ranges::find(only, level.Id) == only.end()) continue;
        const std::string path = (solutions / (level.Id + ".json")).string();
        // A level that cannot load cannot be played: say so once instead of trying shots on it.
        std::string sceneError;
        if (!engine::ValidateContentFile((Content / "Scenes" / (level.Id + ".json")).string(), sceneError)) {
            std::printf("%s: not played: %s\n", level.Id.c_str(), sceneError.c_str());
            ++failures;
            continue;
        }
        std::string why = "no stored solution";
        bool stored = false;
        if (fs::exists(path)) {
            std::vector<engine::InputAction> script;
            std::string error;
            if (!engine::ReadInputScript(path, script, error)) {
                why = error;
            } else if (Replayed r = Replay(level.Id, script); r.won) {
                stored = true;
                if (!solve) {
                    std::printf("%s: won in %d shots%s\n", level.Id.c_str(), r.shots,
                                difficulty ? Difficulty(level.Id).c_str() : "");
                    continue;
                }
            } else {
                why = "the stored solution fails: " + r.why;
            }
        }
        // Without --solve a missing or failing solution is a failure: the check never rewrites the checkout.
        if (!solve) {
            std::printf("%s: not won: %s (levelcheck --solve %s searches for one)\n", level.Id.c_str(),
                        why.c_str(), level.Id.c_str());
            ++failures;
            continue;
        }
        (void)stored;
        std::vector<Drag> found;
        if (Solve(level.Id, found)) {
            std::string error;
            fs::create_directories(solutions);
            if (!LevelReplay::WriteScript(path, found, error)) {
                std::printf("%s: %s\n", level.Id.c_str(), error.c_str());
                ++failures;
                continue;
            }
            std::printf("%s: won in %zu shots (solved, written to %s)%s\n", level.Id.c_str(), found.size(),
                        path.c_str(), difficulty ? Difficulty(level.Id).c_str() : "");
        } else {
            std::printf("%s: not won: %s, and no winning shots found\n", level.Id.c_str(), why.c_str());
            ++failures;
        }
    }
    for (const auto& id : only)
        if (std::ranges::none_of(levels, [&id](const game::Level& l) { return l.Id == id; })) {
            std::printf("%s: not a level of the catalogue\n", id.c_str());
            ++failures;
        }
    return failures ? 1 : 0;
}
