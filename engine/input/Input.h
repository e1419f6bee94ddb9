#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Vector.h"

namespace engine {

// Screen space everywhere in the engine: pixels of the output, origin at the bottom-left, y up.

// One timed input action of a headless script (and of a recording).
struct InputAction {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        AppPause,
        AppResume,
        AppQuit,
        Press
    };

    InputAction(double at = 0.0, Kind kind = Kind::PointerMove, bool worldSpace = false,
                Vector2 position = {}, std::string key = {})
        : at(at), kind(kind), worldSpace(worldSpace), position(position), key(std::move(key)) {}

    double at = 0.0;  // seconds of game time since start
    Kind kind = Kind::PointerMove;
    bool worldSpace = false;  // position is in world units of the main camera, else screen pixels
    Vector2 position;
    std::string key;     // key name as SDL names it ("Space", "Escape", "A")
    std::string target;  // Press: the name or path of the UI object to press
    int index = -1;      // where the action stands in its script, for error lines
};

// The frame's pointer (mouse, or touch folded into it) and keys. Read it from Update.
class Input {
public:
    static bool GetPointerDown();  // pressed this frame
    static bool GetPointer();      // held
    static bool GetPointerUp();    // released this frame, or cancelled
    // The press that ended this frame was cancelled, not released (focus lost, app paused): what acts on a
    // release (a shot, a click) does nothing.
    static bool GetPointerCancelled();
    static Vector2 PointerPosition();  // screen pixels
    static bool GetKeyDown(const std::string& key);
    static bool GetKey(const std::string& key);
    static bool GetKeyUp(const std::string& key);
};

// Feeds Input: from SDL events when a window exists, else from a script; can record what it saw.
class InputSystem : public Subsystem {
public:
    explicit InputSystem(World& world);
    ~InputSystem() override;
    int Order() const override { return -100; }
    void BeginFrame() override;

    // Headless feed: actions are applied when game time reaches their time, in order.
    void SetScript(std::vector<InputAction> actions);
    // Direct feed for tests: applied at the start of the next frame.
    void Push(InputAction action);
    void StartRecording();
    const std::vector<InputAction>& Recording() const { return _recording; }

    // Converts a world point to screen pixels: through the given function if one is set, else through the
    // main camera.
    static void SetWorldToScreen(Vector2 (*convert)(Vector2 world));
    static Vector2 WorldToScreen(Vector2 world);

    // Whether the application is paused (window minimised or unfocused, or a scripted pause).
    bool Paused() const { return _paused; }
    // Whether a quit was delivered (window closed, or a scripted quit).
    bool QuitSent() const { return _quitSent; }
    // Press actions whose target nothing visible matched (each was reported in one error line).
    int RefusedActions() const { return _refused; }

    struct State {
        bool down = false, held = false, up = false, cancelled = false;
        Vector2 position;
        std::vector<std::string> keysDown, keysHeld, keysUp;
    };
    const State& Current() const { return _state; }

private:
    void Apply(InputAction action);
    void Record(const InputAction& action);
    void PollSdl();
    void CancelAll();
    void Press(const InputAction& action);

    World& _world;
    State _state;
    std::vector<InputAction> _script;
    size_t _scriptIndex = 0;
    std::vector<InputAction> _pushed;
    std::vector<InputAction> _recording;
    bool _recordingOn = false;
    bool _paused = false;
    bool _quitSent = false;
    long long _finger = -1;      // the touch that drives the pointer, -1 when none
    bool _pressRelease = false;  // a pressed UI object is released at the start of the next frame
    int _refused = 0;
};

// Reads and writes the script format: a JSON array of {"at", "pointer"|"key"|"app", ...}.
bool ReadInputScript(const std::string& path, std::vector<InputAction>& out, std::string& error);
bool WriteInputScript(const std::string& path, const std::vector<InputAction>& actions, std::string& error);

}  // namespace engine
