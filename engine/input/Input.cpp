/*
 * Gathers pointer, key and application events into one per-frame state that game code reads
 * through static queries. Each frame BeginFrame clears the one-frame flags, then feeds the pending
 * release, pushed actions, due script actions and live SDL events, in that order, into Apply.
 * Apply is where state changes are decided: it drops actions that change nothing, updates the
 * state, notifies the world of pause and quit, and hands what took effect to Record. Queries made
 * later in the frame therefore see the combined result of all sources.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Shared by the whole process rather than held per InputSystem. Null means WorldToScreen goes
// through the main camera.
Vector2 (*gWorldToScreen)(Vector2) = nullptr;

// The four-iterator std::equal also compares lengths, so "escape" matches "Escape" but "A" does
// not match "AB". The casts to unsigned char matter because std::tolower is undefined for negative
// char values.
bool SameKey(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
    });
}

bool HasKey(const std::vector<std::string>& keys, std::string_view key) {
    return std::any_of(keys.begin(), keys.end(), [key](const std::string& k) { return SameKey(k, key); });
}

// The static queries look the system up on each call, so they follow whichever world World::Get()
// returns at that moment.
const InputSystem::State& StateNow() {
    return World::Get().GetSystem<InputSystem>().Current();
}

// SDL window coordinates (top-left origin, y down, window units) to output pixels with y up.
Vector2 WindowToScreen(Uint32 windowId, float x, float y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return {x, y};
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    // Window units and output pixels differ on high-density displays. An 800x600 window with a
    // 1600x1200 output has a scale of 2, so (100, 50) becomes (200, 1200 - 100) = (200, 1100).
    // Without a renderer the window size stands in and the scale is 1.
    int ow = ww, oh = wh;
    if (SDL_Renderer* renderer = SDL_GetRenderer(window)) SDL_GetRendererOutputSize(renderer, &ow, &oh);
    float sx = ww > 0 ? float(ow) / float(ww) : 1.f;
    float sy = wh > 0 ? float(oh) / float(wh) : 1.f;
    return {x * sx, float(oh) - y * sy};
}

// SDL gives touch positions as fractions of the window, so they are multiplied by the output size
// directly: (0.25, 0.25) on 1600x1200 gives (400, 900). With no window to measure, the size stays
// zero and so does the result.
Vector2 FingerToScreen(Uint32 windowId, float nx, float ny) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) window = SDL_GetMouseFocus();
    int w = 0, h = 0;
    if (window) {
        SDL_GetWindowSize(window, &w, &h);
        if (SDL_Renderer* renderer = SDL_GetRenderer(window)) SDL_GetRendererOutputSize(renderer, &w, &h);
    }
    return {nx * float(w), (1.f - ny) * float(h)};
}

// Leaves worldSpace at its default of false, so Apply takes the position as screen pixels and does
// not convert it again.
InputAction Pointer(InputAction::Kind kind, Vector2 screen) {
    InputAction a;
    a.kind = kind;
    a.position = screen;
    return a;
}

InputAction Simple(InputAction::Kind kind, std::string key = {}) {
    InputAction a;
    a.kind = kind;
    a.key = std::move(key);
    return a;
}

}  // namespace

// Down and up describe changes within the frame, while held is the state after all of them. A
// press and release arriving in the same frame leave both down and up true with held false.
bool Input::GetPointerDown() {
    return StateNow().down;
}
bool Input::GetPointer() {
    return StateNow().held;
}
bool Input::GetPointerUp() {
    return StateNow().up;
}
bool Input::GetPointerCancelled() {
    return StateNow().cancelled;
}
Vector2 Input::PointerPosition() {
    return StateNow().position;
}
bool Input::GetKeyDown(const std::string& key) {
    return HasKey(StateNow().keysDown, key);
}
bool Input::GetKey(const std::string& key) {
    return HasKey(StateNow().keysHeld, key);
}
bool Input::GetKeyUp(const std::string& key) {
    return HasKey(StateNow().keysUp, key);
}

InputSystem::InputSystem(World& world) : _world(world) {}
InputSystem::~InputSystem() = default;

void InputSystem::SetWorldToScreen(Vector2 (*convert)(Vector2 world)) {
    gWorldToScreen = convert;
}

Vector2 InputSystem::WorldToScreen(Vector2 world) {
    if (gWorldToScreen) return gWorldToScreen(world);
    if (Camera* camera = Camera::Main())
        return camera->WorldToScreenPoint(Vector3(world.x, world.y, 0.f)).XY();
    // The flag is static so that a missing camera costs one log line per process, not one per
    // action.
    static bool reported = false;
    if (!reported) {
        reported = true;
        Log::Error("input: a world-space pointer action needs a camera; using the point as screen pixels");
    }
    return world;
}

// The actions must be sorted by time, because BeginFrame stops at the first one that is not due
// yet and anything behind it waits.
void InputSystem::SetScript(std::vector<InputAction> actions) {
    _script = std::move(actions);
    _scriptIndex = 0;
}

// The action's own time is ignored. Pushed actions are applied in the order they were pushed.
void InputSystem::Push(InputAction action) {
    _pushed.push_back(std::move(action));
}

// Only changes from here on are recorded; a key or pointer already held gets no entry for its
// earlier press.
void InputSystem::StartRecording() {
    _recording.clear();
    _recordingOn = true;
}

void InputSystem::BeginFrame() {
    // Only the one-frame flags and lists are reset. The held state and position carry over until
    // an action changes them.
    _state.down = _state.up = _state.cancelled = false;
    _state.keysDown.clear();
    _state.keysUp.clear();

    // The flag is consumed even when nothing is held any more, for instance after a pause
    // cancelled the press, so it cannot release some later press.
    if (std::exchange(_pressRelease, false) && _state.held)
        Apply(Pointer(InputAction::Kind::PointerUp, _state.position));
    // The queue is emptied before its actions run, so an action pushed while they are being
    // applied waits for the next frame instead of changing the vector under the loop.
    for (auto& action : std::exchange(_pushed, {}))
        Apply(std::move(action));
    // Script times are on the unscaled clock, so a game paused by its time scale still gets its input.
    double now = _world.GetClock().unscaledTime + 1e-6;
    // The small margin added to now absorbs rounding in the accumulated clock: an action at 0.1
    // still runs when the clock reads 0.0999999. Several due actions all run in the same frame.
    while (_scriptIndex < _script.size() && _script[_scriptIndex].at <= now)
        Apply(_script[_scriptIndex++]);
    if (!_world.Options().headless && SDL_WasInit(SDL_INIT_EVENTS)) PollSdl();
}

void InputSystem::Apply(InputAction action) {
    using K = InputAction::Kind;
    // The conversion happens when the action is applied, so it uses the camera as it stands in
    // this frame. Clearing the flag makes the recorded copy a plain screen position.
    if (action.worldSpace) {
        action.position = WorldToScreen(action.position);
        action.worldSpace = false;
    }
    State& s = _state;
    switch (action.kind) {
        case K::PointerDown:
            s.position = action.position;
            // A second press while held only moves the pointer. Returning here also skips Record,
            // as do the other early returns for actions without effect.
            if (s.held) return;
            s.down = s.held = true;
            break;
        case K::PointerMove:
            s.position = action.position;
            break;
        case K::PointerUp:
            s.position = action.position;
            if (!s.held) return;
            s.held = false;
            s.up = true;
            break;
        case K::KeyDown:
            if (HasKey(s.keysHeld, action.key)) return;
            s.keysHeld.push_back(action.key);
            s.keysDown.push_back(action.key);
            break;
        case K::KeyUp:
            if (!HasKey(s.keysHeld, action.key)) return;
            std::erase_if(s.keysHeld, [&](const std::string& k) { return SameKey(k, action.key); });
            s.keysUp.push_back(action.key);
            break;
        case K::AppPause:
        case K::AppResume: {
            bool pause = action.kind == K::AppPause;
            // Minimising a window can also take its focus away, so two pause events may arrive for
            // one pause. Only a real change reaches the world.
            if (_paused == pause) return;
            _paused = pause;
            // Recorded before CancelAll so that the pause precedes the key releases it causes. On
            // replay the pause releases those keys itself, and the recorded releases then find
            // nothing held.
            Record(action);
            if (pause) CancelAll();
            _world.SendApplicationPause(pause);
            return;
        }
        case K::AppQuit:
            // Closing the last window makes SDL send both a close event and SDL_QUIT, so the quit
            // is delivered once.
            if (_quitSent) return;
            _quitSent = true;
            Record(action);
            _world.SendApplicationQuit();
            return;
        case K::Press:
            // A press is recorded as the pointer down and up it turns into, not as a press.
            Press(action);
            return;
    }
    Record(action);
}

// Presses the centre of a UI object the way a finger would: down now, up at the start of the next frame.
void InputSystem::Press(const InputAction& action) {
    auto* ui = _world.FindSystem<UiSystem>();
    Vector2 centre;
    if (!ui || !ui->FindPressPoint(action.target, centre)) {
        ++_refused;
        Log::Error("input script: [" + std::to_string(action.index) + "]: press \"" + action.target +
                   "\": nothing visible has that name");
        return;
    }
    // Going on would set _pressRelease and so end a press that this method did not begin.
    if (_state.held) return;
    Apply(Pointer(InputAction::Kind::PointerDown, centre));
    _pressRelease = true;
}

void InputSystem::Record(const InputAction& action) {
    if (!_recordingOn) return;
    InputAction entry = action;
    // The entry gets the time of the frame that applied it, not its scripted time: an action due
    // at 0.105 and applied at 0.116 is recorded at 0.116.
    entry.at = _world.GetClock().unscaledTime;
    // The frame only sees the last position, so moves within one frame collapse into one.
    if (entry.kind == InputAction::Kind::PointerMove && !_recording.empty() &&
        _recording.back().kind == InputAction::Kind::PointerMove && _recording.back().at == entry.at) {
        _recording.back() = entry;
        return;
    }
    _recording.push_back(std::move(entry));
}

void InputSystem::CancelAll() {
    // A pause swallows the matching releases, so nothing stays held through it; the press ends as
    // cancelled, so a drag in progress is dropped rather than let go.
    if (_state.held) {
        _state.held = false;
        // Both flags are set, so code waiting for a release sees the press end and can still tell
        // it was cancelled. Forgetting the finger makes its later motion and lift events be
        // ignored.
        _state.up = _state.cancelled = true;
        _finger = -1;
    }
    // Iterates a copy, because each KeyUp applied below erases from keysHeld.
    auto held = _state.keysHeld;
    for (auto& key : held)
        Apply(Simple(InputAction::Kind::KeyUp, key));
}

void InputSystem::PollSdl() {
    using K = InputAction::Kind;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events; SDL's mouse copies of them are skipped.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                // Adding half a unit aims at the middle of the pixel. In a 600-high window at
                // scale 1, row 0 maps to 599.5 and row 599 to 0.5, both inside the screen.
                Apply(Pointer(
                    e.type == SDL_MOUSEBUTTONDOWN ? K::PointerDown : K::PointerUp,
                    WindowToScreen(e.button.windowID, float(e.button.x) + 0.5f, float(e.button.y) + 0.5f)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Apply(Pointer(K::PointerMove, WindowToScreen(e.motion.windowID, float(e.motion.x) + 0.5f,
                                                             float(e.motion.y) + 0.5f)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                long long id = (long long)e.tfinger.fingerId;
                if (e.type == SDL_FINGERDOWN && _finger < 0) _finger = id;
                if (id != _finger) break;  // only the first finger steers the pointer
                K kind = e.type == SDL_FINGERDOWN ? K::PointerDown
                         : e.type == SDL_FINGERUP ? K::PointerUp
                                                  : K::PointerMove;
                // Cleared on lift so that the next finger to touch down can take over the pointer.
                if (kind == K::PointerUp) _finger = -1;
                Apply(Pointer(kind, FingerToScreen(e.tfinger.windowID, e.tfinger.x, e.tfinger.y)));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A key still physically down after CancelAll released it keeps sending repeats,
                // which would otherwise count as new presses.
                if (e.key.repeat) break;
                Apply(
                    Simple(e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp, SDL_GetKeyName(e.key.keysym.sym)));
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Apply(Simple(K::AppPause));
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Apply(Simple(K::AppResume));
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        Apply(Simple(K::AppQuit));
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                Apply(Simple(K::AppPause));
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Apply(Simple(K::AppResume));
                break;
            case SDL_QUIT:
                Apply(Simple(K::AppQuit));
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
