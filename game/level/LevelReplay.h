#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"

namespace game {

class LevelMaster;

// What a stored solution taps away before its drags.
struct LevelOpening {
    bool closePrompt = false;
    bool closeCard = false;
};

// Plays a level scene headless from its start in a world of its own, fed by a timed input script: the same
// frames `heartbow --headless --scene <Id> --script <file>` plays. The level checker and the demo use it.
class LevelReplay {
public:
    static constexpr int Fps = 60;
    static constexpr int Width = 1280;
    static constexpr int Height = 720;

    // A drag of the pointer: pressed at From at time At, moved to To, released there.
    struct Drag {
        double At = 0.0;
        engine::Vector2 From;
        engine::Vector2 To;
    };

    // The rate-us prompt's close button, pressed first by a stored solution of a level that opens with the
    // prompt for a player who has never answered it.
    static constexpr const char* PromptClose = "ButtonClose";
    static constexpr double PromptCloseAt = 0.3;
    // The teaching card's button, pressed next by a solution of a level that opens with one.
    static constexpr const char* CardClose = "ButtonGotIt";
    static constexpr double CardCloseAt = 0.6;

    using Opening = LevelOpening;

    // contentDir empty: the game's own content. promptAnswered: the player has answered the rate-us prompt
    // (tests and the demo); false plays as a fresh data folder does, as the level check replays.
    LevelReplay(const std::string& scene, const std::string& dataDir, std::vector<engine::InputAction> script,
                bool drawEveryFrame = false, const std::string& contentDir = "", bool promptAnswered = true);
    ~LevelReplay();

    bool Loaded() const { return _loaded; }
    engine::World& World() { return *_world; }
    // The level's controller; null when the scene has none.
    LevelMaster* Master() const;
    double Time() const;

    void Step();
    // Steps until the level has ended or the game time since the start reached until.
    void RunUntilEnd(double until);
    void RunUntil(double until);
    bool Won() const;

    // The script of a list of drags; times and positions in world units of the level's camera.
    // opening: what the script taps away first (the rate-us prompt, the teaching card).
    static std::vector<engine::InputAction> Script(const std::vector<Drag>& drags, Opening opening = {});
    // Reads the drags of a script made by Script (press, moves, release in turn, after its opening taps);
    // false when it holds anything else.
    static bool Drags(const std::vector<engine::InputAction>& script, std::vector<Drag>& out);
    // Writes drags in the script format, one action a line.
    static bool WriteScript(const std::string& path, const std::vector<Drag>& drags, std::string& error,
                            Opening opening = {});

private:
    std::unique_ptr<engine::World> _world;
    bool _loaded = false;
};

}  // namespace game
